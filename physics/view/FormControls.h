#pragma once

#include "physics/view/FieldControl.h"

#include <wx/sizer.h>

// The controls of all the forms: builds them from the forms' tables, fills them from a record and
// writes edits back. A form is known by its sizer. The caller adds each returned sizer to another.
class FormControls {
public:
    explicit FormControls(wxWindow* parent = nullptr) : mParent(parent) {}

    // A control without a label beside it.
    wxWindow* Control(const Field& field);
    // A label and its control, on their own.
    wxSizer* Row(const Field& field);
    // Labels in column 0 and their controls in column 1.
    wxSizer* Grid(const Fields& rows, int rowGap = 4, int growableColumn = 0);
    // Check boxes in equal columns, listed down one column after the other.
    wxSizer* FlagGrid(const Fields& flags, int columns);

    // A titled frame: around any content, around a Grid, or around a FlagGrid.
    wxSizer* Box(const wxString& title, wxSizer* content);
    wxSizer* GridBox(const wxString& title, const Fields& rows);
    wxSizer* FlagBox(const wxString& title, const Fields& flags, int columns = 1);

    // Shows the record at that index in the form's controls, without any edit event.
    void Fill(wxSizer* form, PhysicsDocument& document, int index);
    // Writes an edit of one of the form's controls into the record at that index.
    void Store(wxSizer* form, PhysicsDocument& document, int index, const wxCommandEvent& edit);

private:
    void AddLabel(wxSizer* sizer, const wxString& label);
    std::vector<FieldControl*> ControlsOf(wxSizer* form);

    wxWindow* mParent;
    std::vector<FieldControl> mControls;
};

// The sizers one under the other and a little apart, each added with `flags`.
wxSizer* Column(std::initializer_list<wxSizer*> sizers, int flags = wxEXPAND);
