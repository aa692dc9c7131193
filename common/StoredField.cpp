#include "common/StoredField.h"

#include <wx/settings.h>

namespace {

// How much of the error colour goes into the field's own background: enough to be seen at once in
// a light or a dark theme, little enough that the text stays easy to read.
constexpr double kTint = 0.3;
const wxColour kErrorColour(230, 40, 40);

wxColour Tinted(const wxColour& background)
{
    const auto blend = [](unsigned char error, unsigned char own) {
        return wxColour::AlphaBlend(error, own, kTint);
    };
    return {blend(kErrorColour.Red(), background.Red()),
            blend(kErrorColour.Green(), background.Green()),
            blend(kErrorColour.Blue(), background.Blue())};
}

} // namespace

void MarkNotStored(wxWindow* control, bool marked)
{
    const wxColour background =
        marked ? Tinted(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)) : wxNullColour;
    if (!control->SetBackgroundColour(background))
        return; // it is so already
    if (marked)
        control->SetToolTip(_("Not stored as typed. Leaving the field shows the stored value."));
    else
        control->UnsetToolTip();
    control->Refresh();
}

StoredField::StoredField(wxWindow* parent, wxWindowID id, const wxString& text)
    : wxTextCtrl(parent, id, text), mStored(text)
{
    Bind(wxEVT_KILL_FOCUS, &StoredField::OnKillFocus, this);
}

void StoredField::ShowStored(const wxString& stored)
{
    mStored = stored;
    ChangeValue(stored);
    MarkNotStored(this, false);
}

void StoredField::AfterEdit(bool taken, const wxString& stored)
{
    mStored = stored;
    MarkNotStored(this, !taken);
}

// The text is set aside only now: rewriting it at a keystroke would get in the way of typing.
void StoredField::OnKillFocus(wxFocusEvent& event)
{
    if (GetValue() != mStored)
        ShowStored(mStored);
    else
        MarkNotStored(this, false);
    event.Skip();
}
