#include "common/Files.h"

#include "common/GenericEndianBuffer.h"

#include <wx/filename.h>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef __WXGTK__
#include <gio/gio.h>
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

std::FILE* CreateExclusively(const fs::path& path)
{
    return _wfopen(path.c_str(), L"wbx");
}

bool MayWrite(const fs::path& path)
{
    return _waccess(path.c_str(), 2) == 0;
}

bool Sync(std::FILE* file)
{
    return _commit(_fileno(file)) == 0;
}

void SyncFolder(const fs::path&) {}

void CopyOwner(const fs::path&, std::FILE*) {}

#else

std::FILE* CreateExclusively(const fs::path& path)
{
    // Left alone, a file-size limit ends the process instead of failing the write.
    std::signal(SIGXFSZ, SIG_IGN);
    return std::fopen(path.c_str(), "wbx");
}

bool MayWrite(const fs::path& path)
{
    return access(path.c_str(), W_OK) == 0;
}

bool Sync(std::FILE* file)
{
    return fsync(fileno(file)) == 0;
}

// Makes a rename survive a power cut, on the file systems that can promise it.
void SyncFolder(const fs::path& folder)
{
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

// Only root may give a file away, but a member of the file's group can keep that group.
void CopyOwner(const fs::path& from, std::FILE* to)
{
    struct stat status {};
    if (stat(from.c_str(), &status) == 0 && fchown(fileno(to), status.st_uid, status.st_gid) != 0)
        std::ignore = fchown(fileno(to), static_cast<uid_t>(-1), status.st_gid);
}

#endif

// The well-formed byte sequences of UTF-8, by their lead byte. The range of the second byte rules
// out the overlong forms, the halves of surrogate pairs and what lies past U+10FFFF; every other
// byte after the lead is a continuation byte. A sequence of a row encodes the characters after
// those of the row before it, up to `lastCode`.
struct Utf8Form {
    std::uint8_t firstLead;
    std::uint8_t lastLead;
    std::size_t length;
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
    std::uint32_t lastCode;
};

constexpr std::uint8_t kContinuationLow = 0x80;
constexpr std::uint8_t kContinuationHigh = 0xBF;
constexpr Utf8Form kUtf8Forms[] = {
    {0x01, 0x7F, 1, 0x00, 0x00, 0x7F},     // from U+0001: NUL ends a name, so none holds it
    {0xC2, 0xDF, 2, 0x80, 0xBF, 0x7FF},    // from U+0080
    {0xE0, 0xE0, 3, 0xA0, 0xBF, 0xFFF},    // from U+0800
    {0xE1, 0xEC, 3, 0x80, 0xBF, 0xCFFF},   // from U+1000
    {0xED, 0xED, 3, 0x80, 0x9F, 0xD7FF},   // from U+D000, up to the surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF, 0xFFFF},   // from U+E000
    {0xF0, 0xF0, 4, 0x90, 0xBF, 0x3FFFF},  // from U+10000
    {0xF1, 0xF3, 4, 0x80, 0xBF, 0xFFFFF},  // from U+40000
    {0xF4, 0xF4, 4, 0x80, 0x8F, 0x10FFFF}, // from U+100000
};
constexpr std::uint32_t kFirstSurrogate = 0xD800;
constexpr std::uint32_t kLastSurrogate = 0xDFFF;
constexpr std::uint32_t kLastCharacter = 0x10FFFF;
constexpr int kBitsPerContinuation = 6;
constexpr std::uint32_t kContinuationBits = 0x3F;

std::error_code LastError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// The file that is written beside the target. It removes itself unless it has taken the target's
// place, and it remembers the first thing that went wrong.
class Replacement : public std::streambuf {
public:
    explicit Replacement(fs::path target) : mTarget(std::move(target))
    {
        std::random_device random;
        do {
            mPath = mTarget.parent_path() / (".vantorel-" + std::to_string(random()) + ".tmp");
            mFile = CreateExclusively(mPath);
        } while (!mFile && errno == EEXIST);

        if (!Check(mFile != nullptr)) {
            mPath.clear();
            return;
        }
        // Some file systems know no permissions, which is no reason to refuse a save.
        std::error_code ignored;
        if (const fs::file_status status = fs::status(mTarget, ignored); fs::exists(status)) {
            CopyOwner(mTarget, mFile);
            fs::permissions(mPath, status.permissions(), ignored);
        }
    }

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    ~Replacement() override
    {
        if (mFile)
            std::fclose(mFile);
        std::error_code ignored;
        if (!mPath.empty())
            fs::remove(mPath, ignored);
    }

    std::error_code Error() const { return mError; }

    std::error_code Commit()
    {
        if (Check(std::fflush(mFile) == 0) && Check(Sync(mFile)) &&
            Check(std::fclose(std::exchange(mFile, nullptr)) == 0))
            fs::rename(mPath, mTarget, mError);
        if (!mError) {
            mPath.clear();
            SyncFolder(mTarget.parent_path());
        }
        return mError;
    }

private:
    bool Check(bool succeeded)
    {
        if (!succeeded && !mError)
            mError = LastError();
        return !mError;
    }

    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        const auto size = static_cast<std::size_t>(count);
        return size > 0 && Check(std::fwrite(bytes, 1, size, mFile) == size) ? count : 0;
    }

    int_type overflow(int_type byte) override
    {
        return Check(std::fputc(byte, mFile) != EOF) ? byte : traits_type::eof();
    }

    fs::path mTarget;
    fs::path mPath;
    std::FILE* mFile = nullptr;
    std::error_code mError;
};

