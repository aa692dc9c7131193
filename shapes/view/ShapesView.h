/*
 * Declares the view that ties the Shapes document to its widgets. The selected collection and
 * version are kept as numbers, and Chunk() turns them into the loaded version, from which elements
 * are fetched by index. An edit travels from a widget event to a handler, which changes the
 * element, marks the document modified and redraws what depends on it. When an element is deleted,
 * the widgets are emptied first and refilled afterwards, so an index in a browser again matches
 * the index in the document.
 */
#pragma once

#include "app/EditorView.h"
#include "common/NumberField.h"
#include "common/NumberSpin.h"
#include "shapes/model/ShapesDocument.h"
#include "shapes/view/ShapesControlId.h"
#include "shapes/view/ShapesTreeItemData.h"
#include "shapes/widgets/BitmapBrowser.h"
#include "shapes/widgets/BitmapView.h"
#include "shapes/widgets/CTBrowser.h"
#include "shapes/widgets/CTView.h"
#include "shapes/widgets/FrameBrowser.h"
#include "shapes/widgets/FrameView.h"
#include "shapes/widgets/SequenceView.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <initializer_list>

// The Shapes window: a tree, and beside it one of seven panels. The widgets borrow the elements of
// one collection version at a time, the loaded one; whatever destroys an element makes them let go
// of it first. Each group of operations below lives in the source file that it names.
class ShapesView : public EditorView {
public:
    bool OnCreate(wxDocument* document, long flags) override;
    // Reached through UpdateAllViews, which DoPasteChunk calls once a whole version has been
    // replaced.
    void OnUpdate(wxView* sender, wxObject* hint) override;
    void OnClosingDocument() override;

private:
    // ShapesView.cpp
    ShapesDocument* Document() const { return static_cast<ShapesDocument*>(GetDocument()); }
    // The loaded version; null if there is none.
    ShapesChunk* Chunk() const;
    // Expects one of the sizers that OnCreate put into mMainSizer; any other pointer would hide
    // all the panels.
    void ShowPanel(wxSizer* panel);
    // Needs calling again whenever a browser gains or loses its selection, because the choice
    // between box and text is made here and is not tracked.
    void LayOutPanel();
    static wxSizer* CreateBrowserPanel(wxWindow* browser, wxStaticText* countLabel,
                                       wxSizer* detailBox);
    void AddLabel(wxSizer* grid, const wxString& text, int width);
    void EnableCommands(std::initializer_list<int> commands, bool enable);
    void SetEditCommands(const wxString& deleteLabel, bool canDelete, bool canCopyAndPaste);
    void MenuEditDelete(wxCommandEvent& event);
    void ShowError(const wxString& text, const wxString& title);
    wxString AskForFileToOpen(const wxString& message, const wxString& wildcard);
    wxString AskForFileToSave(const wxString& message, const wxString& name,
                              const wxString& wildcard);
    static void ShowNumber(NumberField* field, int number);

    // ShapesViewTree.cpp
    const ShapesTreeItemData* DataOf(const wxTreeItemId& item) const;
    // Gives a ShapesTreeSection number, by which Delete, Copy and Paste decide what they act on.
    int SelectedSection() const;
    wxTreeItemId GetSequencesTreeItem(int collection, int version) const;
    void AppendVersionNode(const wxTreeItemId& parent, int collection, int version);
    void AppendSequenceNodes(const wxTreeItemId& parent);
    void RelabelSequenceNode();
    wxString SequenceLabel(int collection, int version, int sequence) const;
    void OnTreeSelect(wxTreeEvent& event);
    void ShowSection(int section);
    // Serves as the step that makes the widgets let go when the document closes, and DoPasteChunk
    // hands it to the paste for the same purpose.
    void ClearSelection();

