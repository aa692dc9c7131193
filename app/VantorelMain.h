#pragma once

#include <wx/docview.h>

// The workspace: an empty window under its menus, and the parent of every document's frame.
class VantorelMain : public wxDocParentFrame {
public:
    VantorelMain(wxDocManager* manager, wxFrame* parent, int id, const wxString& title,
                 const wxPoint& pos, const wxSize& size, long style);

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void OnAbout(wxCommandEvent& event);

    wxDECLARE_CLASS(VantorelMain);
};
