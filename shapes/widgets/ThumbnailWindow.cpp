/*
 * Keeps a grid of selectable thumbnails and the cache behind it. Changes to size, colours or
 * elements end in Relayout, which lets the derived class choose the layout and then repaints;
 * CellRect, CellAt and VisibleCells translate between cells and points by that layout. Painting
 * asks for the thumbnails of visible cells only, and FrameThumbnail renders those the cache lacks.
 * Whatever changes a picture therefore has to drop its cache entries first.
 */
#include "shapes/widgets/ThumbnailWindow.h"

#include "shapes/model/BitmapPicture.h"
#include "shapes/model/ImageUtilities.h"
#include "shapes/model/ShapesBitmap.h"
#include "shapes/model/ShapesFrame.h"
#include "shapes/widgets/WidgetSupport.h"

#include <wx/log.h>

#include <algorithm>

ThumbnailWindow::ThumbnailWindow(wxWindow* parent, int id, wxEventType selectionEvent)
    : ScrolledWidget(parent, id), mSelectionEvent(selectionEvent)
{
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { Relayout(); });
    Bind(wxEVT_LEFT_DOWN, &ThumbnailWindow::OnMouseDown, this);
}

void ThumbnailWindow::SetColorTable(const ShapesColorTable* table)
{
    mColorTable = table;
    RebuildThumbnails();
}

void ThumbnailWindow::SetTranspPixelsDisplay(bool white)
{
    mWhiteTransparency = white;
    RebuildThumbnails();
}

void ThumbnailWindow::SetThumbnailSize(int size)
{
    mAutoSize = size < 1;
    if (!mAutoSize)
        UseThumbnailSize(size);
    Relayout();
}

void ThumbnailWindow::RebuildThumbnails()
{
    mThumbnails.clear();
    Relayout(); // in best fit, a bitmap of another size moves every cell
}

void ThumbnailWindow::Clear()
{
    mBitmaps.clear();
    mSelection = -1;
    RebuildThumbnails();
}

void ThumbnailWindow::Relayout()
{
    // Nothing is lost by returning here, since DoThaw calls Relayout and makes up for all the
    // skipped calls at once.
    if (IsFrozen())
        return;
    UpdateVirtualSize();
    Refresh();
}

void ThumbnailWindow::UseThumbnailSize(int size)
{
    // Cached thumbnails were rendered for the old size. With an unchanged size they stay, so
    // resizing the window need not render them again.
    if (size != mThumbnailSize)
        mThumbnails.clear();
    mThumbnailSize = size;
}

wxRect ThumbnailWindow::CellRect(int cell) const
{
    return {mGridLeft + cell % mColumns * Step(), mMargin + cell / mColumns * Step(),
            mThumbnailSize, mThumbnailSize};
}

int ThumbnailWindow::CellAt(const wxPoint& point) const
{
    // The quotients alone can name a wrong cell, so CellRect has the last word. With 4 columns, a
    // step of 71 and mGridLeft 7, x = 300 in the first row gives column 4 and thus cell 4, which
    // really starts the second row; Contains rejects it.
    const int cell = (point.y - mMargin) / Step() * mColumns + (point.x - mGridLeft) / Step();
    return cell >= 0 && cell < CellCount() && CellRect(cell).Contains(point) ? cell : -1;
}

wxRect ThumbnailWindow::VisibleCells() const
{
    // Outlines reach into the margin, so each cell counts with half of it on either side.
    wxRect area = VisibleArea();
    // Moves the origin to half a margin before the first cell, so that dividing by Step() gives
    // columns and rows. At size 64, an area whose top is 150 starts at (150 + 3 - 7) / 71 = row 2.
    area.Offset(mMargin / 2 - mGridLeft, mMargin / 2 - mMargin);
    return wxRect(area.GetTopLeft() / Step(), area.GetBottomRight() / Step())
        .Intersect({0, 0, mColumns, mRows});
}

void ThumbnailWindow::Select(int cell)
{
    if (cell == mSelection)
        return;
    // Stored before the event goes out, because handlers run inside SendWidgetEvent and may ask
    // for the new selection.
    mSelection = cell;
    Refresh();
    SendWidgetEvent(this, mSelectionEvent, cell);
}

