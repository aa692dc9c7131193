#include "app/VantorelLog.h"

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/msgdlg.h>

#include <algorithm>

namespace {

// More would make the box taller than a screen; the last ones usually say the most.
constexpr size_t kMaxMessagesShown = 20;

// The frame of the document last in use, while it stands; else the workspace.
wxWindow* DialogParent()
{
    const wxDocManager* manager = wxDocManager::GetDocumentManager();
    const wxView* view = manager ? manager->GetCurrentView() : nullptr;
    wxWindow* frame = view ? view->GetFrame() : nullptr;
    if (frame && frame->IsShown() && !wxTheApp->IsScheduledForDestruction(frame))
        return frame;
    return wxTheApp->GetTopWindow(); // the workspace while it stands
}

} // namespace

VantorelLog::VantorelLog()
{
    Register();
}

void VantorelLog::DoShowSingleLogMessage(const wxString& message, const wxString& title, int style)
{
    mShowing = true;
    wxMessageBox(message, title, wxOK | style, DialogParent());
    mShowing = false;
}

// The framework's own dialog for several messages would take the workspace for its parent.
void VantorelLog::DoShowMultipleLogMessages(const wxArrayString& messages, const wxArrayInt&,
                                            const wxArrayLong&, const wxString& title, int style)
{
    const size_t first = messages.size() - std::min(messages.size(), kMaxMessagesShown);
    wxString text;
    if (first > 0)
        text << wxString::Format("(%zu earlier messages are left out.)\n", first);
    for (size_t i = first; i < messages.size(); ++i)
        text << messages[i] << (i + 1 < messages.size() ? "\n" : "");
    DoShowSingleLogMessage(text, title, style);
}

int VantorelLog::Enter(wxDialog*)
{
    if (!mShowing)
        Flush();
    return wxID_NONE;
}
