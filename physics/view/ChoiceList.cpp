/*
 * Builds the items of a choice and finds the widest by measuring each in the normal GUI font, so
 * that a control can be sized before it is filled.
 */
#include "physics/view/ChoiceList.h"

#include "common/DefaultNames.h"

#include <wx/dcscreen.h>
#include <wx/intl.h>

namespace {

ChoiceList NamesAfter(const wxString& first, const wxString& category)
{
    std::vector<wxString> names = DefaultNames::Instance()->GetArray(category);
    // Moves name k to item k + 1, which is the offset that Field::Kind::Choice counts on.
    names.insert(names.begin(), first);
    return ChoiceList(names);
}

} // namespace

ChoiceList::ChoiceList(const std::vector<wxString>& items) : mItems(items.size(), items.data())
{
    wxScreenDC screen;
    screen.SetFont(*wxNORMAL_FONT);
    int widest = 0;
    for (const wxString& item : items) {
        // The first of equally wide items stays; an empty list leaves mWidest empty.
        if (const int width = screen.GetTextExtent(item).x; width > widest) {
            widest = width;
            mWidest = item;
        }
    }
}

ChoiceList ChoiceList::Names(const wxString& category)
{
    return NamesAfter(DefaultNames::Instance()->Get(category, -1), category);
}

ChoiceList ChoiceList::NoneAndNames(const wxString& category)
{
    return NamesAfter(_("None"), category);
}