// Unlike fs::canonical, this also follows a link to a file that does not exist yet.
fs::path FollowLinks(fs::path path)
{
    constexpr int kMaxLinks = 40;
    std::error_code error;
    for (int i = 0; i < kMaxLinks && fs::is_symlink(path, error); ++i)
        path = path.parent_path() / fs::read_symlink(path, error);
    return path;
}

std::error_code CheckReplaceable(const fs::path& target)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (error)
        return error;
    if (!fs::is_regular_file(status))
        return std::make_error_code(fs::is_directory(status) ? std::errc::is_a_directory
                                                             : std::errc::not_supported);

    // A rename needs no right to the file, and root has every right: so both are asked.
    constexpr auto kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & kAnyWrite) == fs::perms::none || !MayWrite(target))
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

} // namespace

bool IsUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[at]);
        const auto form = std::ranges::find_if(kUtf8Forms, [&](const Utf8Form& candidate) {
            return lead >= candidate.firstLead && lead <= candidate.lastLead;
        });
        if (form == std::end(kUtf8Forms) || bytes.size() - at < form->length)
            return false;
        for (std::size_t next = 1; next < form->length; ++next) {
            const auto byte = static_cast<std::uint8_t>(bytes[at + next]);
            const bool second = next == 1;
            if (byte < (second ? form->secondLow : kContinuationLow) ||
                byte > (second ? form->secondHigh : kContinuationHigh))
                return false;
        }
        at += form->length;
    }
    return true;
}

fs::path NativePath(const wxString& path)
{
#ifdef _WIN32
    return path.ToStdWstring();
#else
    std::string bytes;
    for (const wxUniChar character : path) {
        const std::uint32_t code = character.GetValue();
        if (code == 0 || code > kLastCharacter ||
            (code >= kFirstSurrogate && code <= kLastSurrogate))
            return {};
        const auto form = std::ranges::find_if(
            kUtf8Forms, [&](const Utf8Form& candidate) { return code <= candidate.lastCode; });
        // The lead byte starts with as many ones as the sequence has bytes, unless it is alone,
        // and carries the top bits; each continuation byte carries six more.
        const std::size_t continuations = form->length - 1;
        const std::uint32_t ones = continuations == 0 ? 0 : 0xFF00U >> form->length;
        bytes += static_cast<char>(
            static_cast<std::uint8_t>(ones | code >> (kBitsPerContinuation * continuations)));
        for (std::size_t left = continuations; left-- > 0;)
            bytes += static_cast<char>(kContinuationLow |
                                       (code >> (kBitsPerContinuation * left) & kContinuationBits));
    }
    return bytes;
#endif
}

