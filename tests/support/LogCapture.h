#pragma once

#include <wx/log.h>

#include <string>
#include <vector>

// Collects the errors and warnings that are logged while it lives.
class LogCapture : private wxLog {
public:
    LogCapture();
    ~LogCapture() override;

    // The messages since the last call.
    std::vector<std::string> Take();
    // Until the next call, messages go to the program's own log, which shows them on the screen.
    void StepAside(bool aside);

private:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override;

    wxLog* mPrevious;
    std::vector<std::string> mMessages;
};
