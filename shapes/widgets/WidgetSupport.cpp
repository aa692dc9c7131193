/*
 * Small helpers that the widgets share for set-up, events, arrow keys and drawing. The two drawing
 * helpers leave their own pen and brush in the device context, so a caller that goes on drawing
 * has to set its own again.
 */
#include "shapes/widgets/WidgetSupport.h"

#include "shapes/model/ShapesColor.h"

namespace {

constexpr int kMinimumSide = 40;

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

wxPoint ArrowDirection(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Each comparison counts as 0 or 1, so the left arrow gives 0 - 1 = -1 across and 0 down.
    return {(key == WXK_RIGHT) - (key == WXK_LEFT), (key == WXK_DOWN) - (key == WXK_UP)};
}

wxColour DisplayColour(const ShapesColor& color)
{
    const auto [red, green, blue] = color.GetRgb();
    return {red, green, blue};
}

void FillRectangle(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    // Without a pen no border is drawn, and the brush alone colours the rectangle.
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
