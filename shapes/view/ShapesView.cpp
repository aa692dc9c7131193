/*
 * Builds the Shapes window and supplies the layout, menu and dialog helpers that the other groups
 * of operations call. The event table routes menu commands, tree selections and widget events to
 * their handlers, while OnCreate makes the controls and collects one sizer per panel. ShowPanel
 * swaps the panels by comparing sizer pointers, then LayOutPanel settles whether the shown one
 * displays its box or its line of text. LayOutPanel reads widgets of several panels, so it must
 * not run until all the panels have been created.
 */
#include "shapes/view/ShapesView.h"

#include "app/Menus.h"
#include "common/Controls.h"
#include "common/FileDialogs.h"

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

// wxWidgets can create the view from its class information, without constructor arguments, so work
// that needs a document or a frame waits for OnCreate.
wxIMPLEMENT_DYNAMIC_CLASS(ShapesView, wxView);

// clang-format off
wxBEGIN_EVENT_TABLE(ShapesView, wxView)
    EVT_MENU(wxID_COPY, ShapesView::MenuEditCopy)
    EVT_MENU(wxID_PASTE, ShapesView::MenuEditPaste)
    EVT_MENU(wxID_DELETE, ShapesView::MenuEditDelete)
    EVT_MENU_RANGE(MENU_VIEW_CT_0, MENU_VIEW_CT_7, ShapesView::MenuViewCT)
    EVT_MENU_RANGE(MENU_VIEW_TN_SMALL, MENU_VIEW_TN_BEST_FIT, ShapesView::MenuViewTNSize)
    EVT_MENU(MENU_VIEW_TRANSPARENCY, ShapesView::MenuViewTransparency)
    EVT_MENU(MENU_VIEW_CENTER_ORIGIN, ShapesView::MenuViewCenterOrigin)
    EVT_MENU(MENU_SHAPES_ADD_COLOR_TABLE, ShapesView::MenuShapesAddColorTable)
    EVT_MENU(MENU_SHAPES_SAVE_COLOR_TABLE_GIMP, ShapesView::MenuShapesSaveColorTable)
    EVT_MENU(MENU_SHAPES_SAVE_COLOR_TABLE_ACT, ShapesView::MenuShapesSaveColorTable)
    EVT_MENU(MENU_SHAPES_ADD_BITMAP, ShapesView::MenuShapesAddBitmap)
    EVT_MENU(MENU_SHAPES_EXPORT_BITMAP, ShapesView::MenuShapesExportBitmap)
    EVT_MENU(MENU_SHAPES_EXPORT_BITMAP_MASK, ShapesView::MenuShapesExportBitmapMask)
    EVT_MENU(MENU_SHAPES_EXPORT_BITMAPS, ShapesView::MenuShapesExportBitmaps)
    EVT_MENU(MENU_SHAPES_EXPORT_BITMAP_MASKS, ShapesView::MenuShapesExportBitmapMasks)
    EVT_MENU(MENU_SHAPES_NEW_FRAME, ShapesView::MenuShapesNewFrame)
    EVT_MENU(MENU_SHAPES_NEW_SEQUENCE, ShapesView::MenuShapesNewSequence)
    EVT_MENU(MENU_SHAPES_GENERATE_PATCH, ShapesView::MenuShapesGeneratePatch)
    EVT_MENU(MENU_SHAPES_IMPORT_PATCH, ShapesView::MenuShapesImportPatch)

    EVT_TREE_SEL_CHANGED(wxID_ANY, ShapesView::OnTreeSelect)

    EVT_COMMAND(wxID_ANY, wxEVT_CTBROWSER, ShapesView::OnCTSelect)
    EVT_COMMAND(wxID_ANY, wxEVT_CTVIEW_SELECTION, ShapesView::CTColorSelect)
    EVT_COMMAND(wxID_ANY, wxEVT_CTVIEW_COLOR, ShapesView::CTColorChanged)
    EVT_CHECKBOX(CHECKBOX_SELF_LUMINESCENT, ShapesView::ToggleSelfLuminCheckbox)
    EVT_BUTTON(BUTTON_MAKE_GRADIENT, ShapesView::MakeCTGradient)

    EVT_COMMAND(BITMAP_BROWSER, wxEVT_BITMAPBROWSER, ShapesView::OnBitmapSelect)
    EVT_COMMAND(BITMAP_BROWSER, wxEVT_BITMAPBROWSER_DELETE, ShapesView::BitmapDelete)
    EVT_COMMAND_RANGE(CHECKBOX_COLUMN_ORDER, CHECKBOX_TRANSPARENCY, wxEVT_CHECKBOX,
                      ShapesView::ToggleBitmapCheckboxes)

    EVT_COMMAND(FRAME_BROWSER, wxEVT_FRAMEBROWSER, ShapesView::OnFrameSelect)
    EVT_COMMAND(FRAME_BROWSER, wxEVT_FRAMEBROWSER_DELETE, ShapesView::FrameDelete)
    EVT_COMMAND(FRAME_VIEW, wxEVT_FRAMEVIEW_DRAG, ShapesView::OnFramePointDrag)
    EVT_TEXT(SPIN_BITMAP_INDEX, ShapesView::BitmapIndexTyped)
    EVT_COMMAND_RANGE(CHECKBOX_X_MIRROR, CHECKBOX_KEYPOINT_OBSCURED, wxEVT_CHECKBOX,
                      ShapesView::ToggleFrameCheckboxes)

    EVT_BUTTON(BUTTON_DELETE_SEQUENCE, ShapesView::DeleteSequence)
    EVT_CHOICE(CHOICE_SEQUENCE_TYPE, ShapesView::EditSequenceType)
    EVT_CHOICE(CHOICE_TRANSFER_MODE, ShapesView::EditSequenceXferMode)
