#pragma once

#include <wx/window.h>

// Mouse and key events for the custom widgets, in window coordinates.

void SendMouse(wxWindow* widget, wxEventType type, const wxPoint& point, bool shift = false);
void ClickAt(wxWindow* widget, const wxPoint& point, bool shift = false);
void DragMouse(wxWindow* widget, const wxPoint& from, const wxPoint& to);
// False if the widget passed the key on.
bool PressKey(wxWindow* widget, int key, int modifiers = wxMOD_NONE);

// Has the window painted, if it is on the screen, and waits for that.
void Repaint(wxWindow* widget);
// The colour that the screen shows there comes to be this one.
void ExpectColourAt(wxWindow* widget, const wxPoint& point, const wxColour& colour);
