/*
 * Arranges cells in as many columns as the width allows, and turns keys into selection moves or
 * delete requests. UpdateVirtualSize settles the thumbnail size first and derives columns, rows
 * and scrolled height from it; painting and key handling rely on those stored numbers.
 */
#include "shapes/widgets/ThumbnailGrid.h"

#include "shapes/widgets/WidgetSupport.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace {

// Best fit does not go below this for the sake of tiny bitmaps.
constexpr int kSmallestUsefulSize = 10;

} // namespace

ThumbnailGrid::ThumbnailGrid(wxWindow* parent, int id, wxEventType selectionEvent,
                             wxEventType deleteEvent)
    : ThumbnailWindow(parent, id, selectionEvent), mDeleteEvent(deleteEvent)
{
    SetScrollRate(0, kScrollUnit);
    Bind(wxEVT_PAINT, &ThumbnailGrid::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &ThumbnailGrid::OnKeyDown, this);
}

void ThumbnailGrid::UpdateVirtualSize()
{
    if (CellCount() == 0) {
        SetVirtualSize(0, 0);
        return;
    }
    // In best fit nothing scrolls. The rate is set before BestFit measures the client area,
    // because a scrollbar would take some of its width.
    SetScrollRate(0, mAutoSize ? 0 : kScrollUnit);
    if (mAutoSize)
        UseThumbnailSize(BestFit());
    const wxSize grid = GridFor(mThumbnailSize);
    mColumns = grid.x;
    mRows = grid.y;
    SetVirtualSize(GetClientSize().x, mMargin + mRows * Step());
}

// Columns and rows.
wxSize ThumbnailGrid::GridFor(int thumbnailSize) const
{
    // At least one column, or the row count would divide by zero. A width of 300 and a size of 64
    // give (300 - 7) / 71 = 4 columns, and 10 cells then take (10 + 3) / 4 = 3 rows.
    const int columns = std::max((GetClientSize().x - mMargin) / (thumbnailSize + mMargin), 1);
    return {columns, (CellCount() + columns - 1) / columns};
}

int ThumbnailGrid::BestFit() const
{
    int largest = kSmallestUsefulSize;
    for (int cell = 0; cell < CellCount(); ++cell)
        largest = std::max(largest, LongerSide(CellBitmapIndex(cell)));

    const wxSize room = GetClientSize();
    const auto fits = [&](int size) {
        return GridFor(size).y * (size + mMargin) + mMargin <= room.y &&
               size + 2 * mMargin <= room.x;
    };
    // Sizes are tried one by one from mMargin upwards until one does not fit. If even the first
    // fails, mMargin - 1 remains, so Step() stays positive.
    int size = mMargin - 1;
    while (size < largest && fits(size + 1))
        ++size;
    return size;
}

void ThumbnailGrid::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DoPrepareDC(dc);
    DrawCells(dc);
}

void ThumbnailGrid::OnKeyDown(wxKeyEvent& event)
{
    if (const wxPoint direction = ArrowDirection(event); direction != wxPoint(0, 0))
        MoveSelection(direction);
    else if (event.GetKeyCode() != WXK_DELETE)
        event.Skip();
    else if (HasSelection())
        SendWidgetEvent(this, mDeleteEvent, mSelection);
}
