#pragma once

#include <wx/scrolwin.h>

// The base of the widgets that scroll over rows of cells.
class ScrolledWidget : public wxScrolledWindow {
protected:
    ScrolledWidget(wxWindow* parent, int id);

    // The part of the virtual area that the window shows.
    wxRect VisibleArea() const { return {CalcUnscrolledPosition({0, 0}), GetClientSize()}; }

    // Scrolls no farther than it takes to show the rectangle of the virtual area.
    void ScrollIntoView(const wxRect& rect);

private:
    // The framework would stretch it to the window and then round it up to whole scroll units,
    // which gives a window of odd size a scroll bar for one pixel.
    wxSize DoGetVirtualSize() const override { return m_virtualSize; }
};