std::optional<wxString> PathText(const fs::path& path)
{
#ifdef _WIN32
    return wxString(path.wstring());
#else
    const std::string& bytes = path.native();
    if (!IsUtf8(bytes))
        return std::nullopt;
    return wxString::FromUTF8(bytes.data(), bytes.size());
#endif
}

std::optional<wxString> EnvironmentPath(const wxString& variable)
{
    const char* value = std::getenv(variable.utf8_str());
    if (!value || *value == '\0')
        return std::nullopt;
    return PathText(value);
}

wxString TemporaryFolder()
{
    for (const char* variable : {"TMPDIR", "TMP", "TEMP"}) {
        const std::optional<wxString> folder = EnvironmentPath(variable);
        std::error_code ignored;
        if (!folder || !fs::is_directory(NativePath(*folder), ignored))
            continue;
        const std::size_t last = folder->find_last_not_of(wxFileName::GetPathSeparators());
        return last == wxString::npos ? wxString(wxFileName::GetPathSeparator())
                                      : folder->Left(last + 1);
    }
    return wxFileName::GetTempDir();
}

wxString CreateTemporaryFile(const wxString& prefix)
{
    return wxFileName::CreateTempFileName(wxFileName(TemporaryFolder(), prefix).GetFullPath());
}

#ifndef _WIN32

namespace {

// A name to convert, and whether the NUL that ends a C string comes after it.
template <typename Unit>
struct Terminated {
    std::basic_string_view<Unit> name;
    bool terminated;
};

// wxWidgets counts the units to convert, or else hands over a C string whole. A NUL anywhere but
// at the end would cut the name short, and so name another file.
template <typename Unit>
std::optional<Terminated<Unit>> NameToConvert(const Unit* units, std::size_t count)
{
    if (!units)
        return std::nullopt;
    if (count == wxNO_LEN)
        count = std::char_traits<Unit>::length(units) + 1;
    std::basic_string_view<Unit> name(units, count);
    const bool terminated = !name.empty() && name.back() == Unit{};
    if (terminated)
        name.remove_suffix(1);
    if (name.find(Unit{}) != std::basic_string_view<Unit>::npos)
        return std::nullopt;
    return Terminated<Unit>{name, terminated};
}

// The length of the result, as wxWidgets counts it; with no room to copy it into, a failure.
template <typename Unit>
std::size_t Deliver(std::basic_string_view<Unit> result, bool terminated, Unit* to,
                    std::size_t room)
{
    const std::size_t length = result.size() + (terminated ? 1 : 0);
    if (!to)
        return length;
    if (room < length)
        return wxCONV_FAILED;
    std::ranges::copy(result, to);
    if (terminated)
        to[result.size()] = Unit{};
    return length;
}

class FileNames final : public wxMBConv {
public:
    std::size_t ToWChar(wchar_t* to, std::size_t room, const char* from,
                        std::size_t count = wxNO_LEN) const override
    {
        const auto bytes = NameToConvert(from, count);
        const std::optional<wxString> text =
            bytes ? PathText(std::string(bytes->name)) : std::nullopt;
        if (!text) {
            // wxWidgets reads the working folder through this without looking at the result.
            if (to && room > 0)
                to[0] = L'\0';
            return wxCONV_FAILED;
        }
        return Deliver(std::wstring_view(text->wc_str(), text->length()), bytes->terminated, to,
                       room);
    }

    std::size_t FromWChar(char* to, std::size_t room, const wchar_t* from,
                          std::size_t count = wxNO_LEN) const override
    {
        const auto text = NameToConvert(from, count);
        if (!text)
            return wxCONV_FAILED;
        const fs::path bytes = NativePath(wxString(text->name.data(), text->name.size()));
        if (bytes.empty() && !text->name.empty())
            return wxCONV_FAILED;
        return Deliver(std::string_view(bytes.native()), text->terminated, to, room);
    }

    std::size_t GetMaxCharLen() const override { return std::rbegin(kUtf8Forms)->length; }

    wxMBConv* Clone() const override { return new FileNames; }
};

} // namespace

wxMBConv& FileNameConversion()
{
    static FileNames conversion;
    return conversion;
}

#endif

