/*
 * Converts text both ways through one table of 256 characters, built on first use and shared, so
 * that the two directions cannot disagree.
 */
#include "shapes/model/MacRoman.h"

#include <wx/strconv.h>

#include <algorithm>
#include <array>

namespace {

const std::array<wchar_t, 256>& Characters()
{
    static const auto characters = [] {
        // By name: given wxFONTENCODING_MACROMAN, the converter silently acts as Latin-1.
        const wxCSConv converter("MACINTOSH");
        std::array<wchar_t, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            const char byte = static_cast<char>(i);
            const wxString decoded(&byte, converter, 1);
            // A byte below 0x80, or one that does not decode to exactly one character, stands for
            // the character of its own value, so the table has no gaps.
            table[i] = i >= 0x80 && decoded.length() == 1 ? wchar_t(decoded[0]) : wchar_t(i);
        }
        return table;
    }();
    return characters;
}

} // namespace

wxString DecodeMacRoman(std::span<const std::uint8_t> bytes)
{
    wxString text;
    for (const std::uint8_t byte : bytes)
        text += Characters()[byte];
    return text;
}

std::vector<std::uint8_t> EncodeMacRoman(const wxString& text)
{
    const auto& characters = Characters();
    std::vector<std::uint8_t> bytes;
    for (const wchar_t character : text) {
        // The character's position in the table is its byte.
        const auto found = std::find(characters.begin(), characters.end(), character);
        bytes.push_back(found != characters.end() ? found - characters.begin() : '?');
    }
    return bytes;
}
