/*
 * Feeds the shared thumbnail grid with one cell per bitmap, so a cell's number is also its
 * bitmap's index.
 */
#include "shapes/widgets/BitmapBrowser.h"

#include "shapes/model/ShapesFrame.h"

wxDEFINE_EVENT(wxEVT_BITMAPBROWSER, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_BITMAPBROWSER_DELETE, wxCommandEvent);

BitmapBrowser::BitmapBrowser(wxWindow* parent, int id)
    : ThumbnailGrid(parent, id, wxEVT_BITMAPBROWSER, wxEVT_BITMAPBROWSER_DELETE)
{
}

void BitmapBrowser::AddBitmap(const ShapesBitmap* bitmap)
{
    if (AppendBitmap(bitmap, "[BitmapBrowser] Added a bitmap with NULL pixels"))
        Relayout();
}

wxBitmap BitmapBrowser::CellThumbnail(int cell)
{
    if (!mColorTable)
        return {};
    // Standing in for a real frame, this lets FrameThumbnail draw a plain bitmap too.
    ShapesFrame unmirrored;
    unmirrored.mBitmapIndex = cell;
    return FrameThumbnail(unmirrored);
}
