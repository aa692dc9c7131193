#include "app/EditorView.h"

#include "app/VantorelApp.h"
#include "app/VantorelMain.h"

#include <wx/display.h>

#include <algorithm>

namespace {

// What the window manager puts around a frame of ours, menu bar included. wxGTK guesses this for a
// frame that is not yet on the screen from the frames before it, and a print preview can leave that
// guess short by all the borders. But the workspace was framed before any document opened, and the
// window manager frames ours alike, unless the workspace is maximised.
wxSize BordersOf(const wxFrame* frame)
{
    wxSize borders = frame->GetSize() - frame->GetClientSize();
    const wxFrame* workspace = GetMainFrame();
    if (workspace != frame && workspace->IsShown() && !workspace->IsMaximized() &&
        !workspace->IsFullScreen())
        borders.IncTo(workspace->GetSize() - workspace->GetClientSize());
    return borders;
}

wxRect WorkArea()
{
    return wxDisplay(GetMainFrame()).GetClientArea();
}

} // namespace

void EditorView::CreateFrame(const wxString& kind, const wxSize& size)
{
    const wxString title = "Vantorel : " + kind + " : " + GetDocument()->GetFilename();
    mFrame = wxGetApp().CreateChildFrame(GetDocument(), this, title, wxDefaultPosition, size,
                                         wxDEFAULT_FRAME_STYLE);
}

wxSize EditorView::RoomOnScreen() const
{
    return WorkArea().GetSize() - BordersOf(mFrame);
}

// Centred as wxWidgets would, but with the whole frame's size, which wxWidgets may not know yet.
void EditorView::FitFrame(const wxSize& clientSize)
{
    mFrame->SetMinClientSize(clientSize);
    mFrame->SetClientSize(clientSize);
    const wxRect area = WorkArea();
    wxRect frame = wxRect(clientSize + BordersOf(mFrame)).CentreIn(GetMainFrame()->GetScreenRect());
    frame.x = std::max(area.x, std::min(frame.x, area.GetRight() + 1 - frame.width));
    frame.y = std::max(area.y, std::min(frame.y, area.GetBottom() + 1 - frame.height));
    mFrame->Move(frame.GetPosition());
}

void EditorView::Activate(bool activate)
{
    if (activate)
        wxView::Activate(true);
}

bool EditorView::OnClose(bool deleteWindow)
{
    if (!GetDocument()->Close())
        return false;
    wxView::Activate(false);

    // The command to close may be running inside the frame, so it is destroyed later, not deleted.
    if (deleteWindow && mFrame) {
        mFrame->SetView(nullptr);
        SetDocChildFrame(nullptr);
        mFrame->Destroy();
        mFrame = nullptr;
    }
    return true;
}
