#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

class GenericEndianBuffer;

// Replaces the clipboard's content by the buffer's bytes under a format name of our own. Does
// nothing if the clipboard cannot be opened.
void CopyToClipboard(const wxString& format, const GenericEndianBuffer& payload);

// The clipboard's bytes of that format, if it has any. Any program may have put them there.
std::optional<std::vector<std::uint8_t>> PasteFromClipboard(const wxString& format);