wxEND_EVENT_TABLE()
// clang-format on

bool ShapesView::OnCreate(wxDocument*, long)
{
    CreateFrame("Shapes", {900, 600});
    mFrame->SetSizeHints(200, 200);
    // The frame must already carry its menu bar here: both menus are added to it, and the command
    // helpers below look items up in it.
    mMenuBar = mFrame->GetMenuBar();
    CreateViewMenu(mMenuBar);
    CreateShapesMenu(mMenuBar);

    // Parent of the tree and of the panels' controls, so it has to exist before them; the sizers
    // only position what it holds.
    mMainPanel = new wxPanel(mFrame);
    mTree = new wxTreeCtrl(mMainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT);
    mTree->SetMinSize({0, 0}); // its share of the width must not depend on its labels
    // A blank panel that takes the same share of the width as the others, so the tree keeps its
    // place while there is nothing to show.
    mEmptySizer = new wxBoxSizer(wxVERTICAL);
    mEmptySizer->Add(new wxPanel(mMainPanel), 1, wxEXPAND);
    CreateCollectionPanel();
    CreateVersionPanel();
    CreateColorTablesPanel();
    CreateBitmapsPanel();
    CreateFramesPanel();
    CreateSequencePanel();

    // Hidden items take no room, so the tree shares the width with one panel at 2 to 5: of 700
    // pixels it gets 200 and the panel 500.
    mMainSizer = new wxBoxSizer(wxHORIZONTAL);
    mMainSizer->Add(mTree, 2, wxEXPAND);
    for (wxSizer* panel : {mEmptySizer, mCollectionSizer, mVersionSizer, mColorTablesSizer,
                           mBitmapsSizer, mFramesSizer})
        mMainSizer->Add(panel, 5, wxEXPAND);
    // This box is a panel by itself, so its margin is given here; CreateBrowserPanel puts the same
    // margin around its detail box.
    mMainSizer->Add(mSequenceBoxSizer, 5, wxEXPAND | wxALL, 10);
    mMainPanel->SetSizer(mMainSizer);
    // The sizers are all visible once added; this hides all but one before the frame appears.
    ShowPanel(mEmptySizer);

    mFrame->Show();
    Activate(true);
    return true;
}

// The frame outlives the document by a moment, and may still be laid out or painted.
void ShapesView::OnClosingDocument()
{
    if (mFrame)
        ClearSelection();
}

// Looks the version up on each call instead of keeping a pointer that a deletion or a paste could
// leave dangling. Even with a version selected the result can be null, which LayOutPanel answers
// with mVersionUndefinedText.
ShapesChunk* ShapesView::Chunk() const
{
    return mSelectedCollection < 0 ? nullptr
                                   : Document()->GetChunk(mSelectedCollection, mSelectedVersion);
}

void ShapesView::ShowPanel(wxSizer* panel)
{
    for (wxSizerItem* item : mMainSizer->GetChildren()) {
        if (item->IsSizer())
            item->Show(item->GetSizer() == panel);
    }
    // Set before the call below, which changes the panel recorded here and no other.
    mShownPanel = panel;
    LayOutPanel();
}

