#pragma once

#include <wx/docview.h>

// What the three editors' views share: a frame of their own, nothing to print, and how they close.
class EditorView : public wxView {
public:
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;

protected:
    // Sets mFrame to a frame that is not yet shown, titled "Vantorel : <kind> : <path>" until the
    // file has loaded.
    void CreateFrame(const wxString& kind, const wxSize& size);

    wxDocChildFrame* mFrame = nullptr;
};
