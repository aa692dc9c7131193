/*
 * Copies and pastes whole versions or single bitmaps, depending on the selected tree node; other
 * nodes are ignored. Bitmaps also need a colour table for the exchange. A paste marks the document
 * modified only if it succeeds, and then refreshes the affected widgets.
 */
#include "shapes/view/ShapesView.h"

#include <wx/utils.h>

void ShapesView::MenuEditCopy(wxCommandEvent&)
{
    if (SelectedSection() == TREESECTION_VERSION)
        DoCopyChunk(mSelectedCollection, mSelectedVersion);
    else if (SelectedSection() == TREESECTION_BITMAPS)
        DoCopyBitmap(mBitmapBrowser->GetSelection());
}

void ShapesView::MenuEditPaste(wxCommandEvent&)
{
    if (SelectedSection() == TREESECTION_VERSION)
        DoPasteChunk(mSelectedCollection, mSelectedVersion);
    else if (SelectedSection() == TREESECTION_BITMAPS)
        DoPasteBitmap(mBitmapBrowser->GetSelection());
}

void ShapesView::DoCopyChunk(unsigned collection, unsigned version)
{
    if (const ShapesChunk* chunk = Document()->GetChunk(collection, version))
        chunk->ClipboardCopy();
}

void ShapesView::DoPasteChunk(unsigned collection, unsigned version)
{
    ShapesChunk* chunk = Document()->GetChunk(collection, version);
    // The callback lets the paste empty the widgets before it replaces elements that they borrow.
    if (!chunk || !chunk->ClipboardPaste([this] { ClearSelection(); }))
        return;
    GetDocument()->Modify(true);
    GetDocument()->UpdateAllViews();
}

void ShapesView::DoCopyBitmap(int index)
{
    const ShapesBitmap* bitmap = Chunk()->GetBitmap(index);
    if (const ShapesColorTable* table =
            bitmap ? RequireColorTable("Error copying bitmap") : nullptr)
        bitmap->ClipboardCopy(*table);
}

void ShapesView::DoPasteBitmap(int index)
{
    ShapesBitmap* bitmap = Chunk()->GetBitmap(index);
    // Without colours the picture would come out blank, and the old one would be gone.
    const ShapesColorTable* table = bitmap ? RequireColorTable("Error pasting bitmap") : nullptr;
    if (!table)
        return;

    const wxBusyCursor busy;
    // Taken before the paste overwrites the bitmap. Going from 64x64 to 128x64 updates the
    // rectangles scaled from it; an equal size leaves them alone.
    const wxSize oldSize(bitmap->Width(), bitmap->Height());
    if (!bitmap->ClipboardPaste(*table))
        return;
    // The pasted bitmap has to suit the collection's type before it is drawn again.
    bitmap->AdaptToCollectionType(Chunk()->Type());
    if (oldSize != wxSize(bitmap->Width(), bitmap->Height()))
        Chunk()->UpdateScaledRectangles(index);
    GetDocument()->Modify(true);
    RedrawSelectedBitmap();
}
