/*
 * Holds a picture of the current bitmap and draws the part of it that a paint needs. Every setter
 * ends in Render, which rebuilds the picture, lets the subclass orient it and resets the scroll
 * area. Without a bitmap, its pixels or a colour table there is no picture, and DrawPicture does
 * nothing. Panning and the wheel compute a new view start in pixels, which equal scroll units
 * because the scroll rate is one.
 */
#include "shapes/widgets/PictureView.h"

#include "shapes/model/ShapesBitmap.h"
#include "shapes/widgets/WidgetSupport.h"

#include <wx/log.h>

#include <algorithm>

PictureView::PictureView(wxWindow* parent, int id, const char* noPixelsMessage)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, kWidgetStyle),
      mNoPixelsMessage(noPixelsMessage)
{
    SetUpWidget(this);
    SetScrollRate(1, 1);
}

void PictureView::SetBitmap(ShapesBitmap* bitmap)
{
    if (bitmap && !bitmap->HasPixels())
        wxLogError("%s", mNoPixelsMessage);
    // A bitmap without pixels is reported but still kept, and its size still sets the scroll area.
    mBitmap = bitmap;
    Render();
}

void PictureView::SetColorTable(const ShapesColorTable* table)
{
    mColorTable = table;
    Render();
}

void PictureView::SetTranspPixelsDisplay(bool white)
{
    mWhiteTransparency = white;
    Render();
}

void PictureView::Render()
{
    mPicture.reset();
    if (mBitmap && mBitmap->HasPixels() && mColorTable) {
        mPicture.emplace(*mBitmap, mColorTable, mWhiteTransparency);
        Orient(*mPicture);
    }
    // The framework itself keeps the virtual area at least as large as the window.
    SetVirtualSize(CanScroll() ? BitmapSize() : wxSize(0, 0));
    Refresh();
}

wxSize PictureView::BitmapSize() const
{
    return mBitmap ? wxSize(mBitmap->Width(), mBitmap->Height()) : wxSize(0, 0);
}

wxPoint PictureView::CentredCorner() const
{
    return wxPoint(0, 0) + GetVirtualSize() / 2 - BitmapSize() / 2;
}

void PictureView::DrawPicture(wxDC& dc, const wxPoint& corner) const
{
    if (!mPicture)
        return;
    wxRect area = GetUpdateClientRect();
    area.SetPosition(CalcUnscrolledPosition(area.GetPosition()));
    // With the corner at (200, 200), a 100 by 100 picture and an update of 50 by 50 at (180, 210),
    // this leaves 30 by 50 at (200, 210), taken from (0, 10) in the picture.
    area.Intersect({corner, mPicture->GetSize()});
    if (!area.IsEmpty())
        dc.DrawBitmap(mPicture->Render({area.GetPosition() - corner, area.GetSize()}),
                      area.GetPosition());
}

void PictureView::Pan(wxMouseEvent& event)
{
    if (event.ButtonDown()) {
        // Pressing at 50 with the view at 100 anchors 150; moving to 30 then scrolls to 120.
        mPanAnchor = CalcUnscrolledPosition(event.GetPosition());
    } else if (event.ButtonUp()) {
        mPanAnchor.reset();
    } else if (event.Dragging() && mPanAnchor) {
        // To Scroll, -1 would mean "stay".
        const wxPoint start = *mPanAnchor - event.GetPosition();
        Scroll(std::max(start.x, 0), std::max(start.y, 0));
    }
}

// The view scrolls by single pixels, so that a pan follows the pointer exactly; a notch of the
// wheel goes as far as in the other views.
void PictureView::ScrollByWheel(wxMouseEvent& wheel)
{
    mWheelRotation += wheel.GetWheelRotation();
    const int notches = mWheelRotation / wheel.GetWheelDelta();
    // With a delta of 120, three turns of 50 make one notch and leave 30 for the next event.
    mWheelRotation -= notches * wheel.GetWheelDelta();
    const wxPoint start = GetViewStart();
    if (wheel.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL)
        Scroll(wxDefaultCoord,
               std::max(start.y - notches * wheel.GetLinesPerAction() * kScrollUnit, 0));
    else
        Scroll(std::max(start.x + notches * wheel.GetColumnsPerAction() * kScrollUnit, 0),
               wxDefaultCoord);
}
