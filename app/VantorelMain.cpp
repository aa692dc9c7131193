#include "app/VantorelMain.h"

#include <wx/msgdlg.h>

wxIMPLEMENT_CLASS(VantorelMain, wxDocParentFrame);

VantorelMain::VantorelMain(wxDocManager* manager, wxFrame* parent, int id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
    : wxDocParentFrame(manager, parent, id, title, pos, size, style)
{
    Bind(wxEVT_MENU, &VantorelMain::OnAbout, this, wxID_ABOUT);
}

// The framework offers the current view whatever climbs up to here. Only commands are meant for it:
// the page number of a print preview would pass for an edit of the view's control with that number.
bool VantorelMain::TryBefore(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    return (type == wxEVT_MENU || type == wxEVT_UPDATE_UI) && wxDocParentFrame::TryBefore(event);
}

void VantorelMain::OnAbout(wxCommandEvent&)
{
    wxMessageBox("Vantorel " VANTOREL_VERSION "\n\n"
                 "An editor for the shapes, sounds and physics files of Tolvaren 2, "
                 "Tolvaren Quenlith and Halcyne.",
                 "About Vantorel", wxOK | wxICON_INFORMATION, this);
}
