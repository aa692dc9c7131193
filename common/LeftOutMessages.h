#pragma once

#include <wx/log.h>

#include <cstddef>

// A reader that stops logging a kind of message after so many still counts the rest, and logs the
// count as one record that stands for them. A log that shows messages in a box counts them among
// those it leaves out; any other log shows the record's text.
void LogLeftOut(wxLogLevel level, std::size_t count, const wxString& text);

// How many messages the record stands for; 0 for an ordinary message.
std::size_t LeftOutIn(const wxLogRecordInfo& info);
