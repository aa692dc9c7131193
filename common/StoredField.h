#pragma once

#include <wx/textctrl.h>

// Marks a control whose text is not what the record holds, or takes the mark away.
void MarkNotStored(wxWindow* control, bool marked);

// A text field that goes into the record at each keystroke. It never passes off as stored a text
// that is not: while the record refuses the text, or holds another one than the field shows, the
// field is marked; once the field loses the focus, it shows what the record holds. Its owner tells
// it what is stored, after each edit and whenever it shows another record.
class StoredField : public wxTextCtrl {
public:
    StoredField(wxWindow* parent, wxWindowID id, const wxString& text = wxEmptyString);

    // Shows the stored text, without an edit event and without the mark.
    void ShowStored(const wxString& stored);

    // After an edit, whether the record took the text, and what it holds as the field would show
    // it.
    void AfterEdit(bool taken, const wxString& stored);

private:
    void OnKillFocus(wxFocusEvent& event);

    wxString mStored;
};
