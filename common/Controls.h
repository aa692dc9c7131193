#pragma once

#include <wx/choice.h>

#include <algorithm>

// Selects the item, or nothing if there is no such item: never what the last record left there.
inline void SelectOrClear(wxChoice* choice, int item)
{
    const bool exists = item >= 0 && item < static_cast<int>(choice->GetCount());
    choice->SetSelection(exists ? item : wxNOT_FOUND);
}

// Makes the control at least `width` wide, but never too narrow for its content in this theme.
template <typename Control>
Control* AtLeastWide(Control* control, int width)
{
    control->SetMinSize({std::max(width, control->GetBestSize().x), wxDefaultCoord});
    return control;
}