    // ShapesViewVersions.cpp
    void CreateCollectionPanel();
    void CreateVersionPanel();
    void LoadVersion(int collection, int version);
    void EmptyWidgets();
    void FillWidgets();
    void ShowVersionInfo();
    void UpdateCounts();
    void FillColorTableBrowser();
    // Needs a loaded version, and a widget without bitmaps, since it appends. Adding in index
    // order makes position 3 in the widget stand for bitmap 3 in the document, which deletion by
    // index relies on.
    template <typename Widget>
    void AddBitmapsTo(Widget* widget) const
    {
        for (unsigned i = 0; i < Chunk()->BitmapCount(); ++i)
            widget->AddBitmap(Chunk()->GetBitmap(i));
    }
    // The same rules hold for frames: a loaded version, an empty widget and index order.
    template <typename Widget>
    void AddFramesTo(Widget* widget) const
    {
        for (unsigned i = 0; i < Chunk()->FrameCount(); ++i)
            widget->AddFrame(Chunk()->GetFrame(i));
    }

    // ShapesViewDisplay.cpp
    void ForEachPictureWidget(const auto& visit);
    // Resolves mViewCT at the time of the call, so that index must be corrected before this is
    // used after a deletion.
    const ShapesColorTable* ViewColorTable() const;
    // Null is a valid argument: DoDeleteColorTable passes it to detach the picture widgets from a
    // table that is about to go.
    void DrawWith(const ShapesColorTable* table);
    // Call it after the number of tables or mViewCT has changed. With three tables loaded, the
    // first three of the eight items stay enabled.
    void UpdateColorTableMenu();
    // The distance from MENU_VIEW_CT_0 is the table's index, so the item two ids above it selects
    // table 2.
    void MenuViewCT(wxCommandEvent& event);
    // The distance from MENU_VIEW_TN_SMALL picks the size: 0 gives 32 pixels, 2 gives 128, and 3
    // gives -1 for the best fit.
    void MenuViewTNSize(wxCommandEvent& event);
    // The flag is inverted on its way to the widgets: a checked item turns the display of
    // transparent pixels off.
    void MenuViewTransparency(wxCommandEvent& event);
    void MenuViewCenterOrigin(wxCommandEvent& event);

    // ShapesViewColorTables.cpp
    void CreateColorTablesPanel();
    // Null if no version is loaded, and possibly also with one loaded, so callers that can run
    // without a selection must test it.
    ShapesColorTable* SelectedColorTable() const;
    std::vector<int> SelectedColors() const;
    void ShowSelectedColorTable();
    // Just forwards, so that the same refresh can be called directly after a table is added or the
    // browser is cleared, when there is no event to pass.
    void OnCTSelect(wxCommandEvent&) { ShowSelectedColorTable(); }
    void CTColorSelect(wxCommandEvent& event);
    void CTColorChanged(wxCommandEvent& event);
    void ToggleSelfLuminCheckbox(wxCommandEvent& event);
    void MakeCTGradient(wxCommandEvent& event);
    // The caller owns the result until it hands it to the document.
    std::unique_ptr<ShapesColorTable> ImportColorTable(const wxString& path);
    void MenuShapesAddColorTable(wxCommandEvent& event);
    void MenuShapesSaveColorTable(wxCommandEvent& event);
    void DoDeleteColorTable(int index);

    // ShapesViewBitmaps.cpp
    void CreateBitmapsPanel();
    void ShowSelectedBitmap();
    void OnBitmapSelect(wxCommandEvent& event);
    void ToggleBitmapCheckboxes(wxCommandEvent& event);
    void RedrawSelectedBitmap();
    // The browser sends the index with the event; the Delete command reads it from the browser's
    // selection. Both end in the same function.
    void BitmapDelete(wxCommandEvent& event) { DoDeleteBitmap(event.GetInt()); }
    void DoDeleteBitmap(int index);

