#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <vector>

// One edit of a field that goes into the record at each keystroke.
struct FieldEdit {
    std::vector<const char*> typed; // one after the other, as keystrokes would
    bool marked;                    // as not stored, after the last
    wxString shown;                 // once the field has lost the focus
};

// Gives the text field the focus, types into it and moves the focus to `elsewhere`, expecting it
// marked as told while it has the focus, and then showing the stored text without the mark.
void ExpectMarkedUntilLeft(wxWindow* field, const FieldEdit& edit, wxWindow* elsewhere);
