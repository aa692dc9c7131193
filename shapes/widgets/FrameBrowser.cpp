/*
 * Feeds the shared thumbnail grid with one cell per frame, each finding its picture in the bitmap
 * list by the frame's bitmap index, so several frames may share one bitmap.
 */
#include "shapes/widgets/FrameBrowser.h"

#include "shapes/model/ShapesFrame.h"

wxDEFINE_EVENT(wxEVT_FRAMEBROWSER, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_FRAMEBROWSER_DELETE, wxCommandEvent);

FrameBrowser::FrameBrowser(wxWindow* parent, int id)
    : ThumbnailGrid(parent, id, wxEVT_FRAMEBROWSER, wxEVT_FRAMEBROWSER_DELETE)
{
}

void FrameBrowser::AddBitmap(const ShapesBitmap* bitmap)
{
    if (AppendBitmap(bitmap, "FrameBrowser: someone tried to add a bitmap with NULL pixels"))
        Relayout();
}

void FrameBrowser::ClearBitmaps()
{
    mBitmaps.clear();
    RebuildThumbnails();
}

void FrameBrowser::AddFrame(const ShapesFrame* frame)
{
    if (!frame)
        return;
    mFrames.push_back(frame);
    Relayout();
}

void FrameBrowser::RebuildThumbnail(int index)
{
    // The check comes before CellBitmapIndex, which indexes mFrames unchecked. Thumbnails are
    // forgotten by bitmap, not by cell.
    if (index >= 0 && index < CellCount())
        ForgetThumbnails(CellBitmapIndex(index));
}

void FrameBrowser::Clear()
{
    mFrames.clear();
    ThumbnailGrid::Clear();
}

int FrameBrowser::CellBitmapIndex(int cell) const
{
    return mFrames[cell]->mBitmapIndex;
}
