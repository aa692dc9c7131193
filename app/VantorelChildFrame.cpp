#include "app/VantorelChildFrame.h"

// The framework offers a frame's events to whichever view is current. But the mouse wheel edits a
// control without activating its window, and all editors number their controls from 0, so such an
// edit would land in another document.
bool VantorelChildFrame::TryBefore(wxEvent& event)
{
    if (!GetView())
        event.StopPropagation(); // closing: the main frame would pass it to some other view
    else if (event.IsCommandEvent() && event.GetEventType() != wxEVT_UPDATE_UI)
        GetView()->Activate(true);
    return wxDocChildFrame::TryBefore(event);
}
