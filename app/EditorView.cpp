#include "app/EditorView.h"

#include "app/VantorelApp.h"

void EditorView::CreateFrame(const wxString& kind, const wxSize& size)
{
    const wxString title = "Vantorel : " + kind + " : " + GetDocument()->GetFilename();
    mFrame = wxGetApp().CreateChildFrame(GetDocument(), this, title, wxDefaultPosition, size,
                                         wxDEFAULT_FRAME_STYLE);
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
