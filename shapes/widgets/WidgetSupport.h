#pragma once

#include <wx/dc.h>
#include <wx/window.h>

class ShapesColor;

inline constexpr long kWidgetStyle = wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE;
// The pixels of one scroll step, of which a notch of the mouse wheel takes several.
inline constexpr int kScrollUnit = 2;

// Makes a widget white, and lets it take whatever room its sizer has to spare.
void SetUpWidget(wxWindow* widget);

// Sends a command event from the widget, at once; it climbs to the parent windows.
void SendWidgetEvent(wxWindow* widget, wxEventType type, int value = 0);

// One step in the direction of an arrow key; (0, 0) for any other key.
wxPoint ArrowDirection(const wxKeyEvent& event);

wxColour DisplayColour(const ShapesColor& color);
void FillRectangle(wxDC& dc, const wxRect& rect, const wxColour& colour);
void DrawSelectionOutline(wxDC& dc, const wxRect& rect);