void ThumbnailWindow::MoveSelection(const wxPoint& direction)
{
    const wxPoint target = HasSelection()
                               ? wxPoint(mSelection % mColumns, mSelection / mColumns) + direction
                               : wxPoint(0, 0);
    const int cell = target.y * mColumns + target.x;
    // The rectangle is tested as well as the index, or a step right from the last column would
    // wrap: with 4 columns, cell 3 leads to (4, 0), which is index 4 in the next row. The index
    // test covers a last row that is not full, and an empty grid.
    if (!wxRect(0, 0, mColumns, mRows).Contains(target) || cell >= CellCount())
        return;
    Select(cell);
    ScrollIntoView(CellRect(cell).Inflate(mMargin));
}

void ThumbnailWindow::OnMouseDown(wxMouseEvent& event)
{
    // A click between the cells gives -1 and so clears the selection.
    Select(CellAt(CalcUnscrolledPosition(event.GetPosition())));
    event.Skip();
}

bool ThumbnailWindow::AppendBitmap(const ShapesBitmap* bitmap, const char* noPixelsMessage)
{
    if (!bitmap)
        return false;
    if (!bitmap->HasPixels()) {
        wxLogError("%s", noPixelsMessage);
        return false;
    }
    mBitmaps.push_back(bitmap);
    return true;
}

int ThumbnailWindow::LongerSide(int bitmapIndex) const
{
    if (bitmapIndex < 0 || bitmapIndex >= std::ssize(mBitmaps))
        return 0;
    return std::max(mBitmaps[bitmapIndex]->Width(), mBitmaps[bitmapIndex]->Height());
}

wxBitmap ThumbnailWindow::FrameThumbnail(const ShapesFrame& frame)
{
    const bool hasBitmap = frame.mBitmapIndex >= 0 && frame.mBitmapIndex < std::ssize(mBitmaps);
    // All frames without a valid bitmap share one key, whatever their index and mirroring, and so
    // a single cross.
    const Picture picture = hasBitmap ? Picture(frame.mBitmapIndex, frame.mXMirror, frame.mYMirror)
                                      : Picture(-1, false, false);
    // One lookup both finds the entry and makes room for a new one; only a new, still empty entry
    // is rendered.
    const auto [entry, isNew] = mThumbnails.try_emplace(picture);
    if (isNew)
        entry->second = hasBitmap ? CreateThumbnail(frame) : BadThumbnail(mThumbnailSize);
    return entry->second;
}

wxBitmap ThumbnailWindow::CreateThumbnail(const ShapesFrame& frame) const
{
    BitmapPicture picture(*mBitmaps[frame.mBitmapIndex], mColorTable, mWhiteTransparency);
    picture.MirrorAs(frame);
    return picture.Thumbnail(mThumbnailSize);
}

void ThumbnailWindow::ForgetThumbnails(int bitmapIndex)
{
    // One bitmap can have up to four entries, one for each combination of mirrorings.
    std::erase_if(mThumbnails,
                  [&](const auto& entry) { return std::get<0>(entry.first) == bitmapIndex; });
    Relayout();
}

void ThumbnailWindow::DrawCells(wxDC& dc)
{
    dc.SetPen(ThumbnailPen());
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const wxRect visible = VisibleCells();
    for (int row = visible.GetTop(); row <= visible.GetBottom(); ++row) {
        for (int column = visible.GetLeft(); column <= visible.GetRight(); ++column) {
            const int cell = row * mColumns + column;
            if (cell >= CellCount())
                break;
            const wxRect rect = CellRect(cell);
            // The selected cell gets its thicker outline after the loop instead, where no
            // neighbour can paint over it.
            if (cell != mSelection)
                dc.DrawRectangle(rect.Inflate(1, 1));
            if (const wxBitmap thumbnail = CellThumbnail(cell); thumbnail.IsOk())
                dc.DrawBitmap(thumbnail,
                              rect.GetTopLeft() + rect.GetSize() / 2 - thumbnail.GetSize() / 2);
        }
    }
    if (HasSelection())
        DrawSelectionOutline(dc, CellRect(mSelection).Inflate(2));
}
