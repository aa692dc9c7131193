/*
 * Feeds made-up mouse and key events straight to a widget's handlers and observes what gets
 * painted. The real pointer does not move, and the handlers have run by the time a call returns.
 * Painting comes later, so Repaint and ExpectColourAt wait for it.
 */
#include "tests/shapes/widgets/Input.h"

#include "tests/support/WindowTest.h"

#include <wx/eventfilter.h>

namespace {

wxMouseEvent MouseEvent(wxEventType type, const wxPoint& point)
{
    wxMouseEvent event(type);
    event.SetPosition(point);
    return event;
}

class PaintWatch : public wxEventFilter {
public:
    explicit PaintWatch(const wxWindow* widget) : mWidget(widget) { wxEvtHandler::AddFilter(this); }
    ~PaintWatch() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        // Once set, the flag stays set whatever events follow.
        mPainted |= event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == mWidget;
        // Lets the event go on to its usual handlers; the filter only watches.
        return Event_Skip;
    }

    const wxWindow* mWidget;
    bool mPainted = false;
};

} // namespace

void SendMouse(wxWindow* widget, wxEventType type, const wxPoint& point, bool shift)
{
    wxMouseEvent event = MouseEvent(type, point);
    event.SetShiftDown(shift);
    widget->HandleWindowEvent(event);
}

void ClickAt(wxWindow* widget, const wxPoint& point, bool shift)
{
    SendMouse(widget, wxEVT_LEFT_DOWN, point, shift);
    SendMouse(widget, wxEVT_LEFT_UP, point, shift);
}

void DragMouse(wxWindow* widget, const wxPoint& from, const wxPoint& to)
{
    SendMouse(widget, wxEVT_MOTION, from);
    SendMouse(widget, wxEVT_LEFT_DOWN, from);
    wxMouseEvent motion = MouseEvent(wxEVT_MOTION, to);
    // Without the button held, the widget would take this for plain hovering.
    motion.SetLeftDown(true);
    widget->HandleWindowEvent(motion);
    SendMouse(widget, wxEVT_LEFT_UP, to);
}

bool PressKey(wxWindow* widget, int key, int modifiers)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    return widget->HandleWindowEvent(event);
}

void Repaint(wxWindow* widget)
{
    // A hidden widget gets no paint event, so the wait below could not succeed.
    if (!widget->IsShownOnScreen())
        return;
    PaintWatch watch(widget);
    widget->Refresh();
    WaitUntil([&] { return watch.mPainted; });
}

void ExpectColourAt(wxWindow* widget, const wxPoint& point, const wxColour& colour)
{
    SCOPED_TRACE("expected " + colour.GetAsString().utf8_string());
    const TempFolder folder;
    // Reads one pixel off the screen as three bytes, so {10, 20, 30} must come back as 10, 20, 30.
    // The position is worked out anew on each try, in case the window moves.
    WaitUntil([&] {
        const wxPoint place = widget->ClientToScreen(point);
        return folder.Run(
                   wxString::Format("import -silent -window root -crop 1x1+%d+%d -depth 8 rgb:-",
                                    place.x, place.y)
                       .utf8_string()) == Bytes{colour.Red(), colour.Green(), colour.Blue()};
    });
}
