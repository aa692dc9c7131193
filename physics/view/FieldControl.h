#pragma once

#include "physics/view/Field.h"

#include <wx/window.h>

class NumberField;

inline const wxSize choiceSize(200, wxDefaultCoord);

// A field's control, which the parent window owns, and how values pass between it and a record.
class FieldControl {
public:
    FieldControl(wxWindow* parent, const Field& field);

    wxWindow* Window() const { return mWindow; }
    bool IsInCollectionWord() const;

    // Shows the value of the record at that index, without an edit event.
    void Fill(PhysicsDocument& document, int index);

    // Stores what the user entered, unless it does not parse or the file could not hold it, and
    // tells a text field what is stored now.
    void Store(PhysicsDocument& document, int index, const wxCommandEvent& edit) const;

    // For the two fields of a collection word: stores and shows their half of "no collection".
    void SetNoCollection(PhysicsDocument& document, int index);

private:
    NumberField* Text() const;
    void ShowText(const wxString& text);
    void ShowItem(int item);

    Field mField;
    wxWindow* mWindow;
    bool mListFilled = false;
};