std::ifstream OpenFile(const wxString& path)
{
    const fs::path native = NativePath(path);
    std::ifstream stream;
    std::error_code error;
    if (fs::is_regular_file(native, error))
        stream.open(native, std::ios::binary);
    else
        stream.setstate(std::ios::failbit);
    return stream;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const wxString& path)
{
    std::ifstream stream = OpenFile(path);
    const auto length = StreamLength(stream);
    if (!length)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(*length);
    GenericEndianBuffer buffer(bytes.data(), *length);
    if (!ReadBuffer(stream, 0, buffer))
        return std::nullopt;
    return bytes;
}

std::optional<std::uint32_t> StreamLength(std::istream& stream)
{
    const std::streamoff length = stream.seekg(0, std::ios::end).tellg();
    if (!stream.seekg(0) || length < 0 || length > kMaxFileSize)
        return std::nullopt;
    return static_cast<std::uint32_t>(length);
}

bool ReadBuffer(std::istream& stream, std::int64_t offset, GenericEndianBuffer& buffer)
{
    return !stream.seekg(offset).read(reinterpret_cast<char*>(buffer.Data()), buffer.Size()).fail();
}

void WriteBuffer(std::ostream& stream, const GenericEndianBuffer& buffer)
{
    stream.write(reinterpret_cast<const char*>(buffer.Data()), buffer.Size());
}

#ifdef __WXGTK__

std::string ListedName(const fs::path& entry)
{
    std::string name;
    GFile* file = g_file_new_for_path(entry.c_str());
    if (GFileInfo* info =
            g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_DISPLAY_NAME,
                              G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, nullptr, nullptr)) {
        if (const char* shown = g_file_info_get_display_name(info))
            name = shown;
        g_object_unref(info);
    }
    g_object_unref(file);
    return name;
}

// Only a name with the note holds it, and no other name is listed so.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool ListedWithNote(const fs::path& entry)
{
    return !HasUtf8Name(entry) ||
           entry.filename().native().find(kReplacementCharacter) != std::string::npos;
}

std::vector<fs::path> EntriesListedAs(const wxString& path)
{
    fs::path chosen = NativePath(path);
    if (!chosen.has_filename()) // a folder, with the separator after it
        chosen = chosen.parent_path();
    const std::string listing = chosen.filename().native();
    std::vector<fs::path> entries;
    std::error_code error;
    if (listing.find(kReplacementCharacter) == std::string::npos ||
        fs::symlink_status(chosen, error).type() != fs::file_type::not_found)
        return entries;

    const fs::path folder = chosen.has_parent_path() ? chosen.parent_path() : ".";
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& candidate = entry->path();
        if (ListedWithNote(candidate) && ListedName(candidate) == listing)
            entries.push_back(candidate);
    }
    return entries;
}

#else

std::string ListedName(const fs::path& entry)
{
    return entry.filename().string();
}

bool ListedWithNote(const fs::path&)
{
    return false;
}

std::vector<fs::path> EntriesListedAs(const wxString&)
{
    return {};
}

#endif

bool HasUtf8Name(const fs::path& path)
{
    return IsUtf8(path.filename().string());
}

std::error_code SaveFile(const wxString& path, const std::function<void(std::ostream&)>& write)
{
    if (const std::vector<fs::path> listed = EntriesListedAs(path); !listed.empty()) {
        const bool undecodable = !std::ranges::all_of(listed, HasUtf8Name);
        return std::make_error_code(undecodable ? std::errc::illegal_byte_sequence
                                                : std::errc::file_exists);
    }
    const fs::path native = NativePath(path);
    if (native.empty()) // no file has that name
        return std::make_error_code(std::errc::invalid_argument);
    const fs::path target = FollowLinks(native);
    if (const std::error_code error = CheckReplaceable(target))
        return error;

    Replacement replacement(target);
    if (replacement.Error())
        return replacement.Error();

    std::ostream stream(&replacement);
    try {
        write(stream);
    } catch (const std::bad_alloc&) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    if (replacement.Error())
        return replacement.Error();
    if (!stream)
        return std::make_error_code(std::errc::file_too_large);
    return replacement.Commit();
}

std::error_code SaveFile(const wxString& path, const GenericEndianBuffer& contents)
{
    return SaveFile(path, [&](std::ostream& stream) { WriteBuffer(stream, contents); });
}
