#include "physics/view/PhysicsView.h"

#include "common/DefaultNames.h"

#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include <algorithm>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

wxIMPLEMENT_DYNAMIC_CLASS(PhysicsView, wxView);

// The numbers are the controls' identifiers in the forms' tables.
wxBEGIN_EVENT_TABLE(PhysicsView, wxView)
    EVT_MENU(wxID_COPY, PhysicsView::MenuEditCopy)
    EVT_MENU(wxID_PASTE, PhysicsView::MenuEditPaste)
    EVT_TREE_SEL_CHANGED(wxID_ANY, PhysicsView::OnTreeSelect)
    EVT_COMMAND_RANGE(0, 12, wxEVT_TEXT, PhysicsView::EditAlienFields)
    EVT_TEXT(21, PhysicsView::EditAlienFields)
    EVT_TEXT(22, PhysicsView::EditAlienDoubles)
    EVT_COMMAND_RANGE(13, 20, wxEVT_CHOICE, PhysicsView::EditAlienMenus)
    EVT_TEXT(23, PhysicsView::EditAlienFields)
    EVT_CHOICE(24, PhysicsView::EditAlienMenus)
    EVT_COMMAND_RANGE(25, 31, wxEVT_TEXT, PhysicsView::EditAlienFields)
    EVT_CHOICE(32, PhysicsView::EditAlienMenus)
    EVT_COMMAND_RANGE(33, 39, wxEVT_TEXT, PhysicsView::EditAlienFields)
    EVT_TEXT(40, PhysicsView::EditAlienFields)
    EVT_CHOICE(41, PhysicsView::EditAlienMenus)
    EVT_COMMAND_RANGE(42, 43, wxEVT_TEXT, PhysicsView::EditAlienFields)
    EVT_TEXT(44, PhysicsView::EditAlienDoubles)
    EVT_CHECKBOX(45, PhysicsView::EditAlienCheckboxes)
    EVT_CHOICE(46, PhysicsView::EditAlienMenus)
    EVT_CHOICE(47, PhysicsView::EditAlienMenus)
    EVT_COMMAND_RANGE(48, 55, wxEVT_TEXT, PhysicsView::EditAlienFields)
    EVT_TEXT(56, PhysicsView::EditAlienDoubles)
    EVT_COMMAND_RANGE(57, 61, wxEVT_TEXT, PhysicsView::EditAlienFields)
    EVT_COMMAND_RANGE(62, 64, wxEVT_CHOICE, PhysicsView::EditAlienMenus)
    EVT_COMMAND_RANGE(65, 171, wxEVT_CHECKBOX, PhysicsView::EditAlienCheckboxes)
    EVT_COMMAND_RANGE(172, 174, wxEVT_TEXT, PhysicsView::EditEffectFields)
    EVT_TEXT(175, PhysicsView::EditEffectDoubles)
    EVT_CHOICE(176, PhysicsView::EditEffectMenus)
    EVT_COMMAND_RANGE(177, 180, wxEVT_CHECKBOX, PhysicsView::EditEffectCheckboxes)
    EVT_COMMAND_RANGE(181, 203, wxEVT_CHECKBOX, PhysicsView::EditShotCheckboxes)
    EVT_COMMAND_RANGE(204, 214, wxEVT_TEXT, PhysicsView::EditShotFields)
    EVT_COMMAND_RANGE(215, 216, wxEVT_TEXT, PhysicsView::EditShotDoubles)
    EVT_COMMAND_RANGE(217, 223, wxEVT_CHOICE, PhysicsView::EditShotMenus)
    EVT_COMMAND_RANGE(224, 249, wxEVT_TEXT, PhysicsView::EditPhysicsConstants)
    EVT_COMMAND_RANGE(250, 259, wxEVT_CHECKBOX, PhysicsView::EditWeaponCheckboxes)
    EVT_COMMAND_RANGE(260, 271, wxEVT_TEXT, PhysicsView::EditWeaponFields)
    EVT_COMMAND_RANGE(272, 277, wxEVT_TEXT, PhysicsView::EditWeaponDoubles)
    EVT_COMMAND_RANGE(278, 279, wxEVT_CHOICE, PhysicsView::EditWeaponMenus)
    EVT_COMMAND_RANGE(280, 288, wxEVT_TEXT, PhysicsView::EditTriggerFields)
    EVT_COMMAND_RANGE(298, 306, wxEVT_TEXT, PhysicsView::EditTriggerFields)
    EVT_COMMAND_RANGE(289, 297, wxEVT_CHOICE, PhysicsView::EditTriggerMenus)
    EVT_COMMAND_RANGE(307, 315, wxEVT_CHOICE, PhysicsView::EditTriggerMenus)
