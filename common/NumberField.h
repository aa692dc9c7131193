#pragma once

#include <wx/textctrl.h>

#include <cstdint>

// Marks a control whose text is not what the record holds, or takes the mark away.
void MarkNotStored(wxWindow* control, bool marked);

// A text field for a number that goes into the record at each keystroke. It never passes off as
// stored a text that is not: while the record refuses the text, or holds another number than the
// text says, the field is marked; once the field loses the focus, it shows what the record holds.
// Its owner tells it what is stored, after each edit and whenever it shows another record.
class NumberField : public wxTextCtrl {
public:
    NumberField(wxWindow* parent, wxWindowID id, const wxString& text = wxEmptyString);

    // Shows the stored value, without an edit event and without the mark.
    void ShowStored(const wxString& stored);

    // After an edit, the number stored now: the field is marked unless its text reads as that.
    void AfterEdit(std::int64_t stored);
    // After an edit, whether the record took the text, and its value as the field would show it.
    void AfterEdit(bool taken, const wxString& stored);

private:
    void OnKillFocus(wxFocusEvent& event);

    wxString mStored;
};
