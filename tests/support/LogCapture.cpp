/*
 * Makes itself wxWidgets' active log target and puts the one before it back when destroyed.
 */
#include "tests/support/LogCapture.h"

#include <utility>

LogCapture::LogCapture() : mPrevious(SetActiveTarget(this)) {}

LogCapture::~LogCapture()
{
    SetActiveTarget(mPrevious);
}

std::vector<std::string> LogCapture::Take()
{
    return std::exchange(mMessages, {});
}

void LogCapture::StepAside(bool aside)
{
    SetActiveTarget(aside ? mPrevious : this);
}

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&)
{
    // Lower levels are graver: errors and warnings pass, plain messages don't.
    if (level <= wxLOG_Warning)
        mMessages.push_back(message.utf8_string());
}
