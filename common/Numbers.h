#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>

// A whole decimal number in the signed 32-bit range, with an optional sign. Blanks may lead;
// nothing may follow.
std::optional<std::int32_t> ParseInteger(const wxString& text);

// A finite real number under the same rules, with a full stop whatever the user's locale.
std::optional<double> ParseReal(const wxString& text);

// A real number with a full stop and exactly `decimals` digits after it.
wxString FormatReal(double value, int decimals);

// The nearest 16.16 fixed-point number (halves go up), if there is one.
std::optional<std::int32_t> RealToFixed(double value);

// Exact: RealToFixed gives the same bits back.
constexpr double FixedToReal(std::int32_t fixed)
{
    return fixed / 65536.0;
}
