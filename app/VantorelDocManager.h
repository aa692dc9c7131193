#pragma once

#include <wx/docview.h>
#include <wx/eventfilter.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

// Offers every file in File > Open, and tells its kind from its name or else its first bytes.
//
// It also watches every dialog of the program. wxWidgets gives a dialog that has no parent of its
// own the active window for its parent, and the workspace when no window is active, as for a box
// shown just after another dialog has closed; once that closes, the window manager would leave
// the workspace over the documents. So when the last open dialog closes, the window that was in
// front when the first of them opened comes back in front. A file dialog answered with a name that
// is not valid UTF-8 (IsUtf8) says that such a file cannot be opened or saved, and stays open for
// another choice; a folder dialog says so once it has closed. A file dialog whose answer names no
// entry stays open without a word. One that is given no folder starts in the working folder, also
// where wxWidgets cannot spell that folder's name.
class VantorelDocManager : public wxDocManager, private wxModalDialogHook, private wxEventFilter {
public:
    VantorelDocManager();
    ~VantorelDocManager() override;

    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int count, wxString& path,
                                      long flags, bool save = false) override;
    wxDocTemplate* FindTemplateForPath(const wxString& path) override;

    // The frame that the user is in. While none is active, as while a dialog is open or once the
    // last has closed, the one that was in front when the first of them opened, while it stands.
    // Else the frame of the document in use, else the workspace.
    static wxWindow* WindowInFront();

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
    int FilterEvent(wxEvent& event) override;

    int mOpenDialogs = 0;
#ifdef __WXGTK__
    unsigned mResponseSignal = 0;
    unsigned long mResponseHook = 0;
#endif
    wxWeakRef<wxTopLevelWindow> mInFront;
};
