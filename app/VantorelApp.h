#pragma once

#include <wx/app.h>
#include <wx/docview.h>

#include <memory>

class VantorelMain;

// Starts the workspace, and gives each editor's view its window.
class VantorelApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

    // A frame with the File, Edit and Help menus, centred on the main frame and not yet shown.
    wxDocChildFrame* CreateChildFrame(wxDocument* doc, wxView* view, const wxString& title,
                                      const wxPoint& pos, const wxSize& size, long style);

private:
    std::unique_ptr<wxDocManager> mDocManager;
};

wxDECLARE_APP(VantorelApp);

VantorelMain* GetMainFrame();
