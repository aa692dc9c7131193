/*
 * Paints the sequence grid in layers: first the cells, then the arrows and frame index over the
 * cell under the pointer, then the angle labels at the left edge. Cells and labels take their
 * places from the layout that ThumbnailWindow keeps, so it has to be up to date before painting.
 */
#include "shapes/widgets/SequenceView.h"
#include "shapes/widgets/WidgetSupport.h"

#include <wx/dcbuffer.h>
#include <wx/utils.h>

void SequenceView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (CellCount() == 0)
        return;

    // From here on drawing uses virtual coordinates, so the pointer has to be unscrolled as well
    // before CellAt can compare it with the cells.
    DoPrepareDC(dc);
    dc.SetFont(*wxSMALL_FONT);
    DrawCells(dc);
    if (const int hovered = CellAt(CalcUnscrolledPosition(ScreenToClient(wxGetMousePosition())));
        hovered >= 0)
        DrawHoverOverlay(dc, hovered);
    if (HasViewLabels())
        DrawViewLabels(dc);
}

void SequenceView::DrawHoverOverlay(wxDC& dc, int cell) const
{
    const wxRect glyph(mLeftArrow.GetSize());
    dc.DrawBitmap(mLeftArrow, glyph.CentreIn(GetPrevArrowButtonRect(cell)).GetTopLeft());
    dc.DrawBitmap(mRightArrow, glyph.CentreIn(GetNextArrowButtonRect(cell)).GetTopLeft());

    const wxString text = wxString::Format("%d", (*mFrameIndexes)[cell]);
    const wxSize extent = dc.GetTextExtent(text);
    const wxPoint place = CellRect(cell).GetTopLeft() +
                          wxPoint((mThumbnailSize - extent.x) / 2, mThumbnailSize - 2 - extent.y);
    dc.SetTextForeground(*wxWHITE);
    // Four white copies, each a pixel off, outline the black digits and keep them legible on a
    // dark thumbnail.
    for (const wxPoint& halo : {wxPoint(-1, 0), wxPoint(1, 0), wxPoint(0, -1), wxPoint(0, 1)})
        dc.DrawText(text, place + halo);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, place);
}

void SequenceView::DrawViewLabels(wxDC& dc) const
{
    dc.SetPen(ThumbnailPen());
    dc.SetBrush(ThumbnailPen().GetColour());
    dc.SetTextForeground(*wxBLACK);
    const wxRect visible = VisibleCells();
    for (int view = visible.GetTop(); view <= visible.GetBottom(); ++view) {
        const wxRect box(mMargin, mMargin + view * Step(), mLabelWidth, mThumbnailSize);
        // The rows divide a full circle evenly, in whole degrees: with 8 rows, view 3 gets 3 * 360
        // / 8 = 135.
        const wxString text = wxString::Format(L"%d\u00B0", view * 360 / mRows);
        const wxSize extent = dc.GetTextExtent(text);
        dc.DrawRectangle(box.Inflate(1, 1));
        dc.DrawText(text, box.x + box.width - extent.x, box.y + box.height / 2 - extent.y / 2);
    }
}
