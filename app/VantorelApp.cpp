#include "app/VantorelApp.h"

#include "app/Editors.h"
#include "app/Menus.h"
#include "app/VantorelChildFrame.h"
#include "app/VantorelDocManager.h"
#include "app/VantorelLog.h"
#include "app/VantorelMain.h"
#include "common/Files.h"

#include <wx/image.h>
#include <wx/menu.h>

namespace {

VantorelMain* frame = nullptr;

wxMenuBar* CreateMenuBar()
{
    auto* bar = new wxMenuBar;
    CreateFileMenu(bar);
    CreateEditMenu(bar);
    CreateHelpMenu(bar);
    return bar;
}

} // namespace

VantorelMain* GetMainFrame()
{
    return frame;
}

bool VantorelApp::OnInit()
{
#ifdef __WXGTK__
    // In place of the one that wxGTK sets up, which reads a name that is not UTF-8 into characters
    // that other names are made of, and so spells some names as others.
    wxConvFileName = &FileNameConversion();
#endif
    if (!wxApp::OnInit())
        return false;
    wxInitAllImageHandlers();
    delete wxLog::SetActiveTarget(new VantorelLog);

    mDocManager = std::make_unique<VantorelDocManager>();
    RegisterEditors(mDocManager.get());

    frame = new VantorelMain(mDocManager.get(), nullptr, wxID_ANY, "Vantorel Workspace",
                             wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    frame->SetMenuBar(CreateMenuBar());
    // Changes no size, but keeps wxGTK from putting off the first window to ask about its borders,
    // which loses its position.
    frame->SetClientSize(frame->GetClientSize());
    frame->Centre(wxBOTH);
    frame->Show();
    SetTopWindow(frame);
    return true;
}

int VantorelApp::OnExit()
{
    mDocManager.reset();
    return 0;
}

wxDocChildFrame* VantorelApp::CreateChildFrame(wxDocument* doc, wxView* view, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long style)
{
    auto* child = new VantorelChildFrame(doc, view, frame, wxID_ANY, title, pos, size, style);
    child->SetMenuBar(CreateMenuBar());
    child->Centre(wxBOTH);
    return child;
}
