#include "app/VantorelMain.h"

#include <wx/msgdlg.h>

wxIMPLEMENT_CLASS(VantorelMain, wxDocParentFrame);

VantorelMain::VantorelMain(wxDocManager* manager, wxFrame* parent, int id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
    : wxDocParentFrame(manager, parent, id, title, pos, size, style)
{
    Bind(wxEVT_MENU, &VantorelMain::OnAbout, this, wxID_ABOUT);
}

void VantorelMain::OnAbout(wxCommandEvent&)
{
    wxMessageBox("Vantorel " VANTOREL_VERSION "\n\n"
                 "An editor for the shapes, sounds and physics files of Tolvaren 2, "
                 "Tolvaren Quenlith and Halcyne.",
                 "About Vantorel", wxOK | wxICON_INFORMATION, this);
}
