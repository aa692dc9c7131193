// Building the window.

#include "app/Menus.h"
#include "common/NumberField.h"
#include "sounds/model/SoundsDocument.h"
#include "sounds/view/SoundsView.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kBorder = 5;

// In lines of text: all five permutations show at once, with the padding of their rows.
constexpr int kPermutationListHeight = 9;
constexpr int kPermutationListWidth = 18; // in characters

// The proportion of 1 claims a share of the spare room along the sizer's direction, and Expand
// fills the other direction.
wxSizerFlags Stretched()
{
    return wxSizerFlags(1).Expand();
}

// Fills two cells of the grid, so the grid must have two columns for a label and its control to
// share a row.
void AddRow(wxSizer* grid, wxWindow* label, wxWindow* control)
{
    grid->Add(label, wxSizerFlags().CenterVertical());
    grid->Add(control);
}

} // namespace

// The position in this table is the bit number in mSoundFlags. "Is ambient" at position 6 is the
// bit with value 64. CreateFlagsBox hands out ids in this order, and FillForm and FlagsChanged
// count on it, so reordering the rows would tie labels to the wrong bits. The length comes from
// the checkbox ids in ControlId, which have to grow with the table.
decltype(SoundsView::kFlags) SoundsView::kFlags = {{
    {"Cannot be restarted", &SoundsView::mRestartCheckbox},
    {"Does not self-abort", &SoundsView::mAbortCheckbox},
    {"Resists pitch changes", &SoundsView::mResistCheckbox},
    {"Can't change pitch", &SoundsView::mChangeCheckbox},
    {"Can't be obstructed", &SoundsView::mObstructedCheckbox},
    {"Can't be media obstructed", &SoundsView::mMediaObstructedCheckbox},
    {"Is ambient", &SoundsView::mAmbientCheckbox},
}};

bool SoundsView::OnCreate(wxDocument* doc, long)
{
    // Everything below hangs on the frame: the menu bar is taken from it, and the panel is its
    // child.
    CreateFrame("Sounds", {600, 400});
    mDocument = static_cast<SoundsDocument*>(doc);
    mMenuBar = mFrame->GetMenuBar();
    CreateSoundsMenu(mMenuBar);
    // Adding a class must work in a file that has none, so this command is enabled once here.
    // Update switches import, export and delete according to whether there are classes.
    mMenuBar->Enable(MENU_SOUNDS_ADD_CLASS, true);

    // The columns create their controls as children of this panel, so it has to exist before they
    // are built.
    mMainPanel = new wxPanel(mFrame);
    const wxSizerFlags column = wxSizerFlags().Expand().Border(wxALL, kBorder);
    auto* mainSizer = new wxBoxSizer(wxHORIZONTAL);
    mainSizer->Add(CreateClassesColumn(), column);
    mainSizer->AddSpacer(kBorder);
    mainSizer->Add(CreateDetailsColumn(), column);
    mMainPanel->SetSizer(mainSizer);

    // Fits the frame to what the controls need and makes that its minimum, so the size given to
    // CreateFrame does not last.
    mainSizer->SetSizeHints(mFrame);
    mFrame->Centre();
    mFrame->Show();
    return true;
}

// Also creates the id field and the class number that Update fills in for the selected class.
wxSizer* SoundsView::CreateClassesColumn()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(CreateLabel("Sound classes: "));

    mClassIdField = new NumberField(mMainPanel, CLASS_ID_FIELD);
    mClassNumberText = new wxStaticText(mMainPanel, CLASS_NUMBER_TEXT, "");
    auto* grid = new wxFlexGridSizer(2, 2, 0);
    AddRow(grid, CreateLabel("Class ID: "), mClassIdField);
    AddRow(grid, CreateLabel("Class number: "), mClassNumberText);
    column->Add(grid);

    // The list is still empty when its best size is measured, so names that OnUpdate adds later
    // have no part in its minimum size.
    mClassList = new wxListBox(mMainPanel, CLASS_LIST);
    // Left to itself, the list would ask for the room of its longest name.
    mClassList->SetMinSize(mClassList->GetBestSize());
    column->Add(mClassList, Stretched());
    return column;
}

