#pragma once

// The words in which the forms' tables are written.

#include "physics/model/PhysicsDocument.h"
#include "physics/view/ChoiceList.h"

#include <functional>
#include <variant>

// A member of a record, or of one of its sub-records:
//     {&MonsterDefinition::mMeleeAttack, &AttackDefinition::mDx}
class Member {
public:
    using Pointer =
        std::variant<std::int16_t*, std::uint16_t*, std::int32_t*, std::uint32_t*, double*>;

    Member() = default;

    template <typename Record, typename Value>
    Member(Value Record::*member)
        : mFind([=](PhysicsDocument& document, int index) {
              return &(document.Get<Record>(index).*member);
          })
    {
    }

    template <typename Record, typename SubRecord, typename Value>
    Member(SubRecord Record::*subRecord, Value SubRecord::*member)
        : mFind([=](PhysicsDocument& document, int index) {
              return &(document.Get<Record>(index).*subRecord.*member);
          })
    {
    }

    // The member in the record at that index of its table.
    Pointer In(PhysicsDocument& document, int index) const { return mFind(document, index); }

private:
    std::function<Pointer(PhysicsDocument&, int)> mFind;
};

// One row of a form's table: a control, and the member that it shows and edits.
struct Field {
    enum class Kind {
        Integer,    // keeps the low 16 bits of what is typed
        ReadOnly,   // an integer that is only shown
        Collection, // -1 sets both this and the ColorTable to "no collection"
        ColorTable,
        Real,
        Angle,     // typed in the file's units, held in degrees
        Choice,    // item k is the value k - 1
        BitChoice, // item k is the value with only bit k set
        Flag,
        Gap, // no control, only room
    };

    Kind kind;
    int id = wxID_ANY;
    wxString label{};
    Member member{};
    int bit = 0;
    ChoiceList list{};
    wxSize gap{};
};

using Fields = std::vector<Field>;

Field Integer(int id, const wxString& label, const Member& member);
Field ReadOnly(const wxString& label, const Member& member);
Field Collection(int id, const wxString& label, const Member& member);
Field ColorTable(int id, const wxString& label, const Member& member);
Field Real(int id, const wxString& label, const Member& member);
Field Angle(int id, const wxString& label, const Member& member);
Field Choice(int id, const wxString& label, const Member& member, const ChoiceList& list);
Field BitChoice(int id, const wxString& label, const Member& member, const ChoiceList& list);
Field Flag(int id, const wxString& label, const Member& member, int bit);
Field Gap(int height, int width = 0);
Field Heading(const wxString& label);

// A Flag for each of the member's lowest `count` bits, labelled with the category's default names.
Fields NamedFlags(int firstId, const wxString& category, const Member& member, int count);
