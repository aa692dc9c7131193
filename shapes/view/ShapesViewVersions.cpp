/*
 * Builds the collection and version panels, and loads a version into the window's widgets or
 * empties them. LoadVersion is the one place here that changes the selected collection and
 * version: it drops the old pointers, stores the new selection, sets the menu commands and then
 * fills the widgets if the version has a chunk. The selection it stores is what the other methods
 * read through Chunk() or pass to the document. UpdateCounts needs a loaded chunk, since it
 * dereferences it unchecked.
 */
#include "app/Menus.h"
#include "common/Controls.h"
#include "shapes/view/ShapesView.h"

#include <wx/utils.h>
#include <wx/wupdlock.h>

namespace {

// In the order of CollectionTypeCode.
constexpr const char* kCollectionTypes[] = {"Unused", "Wall textures", "Objects",
                                            "Interface graphics", "Scenery objects"};

// The two spacers share the spare height equally, which keeps the box in the middle vertically;
// the flag centres it across.
wxSizer* CentredPanel(wxSizer* box)
{
    auto* panel = new wxBoxSizer(wxVERTICAL);
    panel->AddStretchSpacer();
    panel->Add(box, 0, wxALIGN_CENTER);
    panel->AddStretchSpacer();
    return panel;
}

// Counted(1, "frame") gives "1 frame" and Counted(0, "frame") gives "0 frames", so the noun must
// form its plural with a plain s.
wxString Counted(unsigned count, const wxString& noun)
{
    return wxString::Format("%u %s%s", count, noun, count == 1 ? "" : "s");
}

} // namespace

void ShapesView::CreateCollectionPanel()
{
    mCollectionBox = new wxStaticBox(mMainPanel, wxID_ANY, "Collection info");
    mCollectionInfoText = new wxStaticText(mMainPanel, wxID_ANY, "Collection info");
    auto* box = new wxStaticBoxSizer(mCollectionBox, wxVERTICAL);
    box->Add(mCollectionInfoText, 0, wxALL, 5);
    mCollectionSizer = CentredPanel(box);
}

void ShapesView::CreateVersionPanel()
{
    mVersionBox = new wxStaticBox(mMainPanel, wxID_ANY, "Version info");
    mVersionBox->SetThemeEnabled(true);
    mVersionUndefinedText = new wxStaticText(mMainPanel, wxID_ANY, "Not defined");
    mVersionGrid = new wxFlexGridSizer(2, 4, 0);
    // The controls only display the document's values, so they are disabled and need no
    // identifiers. The control is returned with its own type for the member that keeps it.
    const auto addReadOnly = [this](const wxString& label, auto* control) {
        AddLabel(mVersionGrid, label, 0);
        mVersionGrid->Add(control);
        control->Disable();
        return control;
    };
    const auto newField = [this] { return new NumberField(mMainPanel, wxID_ANY, "0"); };
    mVersionField = addReadOnly("Version:", newField());
    mCollectionTypeChoice = addReadOnly("Collection type:", new wxChoice(mMainPanel, wxID_ANY));
    for (const char* type : kCollectionTypes)
        mCollectionTypeChoice->Append(type);
    mFlagsField = addReadOnly("Flags:", newField());
    mCollectionScaleFactorField = addReadOnly("Collection scale factor:", newField());

    auto* box = new wxStaticBoxSizer(mVersionBox, wxVERTICAL);
    box->Add(mVersionUndefinedText, 0, wxALL, 5);
    box->Add(mVersionGrid, 0, wxALL, 5);
    mVersionSizer = CentredPanel(box);
}

// The version may be -1 or absent, and the collection -1: the widgets then stay empty.
void ShapesView::LoadVersion(int collection, int version)
{
    const wxBusyCursor busy;
    const wxWindowUpdateLocker bitmapBatch(mBitmapBrowser);
    const wxWindowUpdateLocker frameBatch(mFrameBrowser);
    // Comes before the selection changes, so no widget still shows elements of the old version
    // once the new one is current.
    EmptyWidgets();

    mSelectedCollection = collection;
    mSelectedVersion = version;
    mSelectedSequence = -1;
    // Chunk() answers for the selection stored just above, so it must not be asked earlier. Table
    // 0 is the one in view at first, and -1 means none.
    mViewCT = Chunk() ? 0 : -1;
    UpdateColorTableMenu();
    // These act on a selected color table or bitmap, and the emptied browsers have none, so they
    // go off even when a version is loaded. The next group needs only the version.
    EnableCommands({MENU_SHAPES_SAVE_COLOR_TABLE_GIMP, MENU_SHAPES_SAVE_COLOR_TABLE_ACT,
                    MENU_SHAPES_EXPORT_BITMAP, MENU_SHAPES_EXPORT_BITMAP_MASK},
                   false);
    EnableCommands({MENU_SHAPES_ADD_COLOR_TABLE, MENU_SHAPES_ADD_BITMAP, MENU_SHAPES_EXPORT_BITMAPS,
                    MENU_SHAPES_EXPORT_BITMAP_MASKS, MENU_SHAPES_NEW_FRAME,
                    MENU_SHAPES_NEW_SEQUENCE},
                   Chunk() != nullptr);
    // Runs for a collection node too, where the version is -1, because the collection panel needs
    // its text even then.
    if (collection >= 0)
        ShowVersionInfo();
    if (Chunk())
        FillWidgets();
}

