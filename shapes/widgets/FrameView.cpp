/*
 * Draws a frame's bitmap with cross-hairs at its origin and keypoint, and writes a dragged one
 * back into the frame. Corner places the bitmap in the virtual area, and Place adds a marker's
 * coordinates to it; painting, hit testing and dragging build on these two. Motion without a
 * button records the marker within reach, a press takes hold of it, and a press away from both
 * pans the view instead.
 */
#include "shapes/widgets/FrameView.h"

#include "shapes/model/ShapesFrame.h"
#include "shapes/widgets/WidgetSupport.h"

#include <wx/dcclient.h>

#include <cmath>

wxDEFINE_EVENT(wxEVT_FRAMEVIEW_DRAG, wxCommandEvent);

namespace {

constexpr double kGrabRadius = 5;
constexpr int kLabelGap = 2;

} // namespace

struct FrameView::Marker {
    const char* label;
    std::uint8_t red, green, blue;
    std::int16_t ShapesFrame::*x;
    std::int16_t ShapesFrame::*y;

    wxColour Colour() const { return {red, green, blue}; }
};

// Where both are within reach, the first is taken.
const FrameView::Marker FrameView::kMarkers[] = {
    {"Origin", 0, 128, 128, &ShapesFrame::mOriginX, &ShapesFrame::mOriginY},
    {"Keypoint", 128, 0, 128, &ShapesFrame::mKeypointX, &ShapesFrame::mKeypointY},
};

FrameView::FrameView(wxWindow* parent, int id)
    : PictureView(parent, id, "[FrameView] Added a bitmap with NULL pixels")
{
    // Scrolling then repaints the whole window instead of shifting the pixels already on it.
    EnableScrolling(false, false);
    Bind(wxEVT_PAINT, &FrameView::OnPaint, this);
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION})
        Bind(type, &FrameView::OnDrag, this);
}

void FrameView::SetFrame(ShapesFrame* frame)
{
    mFrame = frame;
    Render();
}

void FrameView::SetCenterOrigin(bool center)
{
    mCenterOrigin = center;
    Render();
}

void FrameView::Orient(BitmapPicture& picture) const
{
    if (mFrame)
        picture.MirrorAs(*mFrame);
}

wxPoint FrameView::Corner() const
{
    // Needs a frame when the origin is centred, so callers check mFrame first. In an area of 400
    // by 300, an origin at (30, 50) puts the corner at (170, 100) and the origin itself at (200,
    // 150).
    return mCenterOrigin ? GetVirtualSize() / 2 - wxPoint(mFrame->mOriginX, mFrame->mOriginY)
                         : CentredCorner();
}

wxPoint FrameView::Place(const Marker& marker) const
{
    return Corner() + wxPoint(mFrame->*marker.x, mFrame->*marker.y);
}

void FrameView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DoPrepareDC(dc);
    if (!mFrame || !mColorTable)
        return;
    if (mBitmap) {
        DrawPicture(dc, Corner());
        DrawMarkers(dc);
    } else {
        dc.SetTextForeground(*wxRED);
        dc.DrawLabel("No associated bitmap", wxRect(GetVirtualSize()), wxALIGN_CENTER);
    }
}

void FrameView::DrawMarkers(wxDC& dc) const
{
    const wxSize area = GetVirtualSize();
    for (const Marker& marker : kMarkers) {
        // Not wxDC::CrossHair, which stops short once the window has scrolled.
        const wxPoint place = Place(marker);
        dc.SetPen(marker.Colour());
        dc.DrawLine(0, place.y, area.x, place.y);
        dc.DrawLine(place.x, 0, place.x, area.y);
        dc.DrawEllipse(place.x - 2, place.y - 2, 4, 4);
    }
    dc.SetFont(*wxSMALL_FONT);
    // A second pass keeps the labels on top of both cross-hairs.
    for (const Marker& marker : kMarkers) {
        const int y = Place(marker).y;
        const wxSize extent = dc.GetTextExtent(marker.label);
        // A 12-pixel label for a line at y 5 would start at -9, so it goes below the line, at 7.
        const int above = y - extent.y - kLabelGap;
        dc.SetTextForeground(marker.Colour());
        dc.DrawText(marker.label, area.x - kLabelGap - extent.x,
                    above >= 0 ? above : y + kLabelGap);
    }
}

void FrameView::OnDrag(wxMouseEvent& event)
{
    if (!mFrame || !mBitmap || mCenterOrigin)
        return;
    const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
    // A release lets go of the marker first, so Pan below receives it too and drops any anchor.
    if (event.ButtonDown())
        mDragging = mNear;
    else if (event.ButtonUp())
        mDragging = nullptr;
    else if (!event.Dragging())
        Hover(point);

    if (!mDragging) {
        Pan(event);
    } else if (event.Dragging()) {
        // Relative to the bitmap's corner, so a point left of or above the bitmap is negative.
        const wxPoint inBitmap = point - Corner();
        mFrame->*mDragging->x = inBitmap.x;
        mFrame->*mDragging->y = inBitmap.y;
        SendWidgetEvent(this, wxEVT_FRAMEVIEW_DRAG);
        Refresh();
    }
}

void FrameView::Hover(const wxPoint& point)
{
    mNear = nullptr;
    for (const Marker& marker : kMarkers) {
        const wxPoint offset = point - Place(marker);
        // An offset of (3, 3) is within reach; one of (3, 4) is exactly 5 away and is not.
        if (!mNear && std::hypot(offset.x, offset.y) < kGrabRadius)
            mNear = &marker;
    }
    SetCursor(wxCursor(mNear ? wxCURSOR_CROSS : wxCURSOR_ARROW));
}
