/*
 * Shows one bitmap centred in its window, leaving rendering, panning and wheel scrolling to the
 * base class.
 */
#include "shapes/widgets/BitmapView.h"

#include <wx/dcclient.h>

BitmapView::BitmapView(wxWindow* parent)
    : PictureView(parent, wxID_ANY, "[BitmapView] Addes a bitmap with NULL pixels")
{
    Bind(wxEVT_PAINT, &BitmapView::OnPaint, this);
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION})
        Bind(type, &BitmapView::Pan, this);
    Bind(wxEVT_MOUSEWHEEL, &BitmapView::ScrollByWheel, this);
}

void BitmapView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // Moves the origin by the scroll offset, which CentredCorner leaves out.
    DoPrepareDC(dc);
    DrawPicture(dc, CentredCorner());
}
