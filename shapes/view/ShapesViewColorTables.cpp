/*
 * Shows and edits colour tables, and imports, saves and deletes them. The browser's selection
 * decides which table is edited, whereas mViewCT decides which one the pictures are drawn with.
 * Selecting colours enables the checkbox and the button, and each colour edit ends in
 * CTColorChanged, which marks the document modified and redraws. Adding or deleting a table also
 * updates the menu of tables.
 */
#include "app/Menus.h"
#include "common/Files.h"
#include "shapes/view/ShapesView.h"

#include <wx/msgdlg.h>

#include <algorithm>

namespace {

// Compared with the first colour of an imported table; a mismatch brings a warning but does not
// stop the import.
constexpr ShapesColor::Rgb kChromaKey{0, 0, 255};

} // namespace

void ShapesView::CreateColorTablesPanel()
{
    mCTBrowser = new CTBrowser(mMainPanel);
    mColorTablesCountLabel = new wxStaticText(mMainPanel, wxID_ANY, "N color tables");
    mColorTableBox = new wxStaticBox(mMainPanel, wxID_ANY, "Color table N of M");
    mCTView = new CTView(mMainPanel);
    // The third state is for mixed selections and is set by the program alone: without
    // wxCHK_ALLOW_3RD_STATE_FOR_USER, a click gives either checked or unchecked.
    mSelfLuminescentCheckbox =
        new wxCheckBox(mMainPanel, CHECKBOX_SELF_LUMINESCENT, "Self-luminescent color",
                       wxDefaultPosition, wxDefaultSize, wxCHK_3STATE);
    mGradientButton = new wxButton(mMainPanel, BUTTON_MAKE_GRADIENT, "Make gradient");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(mSelfLuminescentCheckbox, 0, wxALIGN_CENTER);
    buttons->AddStretchSpacer();
    buttons->Add(mGradientButton, 0, wxALIGN_CENTER);
    mColorTableBoxSizer = new wxStaticBoxSizer(mColorTableBox, wxVERTICAL);
    mColorTableBoxSizer->Add(mCTView, 1, wxEXPAND | wxALL, 5);
    mColorTableBoxSizer->Add(buttons, 0, wxEXPAND | wxALL, 5);
    mColorTablesSizer = CreateBrowserPanel(mCTBrowser, mColorTablesCountLabel, mColorTableBoxSizer);
}

ShapesColorTable* ShapesView::SelectedColorTable() const
{
    return Chunk() ? Chunk()->GetColorTable(mCTBrowser->GetSelection()) : nullptr;
}

// Their positions, ascending.
std::vector<int> ShapesView::SelectedColors() const
{
    // There is one flag per colour, so {false, true, false, true} yields the positions 1 and 3.
    const std::vector<bool> flags = mCTView->GetSelection();
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(flags); ++i) {
        if (flags[i])
            positions.push_back(i);
    }
    return positions;
}

void ShapesView::ShowSelectedColorTable()
{
    ShapesColorTable* table = SelectedColorTable();
    mCTView->SetColorTable(table);
    // Both stay off until CTColorSelect reports selected colours in the table now shown.
    mSelfLuminescentCheckbox->Disable();
    mGradientButton->Disable();
    EnableCommands({MENU_SHAPES_SAVE_COLOR_TABLE_GIMP, MENU_SHAPES_SAVE_COLOR_TABLE_ACT},
                   table != nullptr);
    // The Edit menu belongs to the shown panel, and this function can run while another is up.
    // Deletion needs a second table, so that a version is not left without any through the menu.
    if (mShownPanel == mColorTablesSizer)
        SetEditCommands(table ? "Delete color table" : "Delete",
                        table && Chunk()->ColorTableCount() > 1, false);
    UpdateCounts();
}

void ShapesView::CTColorSelect(wxCommandEvent& event)
{
    // The event carries the number of selected colours; a gradient needs two ends.
    const int count = event.GetInt();
    mSelfLuminescentCheckbox->Enable(count >= 1);
    mGradientButton->Enable(count >= 2);
    if (count == 0)
        return;

    const auto lit = std::ranges::count_if(SelectedColors(), [this](int position) {
        return SelectedColorTable()->GetColor(position).mLuminescent;
    });
    // With three colours selected, no luminescent one clears the box, three check it, and one or
    // two leave it undetermined.
    mSelfLuminescentCheckbox->Set3StateValue(lit == 0       ? wxCHK_UNCHECKED
                                             : lit == count ? wxCHK_CHECKED
                                                            : wxCHK_UNDETERMINED);
}

void ShapesView::CTColorChanged(wxCommandEvent&)
{
    GetDocument()->Modify(true);
    mCTBrowser->Refresh();
    mCTView->Refresh();
    // The pictures use only the table at mViewCT, so editing another one spares them the costly
    // redraw.
    if (mCTBrowser->GetSelection() == mViewCT)
        DrawWith(ViewColorTable());
}

