/*
 * Makes the rows of the forms' tables, one function for each kind of field, so that a row sets
 * only what its kind uses and the rest keeps its defaults.
 */
#include "physics/view/Field.h"

#include "common/DefaultNames.h"

Field Integer(int id, const wxString& label, const Member& member)
{
    return {Field::Kind::Integer, id, label, member};
}

Field ReadOnly(const wxString& label, const Member& member)
{
    return {Field::Kind::ReadOnly, wxID_ANY, label, member};
}

Field Collection(int id, const wxString& label, const Member& member)
{
    return {Field::Kind::Collection, id, label, member};
}

Field ColorTable(int id, const wxString& label, const Member& member)
{
    return {Field::Kind::ColorTable, id, label, member};
}

Field Real(int id, const wxString& label, const Member& member)
{
    return {Field::Kind::Real, id, label, member};
}

Field Angle(int id, const wxString& label, const Member& member)
{
    return {Field::Kind::Angle, id, label, member};
}

Field Choice(int id, const wxString& label, const Member& member, const ChoiceList& list)
{
    // The names let `bit` be skipped, which comes before `list` in Field.
    return {.kind = Field::Kind::Choice, .id = id, .label = label, .member = member, .list = list};
}

Field BitChoice(int id, const wxString& label, const Member& member, const ChoiceList& list)
{
    return {
        .kind = Field::Kind::BitChoice, .id = id, .label = label, .member = member, .list = list};
}

Field Flag(int id, const wxString& label, const Member& member, int bit)
{
    return {Field::Kind::Flag, id, label, member, bit};
}

Field Gap(int height, int width)
{
    // The parameters come height first, but wxSize takes the width first.
    return {.kind = Field::Kind::Gap, .gap = {width, height}};
}

Field Heading(const wxString& label)
{
    // A Gap with a label: the text stands in the label column, and the room beside it makes the
    // row 30 pixels high or more.
    return {.kind = Field::Kind::Gap, .label = label, .gap = {30, 30}};
}

Fields NamedFlags(int firstId, const wxString& category, const Member& member, int count)
{
    Fields flags;
    // Identifiers run on with the bits: from firstId 65, bits 0 to 2 get 65, 66 and 67, so the
    // whole range must be free.
    for (int bit = 0; bit < count; ++bit)
        flags.push_back(
            Flag(firstId + bit, DefaultNames::Instance()->Get(category, bit), member, bit));
    return flags;
}
