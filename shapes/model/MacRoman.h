#pragma once

#include <wx/string.h>

#include <cstdint>
#include <span>
#include <vector>

// One character per byte and back: encoding undoes decoding, and gives "?" for any character that
// the set lacks.
wxString DecodeMacRoman(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeMacRoman(const wxString& text);
