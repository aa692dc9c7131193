#include "shapes/widgets/WidgetSupport.h"

#include "shapes/model/ShapesColor.h"
#include "shapes/model/ShapesFrame.h"

#include <algorithm>

namespace {

constexpr int kMinimumSide = 40;

// The view start along one axis, in scroll units, that shows [start, end).
int StartShowing(int start, int end, int viewStart, int viewSize, int unit)
{
    if (unit == 0)
        return 0;
    const int earliest = (end - viewSize + unit - 1) / unit;
    return std::max(std::min(std::max(viewStart / unit, earliest), start / unit), 0);
}

} // namespace

void SetUpWidget(wxWindow* widget)
{
    widget->SetBackgroundColour(*wxWHITE);
    widget->SetMinSize({kMinimumSide, kMinimumSide});
}

void SendWidgetEvent(wxWindow* widget, wxEventType type, int value)
{
    wxCommandEvent event(type, widget->GetId());
    event.SetEventObject(widget);
    event.SetInt(value);
    widget->ProcessWindowEvent(event);
}

wxRect VisibleArea(const wxScrolledWindow* window)
{
    return {window->CalcUnscrolledPosition({0, 0}), window->GetClientSize()};
}

void ScrollIntoView(wxScrolledWindow* window, const wxRect& rect)
{
    const wxRect view = VisibleArea(window);
    wxPoint unit;
    window->GetScrollPixelsPerUnit(&unit.x, &unit.y);
    window->Scroll(StartShowing(rect.x, rect.x + rect.width, view.x, view.width, unit.x),
                   StartShowing(rect.y, rect.y + rect.height, view.y, view.height, unit.y));
}

wxPoint ArrowDirection(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    return {(key == WXK_RIGHT) - (key == WXK_LEFT), (key == WXK_DOWN) - (key == WXK_UP)};
}

wxColour DisplayColour(const ShapesColor& color)
{
    const auto [red, green, blue] = color.GetRgb();
    return {red, green, blue};
}

void FillRectangle(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(colour);
    dc.DrawRectangle(rect);
}

void DrawSelectionOutline(wxDC& dc, const wxRect& rect)
{
    dc.SetPen(wxPen(*wxBLACK, 3));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
}

wxImage Mirrored(wxImage image, const ShapesFrame& frame)
{
    if (image.IsOk() && frame.mXMirror)
        image = image.Mirror(true);
    if (image.IsOk() && frame.mYMirror)
        image = image.Mirror(false);
    return image;
}