wxEND_EVENT_TABLE()

namespace {

constexpr int kTreeWidth = 300;
constexpr int kFormBorder = 10;
constexpr int kScrollStep = 10;

// The first scroll unit of a view `length` pixels long that shows the span from `begin` to `end`,
// moving the view that starts at unit `start` as little as it must. Where the span is longer than
// the view, its beginning is shown.
int StartToShow(int start, int unit, int length, int begin, int end)
{
    if (unit <= 0)
        return start;
    if (begin < start * unit)
        return begin / unit;
    if (end > start * unit + length)
        return std::min((end - length + unit - 1) / unit, begin / unit);
    return start;
}

#ifdef __WXGTK3__
void ReportFocusOfChild(GtkContainer*, GtkWidget* child, gpointer parent)
{
    if (!child)
        return; // the focus has left it, or the child is being destroyed
    auto* window = static_cast<wxWindow*>(parent);
    for (wxWindow* control : window->GetChildren()) {
        if (control->GetHandle() == child) {
            wxChildFocusEvent event(control);
            window->HandleWindowEvent(event);
            return;
        }
    }
}
#endif

// wxGTK tells a window nothing when a choice within it takes the focus, since the choice's own
// button takes it; but GTK says which child of the window holds the focus, whatever its kind. Then
// a text field may be reported twice.
void ReportEveryFocus(wxWindow* parent)
{
#ifdef __WXGTK3__
    GtkWidget* container = parent->GetHandle();
    if (!GTK_IS_CONTAINER(container))
        return;
    const gulong handler =
        g_signal_connect(container, "set-focus-child", G_CALLBACK(ReportFocusOfChild), parent);
    // The widget may outlive the window that the handler names.
    parent->Bind(wxEVT_DESTROY, [parent, container, handler](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == parent)
            g_signal_handler_disconnect(container, handler);
        event.Skip();
    });
#endif
}

} // namespace

bool PhysicsView::OnCreate(wxDocument* document, long)
{
    CreateFrame("Physics", wxDefaultSize);
    mMainSizer = new wxBoxSizer(wxHORIZONTAL);
    mMainPanel = new wxPanel(mFrame);
    mFormArea = new wxScrolledWindow(mMainPanel);
    mForms = new wxPanel(mFormArea);
    mForms->Bind(wxEVT_CHILD_FOCUS, &PhysicsView::ScrollIntoView, this);
    ReportEveryFocus(mForms);
    mFormSizer = new wxBoxSizer(wxHORIZONTAL);
    mControls = FormControls(mForms);

    mTree = new wxTreeCtrl(mMainPanel, wxID_ANY, wxDefaultPosition, {kTreeWidth, wxDefaultCoord},
                           wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT);
    mTree->AddRoot(document->GetFilename());
    mMainSizer->Add(mTree, 0, wxEXPAND);
    mMainSizer->Add(mFormArea, 1, wxEXPAND);

    mDummySizer = new wxBoxSizer(wxVERTICAL);
    mDummySizer->Add(new wxPanel(mForms), 1, wxEXPAND);
    mFormSizer->Add(mDummySizer, 1);
    mShownSizer = mDummySizer;

    CreateAliens();
    CreateEffects();
    CreatePhysicsConstants();
    CreateShots();
    CreateWeapons();

    mForms->SetSizer(mFormSizer);
    auto* scrolled = new wxBoxSizer(wxVERTICAL);
    scrolled->Add(mForms, 1, wxEXPAND);
    mFormArea->SetSizer(scrolled);
    mMainPanel->SetSizer(mMainSizer);
    MakeRoomForLargestForm();

    mMenuBar = mFrame->GetMenuBar();
    mFrame->Show();
    Activate(true);
    return true;
}

void PhysicsView::CreateAliens()
{
    CreateAlienAppearance();
    CreateAlienCombat();
    CreateAlienConstants();
    CreateAlienBehavior();
    CreateAlienImmunities();
}

void PhysicsView::CreateWeapons()
{
    CreateWeaponDefinition();
    CreateWeaponTriggers();
}