    // ShapesViewPictures.cpp
    enum class Export { Picture, Mask };
    void MenuShapesAddBitmap(wxCommandEvent& event);
    // These four differ in two choices, picture or mask and one bitmap or all of them, and leave
    // the work to two shared functions.
    void MenuShapesExportBitmap(wxCommandEvent&) { ExportSelectedBitmap(Export::Picture); }
    void MenuShapesExportBitmapMask(wxCommandEvent&) { ExportSelectedBitmap(Export::Mask); }
    void MenuShapesExportBitmaps(wxCommandEvent&) { ExportAllBitmaps(Export::Picture); }
    void MenuShapesExportBitmapMasks(wxCommandEvent&) { ExportAllBitmaps(Export::Mask); }
    void ExportSelectedBitmap(Export kind);
    void ExportAllBitmaps(Export kind);
    bool CanExport(Export kind);
    bool ExportBitmap(Export kind, int index, const wxString& path) const;
    static wxString ExportName(Export kind, int index);
    // Callers stop on null and show no message of their own; they contribute only the title.
    const ShapesColorTable* RequireColorTable(const wxString& errorTitle);

    // ShapesViewFrames.cpp
    void CreateFramesPanel();
    wxSizer* CreateFrameGrid();
    // Also runs after a bitmap has changed or gone, because frames are drawn from bitmaps.
    void ShowSelectedFrame();
    void ShowFramePoints(const ShapesFrame& frame);
    void OnFrameSelect(wxCommandEvent& event);
    void ShowBitmapIndex(const ShapesFrame& frame);
    void BitmapIndexTyped(wxCommandEvent& event);
    void SetBitmapIndex(int index);
    void ToggleFrameCheckboxes(wxCommandEvent& event);
    void EditFrameField(NumberField& field, const wxString& text);
    void StoreFrameNumber(ShapesFrame& frame, int id, int number);
    void OnFramePointDrag(wxCommandEvent& event);
    void MenuShapesNewFrame(wxCommandEvent& event);
    void FrameDelete(wxCommandEvent& event) { DoDeleteFrame(event.GetInt()); }
    void DoDeleteFrame(int index);

    // ShapesViewSequences.cpp
    void CreateSequencePanel();
    wxSizer* CreateSequenceGrids();
    ShapesSequence* SelectedSequence() const;
    void ShowSelectedSequence();
    void ShowSequenceCells(ShapesSequence& sequence);
    void EditSequenceName(const wxString& text);
    void EditSequenceField(NumberField& field, const wxString& text);
    bool StoreSequenceNumber(ShapesSequence& sequence, int id, int number);
    void EditSequenceType(wxCommandEvent& event);
    void EditSequenceXferMode(wxCommandEvent& event);
    void MenuShapesNewSequence(wxCommandEvent& event);
    // Called for the button and, through MenuEditDelete, for the menu command, so the id in the
    // event may be either one.
    void DeleteSequence(wxCommandEvent& event);

    // ShapesViewClipboard.cpp
    void MenuEditCopy(wxCommandEvent& event);
    void MenuEditPaste(wxCommandEvent& event);
    // The numbers are unsigned, so a version must be selected: with a 32-bit int, -1 would arrive
    // as 4294967295. The check for a version node in MenuEditCopy and MenuEditPaste comes first
    // for that reason.
    void DoCopyChunk(unsigned collection, unsigned version);
    void DoPasteChunk(unsigned collection, unsigned version);
    void DoCopyBitmap(int index);
    // Replaces the contents of the bitmap at this index; it does not add one.
    void DoPasteBitmap(int index);

    // ShapesViewPatches.cpp
    void MenuShapesGeneratePatch(wxCommandEvent& event);
    void MenuShapesImportPatch(wxCommandEvent& event);

    // These two name the loaded version together and must change together. Chunk() tests only the
    // collection for -1.
    int mSelectedCollection = -1;
    int mSelectedVersion = -1;
    int mSelectedSequence = -1;
    // Independent of the table selected in mCTBrowser. As an index it has to follow deletions:
    // when table 1 goes, 3 becomes 2.
    int mViewCT = -1;                        // the colour table that pictures are drawn with
    ShapesSequence::RowMemory mSequenceRows; // lasts while one sequence stays selected