// Some panels hold a line of text that stands in for a box while there is nothing to put in it.
void ShapesView::LayOutPanel()
{
    // Restricted to the shown panel: ShowItems on another one would make its controls appear on
    // top.
    const auto choose = [this](wxSizer* panel, bool filled, wxSizer* box, wxWindow* standIn) {
        if (panel == mShownPanel) {
            box->ShowItems(filled);
            standIn->Show(!filled);
        }
    };
    choose(mVersionSizer, Chunk() != nullptr, mVersionGrid, mVersionUndefinedText);
    choose(mColorTablesSizer, mCTBrowser->GetSelection() >= 0, mColorTableBoxSizer,
           mColorTablesCountLabel);
    choose(mBitmapsSizer, mBitmapBrowser->GetSelection() >= 0, mBitmapBoxSizer, mBitmapsCountLabel);
    choose(mFramesSizer, mFrameBrowser->GetSelection() >= 0, mFrameBoxSizer, mFramesCountLabel);
    // Showing and hiding items does not move their neighbours until the sizer is laid out again.
    mMainPanel->Layout();
}

// The label and the box have equal proportions because one of them stands in for the other: the
// browser keeps half of the height whichever is visible.
wxSizer* ShapesView::CreateBrowserPanel(wxWindow* browser, wxStaticText* countLabel,
                                        wxSizer* detailBox)
{
    auto* panel = new wxBoxSizer(wxVERTICAL);
    panel->Add(browser, 1, wxEXPAND);
    panel->Add(countLabel, 1, wxLEFT | wxTOP | wxBOTTOM, 10);
    panel->Add(detailBox, 1, wxEXPAND | wxALL, 10);
    return panel;
}

void ShapesView::AddLabel(wxSizer* grid, const wxString& text, int width)
{
    auto* label = new wxStaticText(mMainPanel, wxID_ANY, text);
    grid->Add(AtLeastWide(label, width), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
}

// Each command must be present in the menu bar, since wxMenuBar asserts on an id that it cannot
// find.
void ShapesView::EnableCommands(std::initializer_list<int> commands, bool enable)
{
    for (const int command : commands)
        mMenuBar->Enable(command, enable);
}

// Copy and Paste share one flag, while Delete has its own: a colour table can be deleted but
// neither copied nor pasted.
void ShapesView::SetEditCommands(const wxString& deleteLabel, bool canDelete, bool canCopyAndPaste)
{
    mMenuBar->SetLabel(wxID_DELETE, deleteLabel);
    EnableCommands({wxID_DELETE}, canDelete);
    EnableCommands({wxID_COPY, wxID_PASTE}, canCopyAndPaste);
}

// One command serves four kinds of element. The tree node decides the kind and the matching
// browser the index, which is negative when nothing is selected there.
void ShapesView::MenuEditDelete(wxCommandEvent& event)
{
    switch (SelectedSection()) {
    case TREESECTION_BITMAPS:
        return DoDeleteBitmap(mBitmapBrowser->GetSelection());
    case TREESECTION_COLOR_TABLES:
        return DoDeleteColorTable(mCTBrowser->GetSelection());
    case TREESECTION_FRAMES:
        return DoDeleteFrame(mFrameBrowser->GetSelection());
    case TREESECTION_SEQUENCES:
        return DeleteSequence(event);
    default:
        return;
    }
}

void ShapesView::ShowError(const wxString& text, const wxString& title)
{
    wxMessageBox(text, title, wxOK | wxICON_ERROR, mFrame);
}

// Callers take an empty path to mean that no file was chosen.
wxString ShapesView::AskForFileToOpen(const wxString& message, const wxString& wildcard)
{
    return AskForPath(mFrame, message, "", "", wildcard, wxFD_OPEN);
}

// The dialog itself asks before an existing file is replaced, so callers can write to the path
// without checking.
wxString ShapesView::AskForFileToSave(const wxString& message, const wxString& name,
                                      const wxString& wildcard)
{
    // Without a parent, one that follows another dialog would bring the workspace to the front.
    return AskForPath(mFrame, message, "", name, wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}

// Unlike SetValue, this does not count as an edit.
void ShapesView::ShowNumber(NumberField* field, int number)
{
    field->ShowStored(wxString::Format("%d", number));
}