void ShapesView::ToggleSelfLuminCheckbox(wxCommandEvent& event)
{
    // The control already has its new state here, and that one state goes to all the selected
    // colours, which ends a mixture.
    const bool luminescent = mSelfLuminescentCheckbox->Get3StateValue() != wxCHK_UNCHECKED;
    for (const int position : SelectedColors())
        SelectedColorTable()->GetColor(position).mLuminescent = luminescent;
    CTColorChanged(event);
}

void ShapesView::MakeCTGradient(wxCommandEvent& event)
{
    // The positions are ascending, so the ends are the lowest and the highest: a selection of 3, 5
    // and 9 calls MakeGradient(3, 9).
    if (const std::vector<int> positions = SelectedColors(); !positions.empty())
        SelectedColorTable()->MakeGradient(positions.front(), positions.back());
    CTColorChanged(event);
}

// Null, once the user has been told why, if the file gives no colours.
std::unique_ptr<ShapesColorTable> ShapesView::ImportColorTable(const wxString& path)
{
    const auto refuse = [&](const wxString& reason) {
        ShowError("Sorry, could not load a color table from " + path + " because " + reason,
                  "Error loading color table");
        return nullptr;
    };
    std::ifstream file = OpenFile(path);
    if (!file)
        return refuse("the file is not readable.");
    // The text after the last dot tells the format, so "warm.gpl" passes "gpl". An unknown format
    // shows up as a table without colours.
    auto table = std::make_unique<ShapesColorTable>(file, path.AfterLast('.'));
    if (table->ColorCount() == 0)
        return refuse("the file format is unknown or the file contains no colors.");

    // Colour 0 exists, because an empty table was refused above.
    if (table->GetColor(0).GetRgb() != kChromaKey) {
        wxMessageBox("The first color of the table being imported is not the usual Tolvaren chroma "
                     "key color (no red, no green, maximum blue). It should be corrected manually "
                     "to avoid problems.",
                     "Invalid chroma key color", wxOK | wxICON_EXCLAMATION, mFrame);
    }
    return table;
}

void ShapesView::MenuShapesAddColorTable(wxCommandEvent&)
{
    const wxString path =
        AskForFileToOpen("Import a color table", "Photoshop color table|*.act|Gimp palette|*.gpl");
    // A cancelled dialog and a failed import both end up as null; the user has already been told
    // about the second.
    auto imported = path.empty() ? nullptr : ImportColorTable(path);
    if (!imported)
        return;
    // Ownership passes to the document, and the returned pointer is only borrowed. Null means that
    // nothing was added, so the document is not marked modified.
    const ShapesColorTable* table =
        Document()->InsertColorTable(std::move(imported), mSelectedCollection, mSelectedVersion);
    if (!table)
        return;
    GetDocument()->Modify(true);

    // The other tables may have grown, and this may be the first one to draw with.
    mCTBrowser->AddColorTable(table);
    ShowSelectedColorTable();
    DrawWith(ViewColorTable());
    UpdateColorTableMenu();
}

void ShapesView::MenuShapesSaveColorTable(wxCommandEvent& event)
{
    const ShapesColorTable* table = SelectedColorTable();
    if (!table)
        return;
    const int index = mCTBrowser->GetSelection();
    const bool act = event.GetId() == MENU_SHAPES_SAVE_COLOR_TABLE_ACT;
    const wxString path =
        AskForFileToSave(wxString::Format("Save color table %d", index),
                         wxString::Format("ColorTable%d.%s", index, act ? "act" : "gpl"),
                         act ? "PhotoShop color table|*.act" : "Gimp color table|*.gpl");
    // The save functions return 0 on success. An empty path skips them, so cancelling is not
    // reported as an error.
    if (!path.empty() && (act ? table->SaveToPhotoshop(path) : table->SaveToGimp(path)) != 0)
        ShowError("Sorry, could not save color table to " + path + ".", "Error saving color table");
}

void ShapesView::DoDeleteColorTable(int index)
{
    if (index < 0)
        return;
    // Clearing the browser removes its selection, so the next call takes the table out of mCTView,
    // and the one after it detaches the picture widgets. All of this precedes the deletion.
    mCTBrowser->Clear();
    ShowSelectedColorTable();
    DrawWith(nullptr);

    Document()->DeleteColorTable(mSelectedCollection, mSelectedVersion, index);
    GetDocument()->Modify(true);
    // Keeps the pictures on the same table where possible. With 3 in view, deleting 1 makes it 2,
    // deleting 5 changes nothing, and deleting 3 itself falls back to 0.
    if (index == mViewCT)
        mViewCT = 0;
    else if (index < mViewCT)
        --mViewCT;

    FillColorTableBrowser();
    // The widgets have had no table since the deletion began, so they need one even if mViewCT
    // kept its value.
    DrawWith(ViewColorTable());
    UpdateColorTableMenu();
    UpdateCounts();
}
