#pragma once

#include <wx/docview.h>

// What the three editors' views share: a frame of their own that fits the screen, nothing to print,
// and how they close.
class EditorView : public wxView {
public:
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    // The view stays the current one when its window loses the focus, for the workspace's menus.
    void Activate(bool activate) override;

protected:
    // Sets mFrame to a frame that is not yet shown, titled "Vantorel : <kind> : <path>" until the
    // file has loaded.
    void CreateFrame(const wxString& kind, const wxSize& size);

    // The largest client area that leaves the frame inside the work area of the screen.
    wxSize RoomOnScreen() const;
    // Gives the frame that client area, which fits RoomOnScreen(), as its least as well, and
    // centres it on the workspace, inside the work area.
    void FitFrame(const wxSize& clientSize);

    wxDocChildFrame* mFrame = nullptr;
};