wxSizer* SoundsView::CreateDetailsColumn()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(CreateFlagsBox());
    column->AddSpacer(1);

    // The order is that of the values in mBehavior, which the form reads and writes as a position
    // in this box.
    const wxString volumes[] = {"Soft", "Medium", "Loud"};
    // The number of volumes is passed twice, as the item count and as the number of columns, which
    // puts all the buttons in one row.
    mVolumeRadioBox =
        new wxRadioBox(mMainPanel, VOLUME_RADIO_BOX, "Volume", wxDefaultPosition, wxDefaultSize,
                       std::size(volumes), volumes, std::size(volumes), wxRA_SPECIFY_COLS);
    column->Add(mVolumeRadioBox);
    column->AddSpacer(1);

    column->Add(CreateSettingsGrid());
    column->AddSpacer(kBorder);
    column->Add(CreatePermutationLists(), Stretched());
    return column;
}

wxSizer* SoundsView::CreateFlagsBox()
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, mMainPanel, "Flags");
    // Ids run in step with the table, so that FlagsChanged can get the bit back by subtracting the
    // first id.
    int id = FIRST_FLAG_CHECKBOX;
    for (const Flag& flag : kFlags) {
        // The table holds pointers to members, so this assigns the new checkbox to its own field,
        // such as mRestartCheckbox for the first row.
        this->*flag.checkbox = new wxCheckBox(mMainPanel, id++, flag.label);
        box->Add(this->*flag.checkbox);
    }
    return box;
}

wxSizer* SoundsView::CreateSettingsGrid()
{
    wxArrayString chances;
    // Entry 0 is 100% and each further one is 10 less, so entry 3 is 70%. The entries must stay in
    // this order, as GetChance and SetChance work with the position.
    for (int index = 0; index < SoundsDefinition::kChanceCount; ++index)
        chances.Add(wxString::Format("%d%%", 100 - 10 * index));
    mChanceChoice =
        new wxChoice(mMainPanel, CHANCE_CHOICE, wxDefaultPosition, wxDefaultSize, chances);
    mLowPitchField = new NumberField(mMainPanel, LOW_PITCH_FIELD);
    mHighPitchField = new NumberField(mMainPanel, HIGH_PITCH_FIELD);

    auto* grid = new wxFlexGridSizer(2, 3, 0);
    AddRow(grid, CreateLabel("Chance: "), mChanceChoice);
    AddRow(grid, CreateLabel("Low pitch: "), mLowPitchField);
    AddRow(grid, CreateLabel("High pitch: "), mHighPitchField);
    return grid;
}

// Both halves have the same proportion, so they share the spare width equally. The border to the
// right of the 8-bit list keeps the two lists apart.
wxSizer* SoundsView::CreatePermutationLists()
{
    auto* eightBit = new wxBoxSizer(wxVERTICAL);
    eightBit->Add(CreateLabel("8-bit sounds:"));
    mEightBitList = CreatePermutationList(EIGHT_BIT_LIST);
    eightBit->Add(mEightBitList, Stretched().Border(wxRIGHT, kBorder));

    auto* sixteenBit = new wxBoxSizer(wxVERTICAL);
    sixteenBit->Add(CreateLabel("16-bit sounds: "));
    mSixteenBitList = CreatePermutationList(SIXTEEN_BIT_LIST);
    sixteenBit->Add(mSixteenBitList, Stretched());
    mRemapCheckbox = new wxCheckBox(mMainPanel, REMAP_CHECKBOX, "Remap 8-bit");
    sixteenBit->Add(mRemapCheckbox);

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(eightBit, Stretched());
    lists->Add(sixteenBit, Stretched());
    return lists;
}

wxListBox* SoundsView::CreatePermutationList(int id)
{
    auto* list = new wxListBox(mMainPanel, id);
    // Measured in the list's own font, so the size follows the font in use. The list must
    // therefore be created first.
    list->SetMinSize({kPermutationListWidth * list->GetCharWidth(),
                      kPermutationListHeight * list->GetCharHeight()});
    // Mouse events, unlike command events, do not travel up to parent windows, so an entry in the
    // view's event table would not see these clicks.
    list->Bind(wxEVT_LEFT_DOWN, &SoundsView::PermutationListClicked, this);
    return list;
}

wxStaticText* SoundsView::CreateLabel(const wxString& text)
{
    return new wxStaticText(mMainPanel, wxID_ANY, text);
}
