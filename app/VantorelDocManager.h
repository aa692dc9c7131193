#pragma once

#include <wx/docview.h>
#include <wx/modalhook.h>

// Offers every file in File > Open, and tells its kind from its name or else its first bytes.
//
// It also watches every dialog of the program. A dialog that has no parent of its own goes to
// the workspace, and once it closes the window manager would leave the workspace over the
// documents: so the document in use comes back in front. When a file dialog is answered with a
// name that is not valid UTF-8, the user is told that such a file cannot be opened or saved.
class VantorelDocManager : public wxDocManager, private wxModalDialogHook {
public:
    VantorelDocManager();

    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int count, wxString& path,
                                      long flags, bool save = false) override;
    wxDocTemplate* FindTemplateForPath(const wxString& path) override;

    // The frame of the document last in use, while it stands; null if there is none.
    static wxWindow* FrameInUse();

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

    int mOpenDialogs = 0;
};