void PhysicsView::AddForm(wxSizer* form)
{
    mFormSizer->Add(form, 1, wxALL, kFormBorder);
    mFormSizer->Hide(form);
}

// So that the window keeps its size from form to form. On a smaller screen the form area comes out
// short; then it scrolls.
void PhysicsView::MakeRoomForLargestForm()
{
    wxSize largest;
    for (const wxSizerItem* item : mFormSizer->GetChildren()) {
        ShowOnly(item->GetSizer());
        largest.IncTo(mFormSizer->GetMinSize());
    }
    ShowOnly(mDummySizer);

    mFormArea->SetMinSize(largest);
    wxSize wanted = mMainSizer->GetMinSize();
    const wxSize room = RoomOnScreen();
    if (wanted.x > room.x || wanted.y > room.y) {
        // The scroll bar takes room across, which the screen may still have.
        mFormArea->SetMinSize(largest + LetFormsScroll(wanted.x > room.x, wanted.y > room.y));
        wanted = mMainSizer->GetMinSize();
    }
    mFormArea->SetMinSize(wxDefaultSize);
    wanted.DecTo(room);
    FitFrame(wanted);
}

// Only the ways that are short, with scroll bars that stay, so that the room across them never
// changes. Returns the room that they take.
wxSize PhysicsView::LetFormsScroll(bool across, bool down)
{
    mFormArea->SetScrollRate(across ? kScrollStep : 0, down ? kScrollStep : 0);
    mFormArea->ShowScrollbars(across ? wxSHOW_SB_ALWAYS : wxSHOW_SB_NEVER,
                              down ? wxSHOW_SB_ALWAYS : wxSHOW_SB_NEVER);
#ifdef __WXGTK3__
    // Overlay scroll bars show only while the pointer moves over the area, and then over the
    // controls at its edge: a user would see a cut-off form and no sign that it scrolls.
    if (GtkWidget* area = mFormArea->GetHandle(); GTK_IS_SCROLLED_WINDOW(area))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(area), FALSE);
#endif

    // Over a choice, the wheel would pick another item where the user meant to scroll.
    for (wxWindow* control : mForms->GetChildren()) {
        if (dynamic_cast<wxChoice*>(control))
            control->Bind(wxEVT_MOUSEWHEEL, &PhysicsView::ScrollForms, this);
    }
    return {down ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) : 0,
            across ? wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y) : 0};
}

void PhysicsView::ScrollForms(wxMouseEvent& wheel)
{
    if (wheel.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL)
        return;
    const int lines = wheel.GetWheelRotation() * wheel.GetLinesPerAction() / wheel.GetWheelDelta();
    mFormArea->Scroll(wxDefaultCoord, std::max(0, mFormArea->GetViewStart().y - lines));
}

// Wherever the focus comes from, Tab or a click or a dialog that closes, the control that has it is
// shown whole, with a little of the form around it.
void PhysicsView::ScrollIntoView(wxChildFocusEvent& event)
{
    event.Skip();
    const wxWindow* control = event.GetWindow();
    if (!control || control == mForms)
        return;
    wxRect span(
        mFormArea->CalcUnscrolledPosition(mFormArea->ScreenToClient(control->GetScreenPosition())),
        control->GetSize());
    span.Inflate(kFormBorder);

    int unitX = 0;
    int unitY = 0;
    mFormArea->GetScrollPixelsPerUnit(&unitX, &unitY);
    const wxPoint start = mFormArea->GetViewStart();
    const wxSize shown = mFormArea->GetClientSize();
    const wxPoint wanted(StartToShow(start.x, unitX, shown.x, span.GetLeft(), span.GetRight() + 1),
                         StartToShow(start.y, unitY, shown.y, span.GetTop(), span.GetBottom() + 1));
    if (wanted != start)
        mFormArea->Scroll(wanted);
}

