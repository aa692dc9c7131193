#pragma once

#include <wx/string.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class GenericEndianBuffer;

// Every format addresses its contents with signed 32-bit offsets.
inline constexpr std::int64_t kMaxFileSize = std::numeric_limits<std::int32_t>::max();

// Whether the bytes are valid UTF-8 by the rule that GLib, and so GTK, judges a name by: each
// character in its shortest form, none of them half of a surrogate pair or past U+10FFFF, and no
// NUL.
bool IsUtf8(std::string_view bytes);

// The path as the system spells it, whatever the locale: each character of the text in UTF-8, so
// that PathText gives the text back. Empty if the text holds what is no character (half of a
// surrogate pair, a number past U+10FFFF) or a NUL, which would end the name: no file is named so.
std::filesystem::path NativePath(const wxString& path);

// The text of the path, which NativePath turns back into the same bytes; nothing if any of its
// names is not valid UTF-8 (IsUtf8).
std::optional<wxString> PathText(const std::filesystem::path& path);

// The path that the environment variable holds, read at its own bytes through PathText, since
// wxWidgets reads a value through the C library, which knows ASCII alone in the "C" locale that the
// program runs in. Nothing if the variable is unset or empty, or if its value is not valid UTF-8.
std::optional<wxString> EnvironmentPath(const wxString& variable);

// The folder for temporary files, found as wxWidgets finds it, with each variable read through
// EnvironmentPath: the first of TMPDIR, TMP and TEMP that names a folder, without the separators
// at its end, or else the system's own.
wxString TemporaryFolder();

// A new, empty file in TemporaryFolder whose name begins with the prefix; an empty path, with the
// reason logged, if none could be made.
wxString CreateTemporaryFile(const wxString& prefix);

#ifndef _WIN32
// The conversion of file names for wxWidgets to make wherever it hands a path to GTK or to the
// system, or reads one back: the folder that a file dialog starts in, the name that it offers, the
// recent files. It is NativePath one way and PathText the other, so that wxWidgets spells a name
// as the program does and reads none that the program refuses. A NUL may only end what it
// converts, as it ends a C string.
wxMBConv& FileNameConversion();
#endif

// A binary stream over a regular file. Anything else (a folder, a pipe that would block for ever)
// gives a stream that has failed.
std::ifstream OpenFile(const wxString& path);

// A regular file's bytes; nothing if it cannot be read or exceeds kMaxFileSize.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const wxString& path);

// The stream's length, leaving it at its start; nothing if it has failed or exceeds kMaxFileSize.
std::optional<std::uint32_t> StreamLength(std::istream& stream);

// Fills the whole buffer from `offset` in the stream; false if there were too few bytes.
[[nodiscard]] bool ReadBuffer(std::istream& stream, std::int64_t offset,
                              GenericEndianBuffer& buffer);

void WriteBuffer(std::ostream& stream, const GenericEndianBuffer& buffer);

// The name under which a file dialog lists the entry; empty if it cannot be looked up.
std::string ListedName(const std::filesystem::path& entry);

// Whether a file dialog lists the entry with a note after its name, as GTK lists a name that is not
// valid UTF-8 or that holds the replacement character. Any other entry is listed by its name, but
// for the root, whose name is empty and which is shown as "/".
bool ListedWithNote(const std::filesystem::path& entry);

// The entries of the path's folder that a file dialog lists under the path's last name, when no
// entry has that name itself. Its name field may hold such a listing when the dialog answers.
std::vector<std::filesystem::path> EntriesListedAs(const wxString& path);

// Whether the last part of the path is valid UTF-8 (IsUtf8).
bool HasUtf8Name(const std::filesystem::path& path);

// Replaces the file at `path` by what `write` produces, or leaves it exactly as it was and returns
// the reason. `write` fails the stream if its format cannot hold the contents. The file keeps its
// permissions, a symbolic link is written through, and a read-only file is refused. So is a name
// that a file dialog lists for another entry (EntriesListedAs): it would make a new file beside the
// one that was meant; and a text that names no file (NativePath). Nothing is logged.
[[nodiscard]] std::error_code SaveFile(const wxString& path,
                                       const std::function<void(std::ostream&)>& write);
[[nodiscard]] std::error_code SaveFile(const wxString& path, const GenericEndianBuffer& contents);
