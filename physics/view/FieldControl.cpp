/*
 * Joins one control to one member of a record. Fill turns the stored value into text, an item or a
 * tick, and Store turns an edit back, each by the field's kind; the two must stay inverse to each
 * other. The member is looked up anew on every call, so the same control serves whichever record
 * is selected. After an edit of text, the field is told what the record holds now, even if the
 * edit was refused.
 */
#include "physics/view/FieldControl.h"

#include "common/Controls.h"
#include "common/NumberField.h"
#include "common/Numbers.h"
#include "physics/model/Encodings.h"

#include <wx/checkbox.h>

#include <bit>
#include <utility>

namespace {

using Kind = Field::Kind;

constexpr int kDecimals = 4;
constexpr int kMaskBits = 32;

// Widens with the member's own signedness: the bits FFFF give -1 from an int16_t but 65535 from a
// uint16_t.
std::int64_t IntegerAt(Member::Pointer member)
{
    return std::visit([](auto* value) { return static_cast<std::int64_t>(*value); }, member);
}

// Keeps as many low bits as the member has.
void SetInteger(Member::Pointer member, std::int64_t number)
{
    std::visit([=]<typename Value>(Value* value) { *value = static_cast<Value>(number); }, member);
}

double& RealAt(Member::Pointer member)
{
    // Throws std::bad_variant_access if a Real or Angle field is tied to a member that is not a
    // double.
    return *std::get<double*>(member);
}

// 0 if no bit is set.
int HighestBit(std::uint32_t mask)
{
    // For 8, the shift gives 4, whose width is 3, the number of the bit. The shift also makes 0
    // and 1 both come out as 0.
    return static_cast<int>(std::bit_width(mask >> 1));
}

// The largest number that this half of a collection word holds.
int LastValue(Kind kind)
{
    return kind == Kind::Collection ? kLastCollection : kLastColorTable;
}

wxWindow* CreateControl(wxWindow* parent, const Field& field)
{
    if (field.kind == Kind::Flag)
        return new wxCheckBox(parent, field.id, wxControl::EscapeMnemonics(field.label));

    if (field.kind == Kind::Choice || field.kind == Kind::BitChoice) {
        // GTK is slow to fill a long list, so that waits until the form is first shown. Meanwhile
        // the widest item stands in for all, and gives the choice its size for good.
        auto* choice = new wxChoice(parent, field.id, wxDefaultPosition, wxDefaultSize, 1,
                                    &field.list.Widest());
        choice->SetMinSize(AtLeastWide(choice, choiceSize.x)->GetEffectiveMinSize());
        return choice;
    }

    // Every other kind ends here, even a Gap, so callers must keep gaps out as FormControls::Grid
    // does.
    auto* text = new NumberField(parent, field.id);
    text->Enable(field.kind != Kind::ReadOnly);
    return text;
}

} // namespace

FieldControl::FieldControl(wxWindow* parent, const Field& field)
    : mField(field), mWindow(CreateControl(parent, field))
{
}

bool FieldControl::IsInCollectionWord() const
{
    return mField.kind == Kind::Collection || mField.kind == Kind::ColorTable;
}

void FieldControl::Fill(PhysicsDocument& document, int index)
{
    const Member::Pointer member = mField.member.In(document, index);
    switch (mField.kind) {
    case Kind::Integer:
    case Kind::ReadOnly:
    case Kind::Collection:
    case Kind::ColorTable:
        ShowText(std::to_string(IntegerAt(member)));
        break;
    case Kind::Real:
        ShowText(FormatReal(RealAt(member), kDecimals));
        break;
    case Kind::Angle:
        ShowText(std::to_string(DegreesToAngle(RealAt(member))));
        break;
    case Kind::Choice:
        ShowItem(IntegerAt(member) + 1);
        break;
    case Kind::BitChoice:
        ShowItem(HighestBit(IntegerAt(member)));
        break;
    case Kind::Flag:
        static_cast<wxCheckBox*>(mWindow)->SetValue((IntegerAt(member) >> mField.bit) & 1);
        break;
    case Kind::Gap:
        break;
    }
}

void FieldControl::Store(PhysicsDocument& document, int index, const wxCommandEvent& edit) const
{
    const Member::Pointer member = mField.member.In(document, index);
    const auto typed = ParseInteger(edit.GetString());
    switch (mField.kind) {
    case Kind::Integer:
        if (typed)
            SetInteger(member, *typed);
        // The value is read back since it may differ from the typed one: 70000 in a 16-bit member
        // is stored as 4464.
        Text()->AfterEdit(IntegerAt(member));
        break;
    case Kind::Collection:
    case Kind::ColorTable:
        // Out of range is refused rather than cut to 16 bits, as a cut number would name some
        // other collection or color table. A typed -1 is handled in FormControls::Store and does
        // not get here.
        if (typed && *typed >= 0 && *typed <= LastValue(mField.kind))
            SetInteger(member, *typed);
        Text()->AfterEdit(IntegerAt(member));
        break;
    case Kind::Real: {
        const auto real = ParseReal(edit.GetString());
        // A number can parse and still not fit the file's fixed-point form, so both are checked
        // before the record changes.
        const bool taken = real && RealToFixed(*real);
        if (taken)
            RealAt(member) = *real;
        Text()->AfterEdit(taken, FormatReal(RealAt(member), kDecimals));
        break;
    }
    case Kind::Angle:
        // Checked before the conversion, while the number is still in the file's units: 32767 is
        // taken, 32768 is not.
        if (typed && std::in_range<std::int16_t>(*typed))
            RealAt(member) = AngleToDegrees(*typed);
        Text()->AfterEdit(DegreesToAngle(RealAt(member)));
        break;
    case Kind::Choice:
        SetInteger(member, edit.GetInt() - 1);
        break;
    case Kind::BitChoice:
        // Item 3 stores 8. The remainder keeps the shift below 32, so an item 33 would come round
        // to bit 1.
        SetInteger(member, std::int64_t{1} << (edit.GetInt() % kMaskBits));
        break;
    case Kind::Flag: {
        // Made in 64 bits, so that its complement leaves all other bits of the widened value
        // alone. Clearing bit 2 of 5 gives 1.
        const std::int64_t mask = std::int64_t{1} << mField.bit;
        SetInteger(member, edit.IsChecked() ? IntegerAt(member) | mask : IntegerAt(member) & ~mask);
        break;
    }
    case Kind::ReadOnly:
    case Kind::Gap:
        break;
    }
}

void FieldControl::SetNoCollection(PhysicsDocument& document, int index)
{
    // The last value of each half is the one that means "no collection", so this field writes only
    // its own half.
    SetInteger(mField.member.In(document, index), LastValue(mField.kind));
    Fill(document, index);
}

NumberField* FieldControl::Text() const
{
    // Unchecked: right only for the kinds that CreateControl gives a NumberField.
    return static_cast<NumberField*>(mWindow);
}

void FieldControl::ShowText(const wxString& text)
{
    Text()->ShowStored(text);
}

void FieldControl::ShowItem(int item)
{
    auto* choice = static_cast<wxChoice*>(mWindow);
    if (!std::exchange(mListFilled, true))
        choice->Set(mField.list.Items());
    SelectOrClear(choice, item);
}
