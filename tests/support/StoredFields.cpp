/*
 * Plays one edit into a field and checks the mark twice, before and after the focus leaves; the
 * value is compared only after.
 */
#include "tests/support/StoredFields.h"

#include "tests/support/WindowTest.h"

#include <wx/textctrl.h>

void ExpectMarkedUntilLeft(wxWindow* field, const FieldEdit& edit, wxWindow* elsewhere)
{
    const auto* text = dynamic_cast<wxTextCtrl*>(field);
    ASSERT_TRUE(text) << "control " << field->GetId() << " is no text field";
    // Reads typed.back(), so the edit needs at least one text.
    SCOPED_TRACE(testing::Message()
                 << "control " << field->GetId() << ", typed " << edit.typed.back());
    MoveFocus(field);
    for (const char* typed : edit.typed)
        Type(field, typed);
    EXPECT_EQ(MarkedNotStored(field), edit.marked);
    MoveFocus(elsewhere);
    EXPECT_EQ(text->GetValue(), edit.shown);
    EXPECT_FALSE(MarkedNotStored(field));
}
