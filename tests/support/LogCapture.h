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

private:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override;

    wxLog* mPrevious;
    std::vector<std::string> mMessages;
};