// Takes the document's elements out of browsers and views alike; a view left out would keep a
// pointer to something that may be deleted next.
void ShapesView::EmptyWidgets()
{
    mCTBrowser->Clear();
    mCTView->SetColorTable(nullptr);
    mBitmapBrowser->Clear();
    mBitmapView->SetBitmap(nullptr);
    mFrameBrowser->Clear();
    mFrameView->SetBitmap(nullptr);
    mFrameView->SetFrame(nullptr);
    mSequenceView->Clear();
    DrawWith(nullptr);
}

void ShapesView::FillWidgets()
{
    // The color table is set before the elements are added, so that they are drawn with it from
    // the start.
    DrawWith(ViewColorTable());
    FillColorTableBrowser();
    AddBitmapsTo(mBitmapBrowser);
    // The frame browser gets the bitmaps as well, and before the frames, whose pictures are drawn
    // from them.
    AddBitmapsTo(mFrameBrowser);
    AddFramesTo(mFrameBrowser);
    UpdateCounts();
}

void ShapesView::FillColorTableBrowser()
{
    for (unsigned i = 0; i < Chunk()->ColorTableCount(); ++i)
        mCTBrowser->AddColorTable(Chunk()->GetColorTable(i));
}

void ShapesView::ShowVersionInfo()
{
    const ShapesDocument& document = *Document();
    const int c = mSelectedCollection;
    const int v = mSelectedVersion;
    // The same document call without a version gives the flags of the whole collection, and with
    // one, further down, those of that version.
    mCollectionBox->SetLabel(wxString::Format("Global info for collection %d", c));
    mCollectionInfoText->SetLabel(wxString::Format(
        "Status: %d\nFlags: %u\n\n%s\n%s", document.CollectionStatus(c),
        document.CollectionFlags(c),
        document.CollectionDefined(c, 0) ? "8-bit color version present" : "No 8-bit color version",
        document.CollectionDefined(c, 1) ? "True color version present" : "No true color version"));

    mVersionBox->SetLabel(v == 1 ? "Shapes for true color and OpenGL display"
                                 : "Shapes for 8-bit color display");
    ShowNumber(mVersionField, document.CollectionVersion(c, v));
    SelectOrClear(mCollectionTypeChoice, document.CollectionType(c, v));
    ShowNumber(mFlagsField, document.CollectionFlags(c, v));
    ShowNumber(mCollectionScaleFactorField, document.CollectionScaleFactor(c, v));
}

// Rewrites every label that counts elements, after a selection, an addition or a deletion.
void ShapesView::UpdateCounts()
{
    const ShapesChunk& chunk = *Chunk();
    const wxString colors = wxString::Format(", %d colors per table", chunk.ColorsPerTable());
    mColorTablesCountLabel->SetLabel(Counted(chunk.ColorTableCount(), "color table") +
                                     (chunk.ColorTableCount() > 0 ? colors : wxString()));
    mBitmapsCountLabel->SetLabel(Counted(chunk.BitmapCount(), "bitmap"));
    mFramesCountLabel->SetLabel(Counted(chunk.FrameCount(), "frame"));

    // The position counts from 0 as the document's indexes do, so the last of 12 bitmaps reads
    // "Bitmap 11 of 12".
    const auto place = [](const wxString& noun, int index, unsigned count) {
        return wxString::Format("%s %d of %u", noun, index, count);
    };
    mColorTableBox->SetLabel(
        place("Color table", mCTBrowser->GetSelection(), chunk.ColorTableCount()) + colors);
    mBitmapBox->SetLabel(place("Bitmap", mBitmapBrowser->GetSelection(), chunk.BitmapCount()));
    mFrameBox->SetLabel(place("Frame", mFrameBrowser->GetSelection(), chunk.FrameCount()));
    mSequenceBox->SetLabel(place("Sequence", mSelectedSequence, chunk.SequenceCount()));
    // The new labels can differ in width from the old, so the layout is done last, once all are
    // set.
    LayOutPanel();
}
