#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <vector>

// Display names for the numbers in the game's files, by category ("sound", "weapon") and index:
// the built-in ones, overlaid by the user's "DefaultNames.txt".
class DefaultNames {
public:
    // Lists end up in choice controls, which a stray huge index must not bring to a halt.
    static constexpr std::int32_t kMaxListLength = 1024;

    // The program's catalogue, which reads the file in the resources directory on first use.
    static const DefaultNames* Instance();

    explicit DefaultNames(const wxString& overlayPath);

    // Never fails: an absent entry is "None" for -1, and otherwise the category and the number.
    wxString Get(const wxString& category, std::int32_t index) const;

    // The names from index 0 to the category's largest index below kMaxListLength.
    std::vector<wxString> GetArray(const wxString& category) const;

private:
    void ApplyLine(wxString line);

    std::map<wxString, std::map<std::int32_t, wxString>> mNames;
};
