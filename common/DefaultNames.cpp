/*
 * Fills a map from category to index to name, first from the built-in patterns and then from the
 * lines of a text file, so that the file's entries win. Lookups never add to the map: Get makes up
 * a name for whatever is missing, and GetArray relies on that to fill gaps.
 */
#include "common/DefaultNames.h"

#include "common/Files.h"
#include "common/Numbers.h"
#include "resources/BuiltInNames.h"

#include <wx/app.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>

#include <string_view>

namespace {

constexpr const char* kSeparators = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

wxString DecodeText(const std::vector<std::uint8_t>& bytes)
{
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // Has to come before the conversion, where an empty result means that the bytes are not valid
    // UTF-8 and the whole text is read as Latin-1 instead.
    if (text.empty())
        return {};
    const wxString decoded = wxString::FromUTF8(text.data(), text.size());
    return decoded.empty() ? wxString(text.data(), wxConvISO8859_1, text.size()) : decoded;
}

// The folder named in WX_<APP>_DATA_DIR, or else the program's own. wxWidgets would read the
// variable itself, but takes a value that is not ASCII for none.
wxString NamesFolder()
{
    if (const auto named = EnvironmentPath(
            "WX_" + wxAppConsole::GetInstance()->GetAppName().Upper() + "_DATA_DIR"))
        return *named;
    return wxStandardPaths::Get().GetResourcesDir();
}

} // namespace

const DefaultNames* DefaultNames::Instance()
{
    // Built once, on the first call, which needs the application object to exist already; later
    // changes to the file are not picked up.
    static const DefaultNames mInstance(NamesFolder() + "/DefaultNames.txt");
    return &mInstance;
}

DefaultNames::DefaultNames(const wxString& overlayPath)
{
    for (const BuiltInNames& names : kBuiltInNames) {
        for (int i = 0; i < names.count; ++i)
            mNames[names.category][i] = wxString::Format(wxGetTranslation(names.pattern), i);
    }
    if (const auto bytes = ReadWholeFile(overlayPath)) {
        // Splitting at either character copes with both kinds of line ending, and empty lines
        // yield no token.
        wxStringTokenizer lines(DecodeText(*bytes), "\r\n");
        while (lines.HasMoreTokens())
            ApplyLine(lines.GetNextToken());
    }
}

// Takes "sound 12 Big Door" apart as category "sound", index 12 and name "Big Door". Comments,
// lines with fewer than three parts and indexes that do not parse are skipped; of two lines for
// one index, the later wins.
void DefaultNames::ApplyLine(wxString line)
{
    line.Trim(true).Trim(false);
    const std::size_t categoryEnd = line.find_first_of(kSeparators);
    if (line.StartsWith("#") || categoryEnd == wxString::npos)
        return;
    // Always finds something: the line was trimmed, so text must follow the first separator.
    const std::size_t indexStart = line.find_first_not_of(kSeparators, categoryEnd);
    const std::size_t indexEnd = line.find_first_of(kSeparators, indexStart);
    if (indexEnd == wxString::npos)
        return;
    // Just one separator is dropped after the index; further ones stay in the name.
    if (const auto index = ParseInteger(line.substr(indexStart, indexEnd - indexStart)))
        mNames[line.Left(categoryEnd)][*index] = line.substr(indexEnd + 1);
}

wxString DefaultNames::Get(const wxString& category, std::int32_t index) const
{
    if (const auto names = mNames.find(category); names != mNames.end()) {
        if (const auto name = names->second.find(index); name != names->second.end())
            return name->second;
    }
    // An entry stored for -1 has already been returned above, so "None" is only the fallback.
    return index == -1 ? _("None") : category + wxString::Format(" %i", index);
}

std::vector<wxString> DefaultNames::GetArray(const wxString& category) const
{
    const auto names = mNames.find(category);
    if (names == mNames.end())
        return {};
    // The first index at or past the limit. With entries 0, 2 and 5000 it points at 5000, the one
    // before is 2, and the list gets three names, the middle one made up by Get. If only negative
    // indexes lie below the limit, the loop does not run and the list is empty.
    const auto beyond = names->second.lower_bound(kMaxListLength);
    if (beyond == names->second.begin())
        return {};

    std::vector<wxString> list;
    for (std::int32_t i = 0; i <= std::prev(beyond)->first; ++i)
        list.push_back(Get(category, i));
    return list;
}