    // The pointers from here on do not own anything. wxWidgets destroys windows and sizers along
    // with the window or sizer that holds them, so no destructor is needed for them.
    wxMenuBar* mMenuBar = nullptr;
    wxPanel* mMainPanel = nullptr;
    wxSizer* mMainSizer = nullptr;
    wxTreeCtrl* mTree = nullptr;
    wxSizer* mEmptySizer = nullptr;
    // Null until the first ShowPanel, and then matches no panel. ShowSelectedColorTable compares
    // it too, to learn whether the Edit menu is its to change.
    wxSizer* mShownPanel = nullptr;

    wxSizer* mCollectionSizer = nullptr;
    wxStaticBox* mCollectionBox = nullptr;
    wxStaticText* mCollectionInfoText = nullptr;

    wxSizer* mVersionSizer = nullptr;
    wxStaticBox* mVersionBox = nullptr;
    // Takes the place of mVersionGrid while Chunk() is null.
    wxStaticText* mVersionUndefinedText = nullptr;
    wxSizer* mVersionGrid = nullptr;
    NumberField* mVersionField = nullptr;
    wxChoice* mCollectionTypeChoice = nullptr;
    NumberField* mFlagsField = nullptr;
    NumberField* mCollectionScaleFactorField = nullptr;

    wxSizer* mColorTablesSizer = nullptr;
    CTBrowser* mCTBrowser = nullptr;
    // Visible while no table is selected, in the place of mColorTableBoxSizer.
    wxStaticText* mColorTablesCountLabel = nullptr;
    wxStaticBox* mColorTableBox = nullptr;
    wxSizer* mColorTableBoxSizer = nullptr;
    // Must show the table selected in mCTBrowser: the positions of selected colours come from
    // here, but the colours are changed in the browser's table.
    CTView* mCTView = nullptr;
    wxCheckBox* mSelfLuminescentCheckbox = nullptr;
    wxButton* mGradientButton = nullptr;

    wxSizer* mBitmapsSizer = nullptr;
    BitmapBrowser* mBitmapBrowser = nullptr;
    wxStaticText* mBitmapsCountLabel = nullptr;
    wxStaticBox* mBitmapBox = nullptr;
    wxSizer* mBitmapBoxSizer = nullptr;
    wxStaticText* mBitmapSizeLabel = nullptr;
    wxCheckBox* mColumnOrderCheckbox = nullptr;
    wxCheckBox* mTransparencyCheckbox = nullptr;
    // Holds the bitmap that the two checkboxes above edit, so they do nothing while it has none.
    BitmapView* mBitmapView = nullptr;

    wxSizer* mFramesSizer = nullptr;
    // Borrows bitmaps as well as frames, so deleting a bitmap has to empty it too.
    FrameBrowser* mFrameBrowser = nullptr;
    wxStaticText* mFramesCountLabel = nullptr;
    wxStaticBox* mFrameBox = nullptr;
    wxSizer* mFrameBoxSizer = nullptr;
    NumberSpin* mBitmapIndexSpin = nullptr;
    wxCheckBox* mXMirrorCheckbox = nullptr;
    wxCheckBox* mYMirrorCheckbox = nullptr;
    wxCheckBox* mKeypointObscuredCheckbox = nullptr;
    NumberField* mFrameScaleFactorField = nullptr;
    NumberField* mOriginXField = nullptr;
    NumberField* mOriginYField = nullptr;
    NumberField* mKeypointXField = nullptr;
    NumberField* mKeypointYField = nullptr;
    NumberField* mMinimumLightnessField = nullptr;
    FrameView* mFrameView = nullptr;

    wxSizer* mSequenceBoxSizer = nullptr;
    wxStaticBox* mSequenceBox = nullptr;
    StoredField* mSequenceNameField = nullptr;
    wxChoice* mSequenceTypeChoice = nullptr;
    NumberField* mFramesPerViewField = nullptr;
    wxChoice* mTransferModeChoice = nullptr;
    SequenceView* mSequenceView = nullptr;

    // The macro needs a default constructor, which the member initializers above let the compiler
    // supply.
    wxDECLARE_DYNAMIC_CLASS(ShapesView);
    wxDECLARE_EVENT_TABLE();
};
