/*
 * Attaches a count to a log record under a key and reads it back by the same key.
 */
#include "common/LeftOutMessages.h"

namespace {

constexpr char kLeftOutKey[] = "vantorel.left_out";

} // namespace

void LogLeftOut(wxLogLevel level, std::size_t count, const wxString& text)
{
    if (!wxLog::IsLevelEnabled(level, wxLOG_COMPONENT)) // as the logging macros ask
        return;
    // The text is passed as an argument, so percent signs in it stay plain characters.
    wxLogger(level, __FILE__, __LINE__, __func__, wxLOG_COMPONENT)
        .Store(kLeftOutKey, count)
        .Log("%s", text);
}

std::size_t LeftOutIn(const wxLogRecordInfo& info)
{
    wxUIntPtr count = 0;
    return info.GetNumValue(kLeftOutKey, &count) ? count : 0;
}
