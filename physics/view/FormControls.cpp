/*
 * Lays out the forms and passes values between their controls and a record. All forms share one
 * parent and one list of controls, to which Control adds as the sizers are built. Fill and Store
 * then pick out a form's controls by searching its sizer, so a control takes part only once it has
 * been added there.
 */
#include "physics/view/FormControls.h"

#include "common/Numbers.h"

#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

constexpr int kLabelGap = 10;
constexpr int kFlagGap = 2;
constexpr int kBoxGap = 10;
constexpr int kBoxPadding = 5;

} // namespace

wxWindow* FormControls::Control(const Field& field)
{
    // Growing the vector may move the FieldControls but not the windows, so the window may be
    // kept, while a pointer from ControlsOf lasts only until the next control is made.
    return mControls.emplace_back(mParent, field).Window();
}

wxSizer* FormControls::Row(const Field& field)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddLabel(row, field.label);
    row->AddSpacer(kLabelGap);
    row->Add(Control(field), 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

wxSizer* FormControls::Grid(const Fields& rows, int rowGap, int growableColumn)
{
    auto* grid = new wxFlexGridSizer(2, rowGap, kLabelGap);
    grid->AddGrowableCol(growableColumn);
    for (const Field& field : rows) {
        AddLabel(grid, field.label);
        // The gap still fills the second cell, or all later labels and controls would change
        // columns.
        if (field.kind == Field::Kind::Gap)
            grid->Add(field.gap.x, field.gap.y);
        else
            grid->Add(Control(field), 0, wxALIGN_CENTER_VERTICAL);
    }
    return grid;
}

wxSizer* FormControls::FlagGrid(const Fields& flags, int columns)
{
    auto* grid = new wxGridSizer(columns, kFlagGap, 0);
    // The number of flags must be a multiple of `columns`, or the rows come out wrong. Six flags
    // in two columns make 3 rows.
    const std::size_t rows = flags.size() / columns;
    for (std::size_t row = 0; row < rows; ++row) {
        // The sizer fills row by row, so stepping by `rows` makes the list run downwards: six
        // flags are added as 0, 3, 1, 4, 2, 5.
        for (std::size_t flag = row; flag < flags.size(); flag += rows)
            grid->Add(Control(flags[flag]), 0, wxALIGN_CENTER_VERTICAL);
    }
    return grid;
}

wxSizer* FormControls::Box(const wxString& title, wxSizer* content)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, mParent, title);
    box->GetStaticBox()->Lower(); // it is made after the controls, but must lie behind them
    box->Add(content, 0, wxEXPAND | wxALL, kBoxPadding);
    return box;
}

wxSizer* FormControls::GridBox(const wxString& title, const Fields& rows)
{
    return Box(title, Grid(rows));
}

wxSizer* FormControls::FlagBox(const wxString& title, const Fields& flags, int columns)
{
    return Box(title, FlagGrid(flags, columns));
}

void FormControls::Fill(wxSizer* form, PhysicsDocument& document, int index)
{
    for (FieldControl* control : ControlsOf(form))
        control->Fill(document, index);
}

void FormControls::Store(wxSizer* form, PhysicsDocument& document, int index,
                         const wxCommandEvent& edit)
{
    const std::vector<FieldControl*> controls = ControlsOf(form);
    const auto edited = std::ranges::find(controls, edit.GetId(), [](const FieldControl* control) {
        return control->Window()->GetId();
    });
    // An identifier from outside the form changes nothing in the record.
    if (edited == controls.end())
        return;

    // Only here does -1 stand for both halves at once; in an Integer field it is a plain number.
    // Text that does not parse never equals -1 and goes on to the field's own Store.
    if ((*edited)->IsInCollectionWord() && ParseInteger(edit.GetString()) == -1) {
        for (FieldControl* control : controls) {
            if (control->IsInCollectionWord())
                control->SetNoCollection(document, index);
        }
    } else {
        (*edited)->Store(document, index, edit);
    }
}

void FormControls::AddLabel(wxSizer* sizer, const wxString& label)
{
    // An empty label still needs its cell in a grid.
    if (label.empty())
        sizer->AddSpacer(0);
    else
        sizer->Add(new wxStaticText(mParent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
}

std::vector<FieldControl*> FormControls::ControlsOf(wxSizer* form)
{
    std::vector<FieldControl*> controls;
    for (FieldControl& control : mControls) {
        // `true` searches nested sizers too, as a form is often a column of boxes with grids
        // inside.
        if (form->GetItem(control.Window(), true))
            controls.push_back(&control);
    }
    return controls;
}

wxSizer* Column(std::initializer_list<wxSizer*> sizers, int flags)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (wxSizer* sizer : sizers) {
        // Puts the gap between sizers only, with none above the first or below the last.
        if (!column->IsEmpty())
            column->AddSpacer(kBoxGap);
        column->Add(sizer, 0, flags);
    }
    return column;
}
