#pragma once

#include <wx/log.h>
#include <wx/modalhook.h>

#include <cstddef>

// Shows what was logged in a message box over the window in front, so that the window manager
// raises that window with it rather than the workspace, which would then cover the document and
// any box of its own. Whatever is pending is shown before any other dialog
// opens, so that the reason for a failure comes before the box that reports it. A box of many
// messages shows as many of the last ones as fit on the screen, and says how many it leaves out,
// counting those that a reader did not log (LogLeftOut).
class VantorelLog : public wxLogGui, private wxModalDialogHook {
public:
    VantorelLog();

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message,
                     const wxLogRecordInfo& info) override;
    void DoShowSingleLogMessage(const wxString& message, const wxString& title, int style) override;
    void DoShowMultipleLogMessages(const wxArrayString& messages, const wxArrayInt& severities,
                                   const wxArrayLong& times, const wxString& title,
                                   int style) override;

private:
    void ShowBox(const wxString& text, const wxString& title, int style, wxWindow* parent);
    int Enter(wxDialog* dialog) override;

    bool mShowing = false;
    std::size_t mLeftOut = 0; // of those logged since the last box, the messages not recorded
};
