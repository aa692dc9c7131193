#pragma once

#include <wx/log.h>
#include <wx/modalhook.h>

// Shows what was logged in a message box over the window in front, so that the window manager
// raises that window with it rather than the workspace, which would then cover the document and
// any box of its own. Whatever is pending is shown before any other dialog
// opens, so that the reason for a failure comes before the box that reports it. A box of many
// messages shows as many of the last ones as fit on the screen.
class VantorelLog : public wxLogGui, private wxModalDialogHook {
public:
    VantorelLog();

protected:
    void DoShowSingleLogMessage(const wxString& message, const wxString& title, int style) override;
    void DoShowMultipleLogMessages(const wxArrayString& messages, const wxArrayInt& severities,
                                   const wxArrayLong& times, const wxString& title,
                                   int style) override;

private:
    void ShowBox(const wxString& text, const wxString& title, int style, wxWindow* parent);
    int Enter(wxDialog* dialog) override;

    bool mShowing = false;
};
