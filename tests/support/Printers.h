#pragma once

#include <wx/string.h>

#include <ostream>

// Without this a failed expectation shows a wxString as a list of numbers.
inline void PrintTo(const wxString& text, std::ostream* stream)
{
    *stream << '"' << text.utf8_string() << '"';
}
