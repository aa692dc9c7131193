/*
 * Turns text into numbers and back without regard to the locale, and reals into fixed-point
 * values, with an empty optional for whatever does not fit.
 */
#include "common/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

template <typename Number>
std::optional<Number> Parse(const wxString& text)
{
    // Trim changes the string in place, hence the copy.
    const std::string bytes = wxString(text).Trim(false).utf8_string();
    std::string_view digits = bytes;
    // from_chars knows only the minus sign.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);

    Number number{};
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // Both checks are needed: "12x" parses as 12 but stops before the end.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<std::int32_t> ParseInteger(const wxString& text)
{
    return Parse<std::int32_t>(text);
}

std::optional<double> ParseReal(const wxString& text)
{
    const auto number = Parse<double>(text);
    // from_chars also takes "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

wxString FormatReal(double value, int decimals)
{
    return wxString::FromCDouble(value, decimals);
}

std::optional<std::int32_t> RealToFixed(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // 1.5 gives 98304. 32768 gives 2147483648, one too many, while -32768 just fits; NaN fails
    // both comparisons.
    const double fixed = std::floor(value * 65536.0 + 0.5);
    if (fixed >= Limits::min() && fixed <= Limits::max())
        return static_cast<std::int32_t>(fixed);
    return std::nullopt;
}