void PhysicsView::OnUpdate(wxView*, wxObject*)
{
    const DefaultNames& names = *DefaultNames::Instance();
    const auto appendHeading = [this](const wxString& label) {
        return AppendItem(mTree->GetRootItem(), label, -1, SECTION_HEADING);
    };

    const wxTreeItemId aliens = appendHeading(_("Aliens"));
    for (int i = 0; i < Document().MonsterDefinitionCount(); ++i) {
        const wxTreeItemId alien = AppendItem(aliens, names.Get("alien", i), i, SECTION_ALIEN);
        AppendItem(alien, _("Appearance and Sounds"), i, SECTION_ALIEN_APPEARANCE);
        AppendItem(alien, _("Combat Settings"), i, SECTION_ALIEN_COMBAT);
        AppendItem(alien, _("Physical Constants"), i, SECTION_ALIEN_CONSTANTS);
        AppendItem(alien, _("Behavior Settings"), i, SECTION_ALIEN_BEHAVIOR);
        AppendItem(alien, _("Immunities and Weaknesses"), i, SECTION_ALIEN_IMMUNITIES);
    }

    const wxTreeItemId effects = appendHeading(_("Effects"));
    for (int i = 0; i < Document().EffectDefinitionCount(); ++i)
        AppendItem(effects, names.Get("effect", i), i, SECTION_EFFECT);

    const wxTreeItemId shots = appendHeading(_("Shots"));
    for (int i = 0; i < Document().ProjectileDefinitionCount(); ++i)
        AppendItem(shots, names.Get("shot", i), i, SECTION_SHOT);

    const wxTreeItemId physics = appendHeading(_("Physics"));
    AppendItem(physics, _("Walking"), 0, SECTION_PHYSICS_CONSTANTS);
    AppendItem(physics, _("Running"), 1, SECTION_PHYSICS_CONSTANTS);

    const wxTreeItemId weapons = appendHeading(_("Weapons"));
    for (int i = 0; i < Document().WeaponDefinitionCount(); ++i) {
        const wxTreeItemId weapon = AppendItem(weapons, names.Get("weapon", i), i, SECTION_WEAPON);
        AppendItem(weapon, _("Weapon Definition"), i, SECTION_WEAPON_DEFINITION);
        AppendItem(weapon, _("Trigger Settings"), i, SECTION_WEAPON_TRIGGERS);
    }
}

wxTreeItemId PhysicsView::AppendItem(const wxTreeItemId& parent, const wxString& label, int index,
                                     int section)
{
    return mTree->AppendItem(parent, label, -1, -1, new PhysicsTreeItemData(index, section));
}

void PhysicsView::OnTreeSelect(wxTreeEvent& event)
{
    const auto* item = dynamic_cast<PhysicsTreeItemData*>(mTree->GetItemData(event.GetItem()));
    if (!item)
        return;
    mSelection = *item;
    ShowSelection();
    mMenuBar->Enable(wxID_COPY, CanCopyAndPaste());
    mMenuBar->Enable(wxID_PASTE, CanCopyAndPaste());
    mFormArea->Scroll(0, 0);
    mForms->InvalidateBestSize();
    mFormArea->FitInside();
    mForms->Layout();
    mFrame->Refresh();
}

void PhysicsView::ShowSelection()
{
    const int index = GetSelection();
    switch (mSelection.Section()) {
    case SECTION_ALIEN_APPEARANCE:
        return OnSelectAlienAppearance(index);
    case SECTION_ALIEN_COMBAT:
        return OnSelectAlienCombat(index);
    case SECTION_ALIEN_CONSTANTS:
        return OnSelectAlienConstants(index);
    case SECTION_ALIEN_BEHAVIOR:
        return OnSelectAlienBehavior(index);
    case SECTION_ALIEN_IMMUNITIES:
        return OnSelectAlienImmunities(index);
    case SECTION_EFFECT:
        return OnSelectEffect(index);
    case SECTION_SHOT:
        return OnSelectShot(index);
    case SECTION_PHYSICS_CONSTANTS:
        return OnSelectPhysicsConstants(index);
    case SECTION_WEAPON_DEFINITION:
        return OnSelectWeaponDefinition(index);
    case SECTION_WEAPON_TRIGGERS:
        return OnSelectWeaponTriggers(index);
    default:
        return ShowOnly(mDummySizer);
    }
}

void PhysicsView::ShowForm(wxSizer* form, int index)
{
    mControls.Fill(form, Document(), index);
    ShowOnly(form);
}

void PhysicsView::ShowOnly(wxSizer* form)
{
    if (form == mShownSizer)
        return;
    mFormSizer->Hide(mShownSizer);
    mFormSizer->Show(form);
    mShownSizer = form;
}

void PhysicsView::StoreEdit(const wxCommandEvent& event)
{
    mControls.Store(mShownSizer, Document(), GetSelection(), event);
    Document().Modify(true);
}
