#pragma once

#include <wx/arrstr.h>

#include <vector>

// The items of a choice.
class ChoiceList {
public:
    ChoiceList() = default;
    explicit ChoiceList(const std::vector<wxString>& items);

    // A category's default names from index -1 on.
    static ChoiceList Names(const wxString& category);
    // The same, but index -1 is "None" whatever the user has named it.
    static ChoiceList NoneAndNames(const wxString& category);

    const wxArrayString& Items() const { return mItems; }
    const wxString& Widest() const { return mWidest; }

private:
    wxArrayString mItems;
    wxString mWidest;
};
