/*
 * Works out the smallest scroll, axis by axis, that brings a rectangle into view.
 */
#include "shapes/widgets/ScrolledWidget.h"

#include "shapes/widgets/WidgetSupport.h"

#include <algorithm>

namespace {

// The view start along one axis, in scroll units, that shows [start, end).
int StartShowing(int start, int end, int viewStart, int viewSize, int unit)
{
    if (unit == 0)
        return 0;
    // Rounded up, or the end would be cut off: end 165, view 100 and unit 10 give 7.
    const int earliest = (end - viewSize + unit - 1) / unit;
    // When the rectangle is larger than the view, its start wins over its end.
    return std::max(std::min(std::max(viewStart / unit, earliest), start / unit), 0);
}

} // namespace

ScrolledWidget::ScrolledWidget(wxWindow* parent, int id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, kWidgetStyle)
{
    SetUpWidget(this);
    SetVirtualSize(0, 0);
}

void ScrolledWidget::ScrollIntoView(const wxRect& rect)
{
    const wxRect view = VisibleArea();
    wxPoint unit;
    GetScrollPixelsPerUnit(&unit.x, &unit.y);
    Scroll(StartShowing(rect.x, rect.x + rect.width, view.x, view.width, unit.x),
           StartShowing(rect.y, rect.y + rect.height, view.y, view.height, unit.y));
}
