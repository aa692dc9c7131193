/*
 * Works the controls of the physics window and compares the document with bytes worked out
 * separately. mChunks is the model: OpenChunks opens a file made from it, Edit and Toggle work a
 * control and make the same change in mChunks, and Holds compares the two. What a test puts in
 * mChunks before OpenChunks is therefore the starting state, and what it puts there later is a
 * prediction. The edits go to record 1, which has neighbours, so that a write to the wrong record
 * shows.
 */
#include "tests/physics/view/PhysicsWindow.h"
#include "tests/support/StoredFields.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// How a value lies in the file, which also decides what Edit enters: a 16-bit integer, 16.16 fixed
// point, the two parts of a collection word, an item number less one, or a 32-bit mask with one
// bit set.
enum Encoding { kShort, kFixed, kCollection, kColorTable, kChoice, kClass };

struct Value {
    int id;
    Encoding encoding;
    std::size_t offset;
};

// Check boxes with consecutive identifiers for consecutive bits of a number `width` bytes wide.
struct Flags {
    int firstId;
    int count;
    std::size_t offset;
    std::size_t width;
    // Counted from the least significant bit. A bit without a box splits a number into two
    // entries: the effect flags have boxes for bits 0 to 2 and for bit 4.
    int firstBit;
};

// One tree item and the controls on its form. Pages can share bytes: controls 11 and 28 both edit
// offset 132, and 12 and 36 both edit 148.
struct Page {
    TreePath path; // to the table's record 1
    Table table;
    std::vector<Value> values;
    std::vector<Flags> flags;
};

// The offsets are those of the file format, and owe nothing to the forms' own tables.
// clang-format off
const Page kPages[] = {
    {{"Creature 1", "Appearance and Sounds"}, kMonsters,
     {{0, kCollection, 0}, {1, kColorTable, 0}, {2, kShort, 104}, {3, kShort, 106},
      {4, kShort, 108}, {5, kShort, 110}, {6, kShort, 112}, {7, kShort, 114}, {8, kShort, 116},
      {9, kShort, 118}, {10, kShort, 120}, {11, kShort, 132}, {12, kShort, 148},
      {13, kChoice, 32}, {14, kChoice, 34}, {15, kChoice, 36}, {16, kChoice, 38},
      {17, kChoice, 40}, {18, kChoice, 42}, {19, kChoice, 44}, {20, kChoice, 46},
      {21, kShort, 48}, {22, kFixed, 28}},
     {}},
    {{"Creature 1", "Combat Settings"}, kMonsters,
     {{23, kShort, 122}, {24, kChoice, 124}, {25, kShort, 126}, {26, kShort, 128},
      {27, kShort, 130}, {28, kShort, 132}, {29, kShort, 134}, {30, kShort, 136},
      {31, kShort, 138}, {32, kChoice, 140}, {33, kShort, 142}, {34, kShort, 144},
      {35, kShort, 146}, {36, kShort, 148}, {37, kShort, 150}, {38, kShort, 152},
      {39, kShort, 154}, {40, kShort, 90}, {41, kChoice, 92}, {42, kShort, 96}, {43, kShort, 98},
      {44, kFixed, 100}, {46, kChoice, 66}, {47, kChoice, 68}},
     {{45, 1, 94, 2, 0}}},
    {{"Creature 1", "Physical Constants"}, kMonsters,
     {{48, kShort, 2}, {49, kShort, 52}, {50, kShort, 54}, {51, kShort, 82}, {52, kShort, 86},
      {53, kShort, 84}, {54, kShort, 58}, {55, kShort, 60}, {56, kFixed, 62}, {57, kShort, 56},
      {58, kShort, 88}, {59, kShort, 76}, {60, kShort, 78}, {61, kShort, 80}, {62, kChoice, 50},
      {63, kChoice, 70}},
     {}},
    {{"Creature 1", "Behavior Settings"}, kMonsters,
     {{64, kClass, 16}},
     {{65, 16, 20, 4, 0}, {81, 16, 24, 4, 0}, {97, 27, 12, 4, 1}}},
    {{"Creature 1", "Immunities and Weaknesses"}, kMonsters,
     {},
     {{124, 24, 4, 4, 0}, {148, 24, 8, 4, 0}}},
    {{"Effect 1"}, kEffects,
     {{172, kCollection, 0}, {173, kColorTable, 0}, {174, kShort, 2}, {175, kFixed, 4},
      {176, kChoice, 12}},
     {{177, 3, 8, 2, 0}, {180, 1, 8, 2, 4}}},
    {{"Shot 1"}, kShots,
     {{204, kCollection, 0}, {205, kColorTable, 0}, {206, kShort, 2}, {207, kShort, 24},
      {208, kShort, 26}, {209, kShort, 16}, {210, kShort, 18}, {211, kShort, 36},
      {212, kShort, 38}, {213, kShort, 10}, {214, kShort, 12}, {215, kFixed, 28},
      {216, kFixed, 40}, {217, kChoice, 20}, {218, kChoice, 44}, {219, kChoice, 46},
      {220, kChoice, 4}, {221, kChoice, 6}, {222, kChoice, 8}, {223, kChoice, 14}},
     {{181, 22, 32, 4, 0}, {203, 1, 22, 2, 0}}},
    {{"Running"}, kConstants,
     {{224, kFixed, 0}, {225, kFixed, 4}, {226, kFixed, 8}, {227, kFixed, 12}, {228, kFixed, 16},
      {229, kFixed, 20}, {230, kFixed, 24}, {231, kFixed, 28}, {232, kFixed, 32},
      {233, kFixed, 36}, {234, kFixed, 72}, {235, kFixed, 76}, {236, kFixed, 80},
      {237, kFixed, 84}, {238, kFixed, 40}, {239, kFixed, 44}, {240, kFixed, 48},
      {241, kFixed, 52}, {242, kFixed, 56}, {243, kFixed, 60}, {244, kFixed, 64},
      {245, kFixed, 68}, {246, kFixed, 88}, {247, kFixed, 92}, {248, kFixed, 96},
      {249, kFixed, 100}},
     {}},
    {{"Weapon 1", "Weapon Definition"}, kWeapons,
     {{260, kCollection, 38}, {261, kColorTable, 38}, {262, kShort, 40}, {263, kShort, 42},
      {264, kShort, 44}, {265, kShort, 48}, {266, kShort, 50}, {267, kShort, 52},
      {268, kShort, 54}, {269, kShort, 56}, {270, kShort, 58}, {271, kShort, 12},
      {272, kFixed, 8}, {273, kFixed, 14}, {274, kFixed, 18}, {275, kFixed, 22},
      {276, kFixed, 26}, {277, kFixed, 30}, {278, kChoice, 0}, {279, kChoice, 4}},
     {{250, 5, 6, 2, 0}, {255, 5, 6, 2, 6}}},
    {{"Weapon 1", "Trigger Settings"}, kWeapons,
     {{280, kShort, 62}, {281, kShort, 66}, {282, kShort, 68}, {283, kShort, 70},
      {284, kShort, 72}, {285, kShort, 88}, {286, kShort, 90}, {287, kShort, 92},
      {288, kShort, 96}, {289, kChoice, 86}, {290, kChoice, 64}, {291, kChoice, 74},
      {292, kChoice, 76}, {293, kChoice, 78}, {294, kChoice, 80}, {295, kChoice, 82},
      {296, kChoice, 84}, {297, kChoice, 94}, {298, kShort, 98}, {299, kShort, 102},
      {300, kShort, 104}, {301, kShort, 106}, {302, kShort, 108}, {303, kShort, 124},
      {304, kShort, 126}, {305, kShort, 128}, {306, kShort, 132}, {307, kChoice, 122},
      {308, kChoice, 100}, {309, kChoice, 110}, {310, kChoice, 112}, {311, kChoice, 114},
      {312, kChoice, 116}, {313, kChoice, 118}, {314, kChoice, 120}, {315, kChoice, 130}},
     {}},
};
// clang-format on

class PhysicsForms : public WindowTest {
protected:
    PhysicsWindow OpenChunks() { return PhysicsWindow(Open("physics", PhysicsFile(mChunks))); }

    // The file is to have these bytes at that offset in the table's record 1.
    void Expect(Table table, std::size_t offset, const Bytes& bytes)
    {
        // Skipping one record's size reaches the second record: for effects, offset 4 is byte 14 +
        // 4 = 18 of the table.
        std::ranges::copy(bytes, &mChunks[table].data[kRecordSizes[table] + offset]);
    }

    // Enters a value that no other control gets, and notes what the file should then hold.
    void Edit(wxWindow* control, Table table, const Value& value)
    {
        const int id = value.id;
        // Read from the model before the edit, because the two parts of a collection word are
        // edited one at a time and the other part must survive.
        const int word = mChunks[table].data.Get16(kRecordSizes[table] + value.offset);
        switch (value.encoding) {
        case kShort:
            // The identifier makes the number unique: control 28 enters -1028, so a value that
            // lands in another control's field can't pass for that field's own.
            Type(control, std::to_string(-1000 - id));
            return Expect(table, value.offset, Bytes().U16({-1000 - id}));
        case kFixed:
            // Control 22 enters 22.2500, stored as 22 and 0.25 * 65536 = 0x4000.
            Type(control, std::to_string(id) + ".2500");
            return Expect(table, value.offset, Bytes().U16({id, 0x4000}));
        case kCollection:
            // The result differs from the present collection and stays below 16. From 0x34 it
            // enters 5, which gives 0x25 with the colour table's bits kept.
            Type(control, std::to_string((word + 1) & 15));
            return Expect(table, value.offset, Bytes().U16({(word & 0xE0) | ((word + 1) & 15)}));
        case kColorTable:
            // The shift comes before the exclusive or, so the colour table's lowest bit is
            // flipped: 0x25 holds 1, gets 0 and becomes 0x05. kPages lists the collection first,
            // which leaves it below 16, so the flip can't produce 0xFF, the word for none.
            Type(control, std::to_string(word >> 5 ^ 1));
            return Expect(table, value.offset, Bytes().U16({word ^ 0x20}));
        case kChoice: {
            // The remainder keeps the item within the list, whatever its length. Item 0 stands for
            // -1, so item 13 is stored as 12.
            const int item = id % static_cast<int>(dynamic_cast<wxChoice&>(*control).GetCount());
            Pick(control, item);
            return Expect(table, value.offset, Bytes().U16({item - 1}));
        }
        case kClass:
            // Item 9 replaces the whole random mask with bit 9, 0x200.
            Pick(control, 9);
            return Expect(table, value.offset, Bytes().U32({1 << 9}));
        }
    }

    void Toggle(wxCheckBox* box, const Page& page, const Flags& flags)
    {
        // The number is big-endian, so bits 0 to 7 lie in its last byte. Control 106, in the entry
        // that starts at 97, is bit 1 + 106 - 97 = 10, which is bit 2 of the record's byte 14.
        const int bit = flags.firstBit + box->GetId() - flags.firstId;
        const std::size_t lastByte = kRecordSizes[page.table] + flags.offset + flags.width - 1;
        std::uint8_t& byte = mChunks[page.table].data[lastByte - bit / 8];
        EXPECT_EQ(box->GetValue(), byte >> bit % 8 & 1) << "control " << box->GetId();
        Tick(box, !box->GetValue());
        byte ^= 1 << bit % 8;
    }

    Chunks mChunks = RandomChunks(3);
};

// A choice with no selection gives an empty text. A control of any other kind than these two makes
// the reference cast throw.
wxString Shown(wxWindow* control)
{
    if (const auto* choice = dynamic_cast<wxChoice*>(control))
        return choice->GetStringSelection();
    return dynamic_cast<wxTextCtrl&>(*control).GetValue();
}

TEST_F(PhysicsForms, EveryControlEditsItsOwnBytesAndShowsThemAgain)
{
    const PhysicsWindow window = OpenChunks();
    std::set<int> edited;
    const auto check = [&](int id) {
        EXPECT_TRUE(window.Holds(mChunks)) << "after control " << id;
        EXPECT_TRUE(window.document->IsModified()) << "control " << id;
        // Cleared so that the next control has to set it by itself.
        window.document->Modify(false);
        edited.insert(id);
    };

    for (const Page& page : kPages) {
        window.Select(page.path);
        std::map<wxWindow*, wxString> entered;
        for (const Value& value : page.values) {
            wxWindow* control = Find(window.frame, value.id);
            Edit(control, page.table, value);
            check(value.id);
            // Kept as displayed, to compare once the form has been filled from the document again.
            entered[control] = Shown(control);
        }
        for (const Flags& flags : page.flags) {
            for (int id = flags.firstId; id < flags.firstId + flags.count; ++id) {
                // Two clicks try both states of the bit and leave it as it was.
                for (int click = 0; click < 2; ++click) {
                    Toggle(Find<wxCheckBox>(window.frame, id), page, flags);
                    check(id);
                }
            }
        }

        TreePath other = page.path;
        // The same page of record 2. Constants have just two sets, so Running gives way to
        // Walking.
        other[0] = page.table == kConstants ? "Walking" : other[0].BeforeLast(' ') + " 2";
        // The other record puts its own values in the controls, so the text found on return must
        // come from the document.
        window.Select(other);
        window.Select(page.path);
        for (const auto& [control, text] : entered)
            EXPECT_EQ(Shown(control), text) << "control " << control->GetId();
    }
    // The identifiers run from 0 to 315, so a control left out of kPages shows here.
    EXPECT_EQ(edited.size(), 316);
}

TEST_F(PhysicsForms, StoresOnlyWhatTheFileCanHoldButAlwaysCountsAsAnEdit)
{
    const struct {
        const char* page;
        int id;
        std::vector<const char*> refused;
        const char* accepted;
        std::size_t offset;
        Bytes stored;
    } cases[] = {
        {"Appearance and Sounds", 0, {"32", "-2", "65536"}, "31", 0, Bytes().U16({0x1F})},
        {"Appearance and Sounds", 1, {"8", "-2", "65536"}, "7", 0, Bytes().U16({0xFFFF})},
        {"Combat Settings", 26, {"32768", "-32769", "1.5"}, "-32768", 128, Bytes().U16({0x8000})},
        {"Physical Constants",
         48,
         {"", "-", "1.5", "2 ", "4294967297"},
         "70000",
         2,
         Bytes().U16({4464})},
        {"Physical Constants",
         56,
         {"32768", "32767.999999", "-32768.1", "inf", "nan", "1,5"},
         "-32768",
         62,
         Bytes().U32({0x80000000})},
    };
    // Collection 3 with colour table 0, so the words expected below don't depend on random bytes.
    Expect(kMonsters, 0, Bytes().U16({3}));
    const PhysicsWindow window = OpenChunks();
    // The cases build on each other: collection 31 with colour table 0 gives 0x1F, then colour
    // table 7 fills the low byte, which is stored as 0xFFFF. Control 48 takes a 32-bit integer and
    // keeps its low 16 bits, 70000 - 65536 = 4464, while control 26 refuses what 16 bits can't
    // hold.
    for (const auto& [page, id, refused, accepted, offset, stored] : cases) {
        window.Select({"Creature 1", page});
        // 32767.999999 * 65536 is about 2147483647.93, whose nearest integer is past the 32-bit
        // limit, so it is refused like 32768.
        for (const char* text : refused) {
            window.document->Modify(false);
            Type(Find(window.frame, id), text);
            EXPECT_TRUE(window.Holds(mChunks)) << id << ": " << text;
            EXPECT_TRUE(window.document->IsModified()) << id << ": " << text;
        }
        Type(Find(window.frame, id), accepted);
        Expect(kMonsters, offset, stored);
        EXPECT_TRUE(window.Holds(mChunks)) << id << ": " << accepted;
    }
}

TEST_F(PhysicsForms, MinusOneInEitherHalfOfACollectionWordMeansNoCollection)
{
    const PhysicsWindow window = OpenChunks();
    window.Select({"Effect 1"});
    Type(Find(window.frame, 172), "-1");
    Expect(kEffects, 0, Bytes().U16({0xFFFF}));
    // The low five bits of 0xFFFF are 31 and the next three are 7, so both fields change although
    // one was typed in.
    EXPECT_EQ(window.Text(172) + " " + window.Text(173), "31 7");

    window.Select({"Weapon 1", "Weapon Definition"});
    Type(Find(window.frame, 261), "-1");
    Expect(kWeapons, 38, Bytes().U16({0xFFFF}));
    EXPECT_EQ(window.Text(260) + " " + window.Text(261), "31 7");
    EXPECT_TRUE(window.Holds(mChunks));
}

TEST_F(PhysicsForms, AFieldIsMarkedWhileItsTextIsNotStoredAndShowsTheStoredValueOnceLeft)
{
    const struct {
        TreePath path;
        int id;
        FieldEdit edit;
    } cases[] = {
        {{"Effect 1"}, 172, {{"4", "40"}, true, "4"}},
        {{"Creature 1", "Physical Constants"}, 48, {{"70000"}, true, "4464"}},
        {{"Creature 1", "Physical Constants"}, 56, {{"1.5"}, false, "1.5000"}},
        {{"Creature 1", "Physical Constants"}, 56, {{"1.5x"}, true, "1.5000"}},
        {{"Creature 1", "Combat Settings"}, 26, {{"40000"}, true, "100"}},
        {{"Creature 1", "Combat Settings"}, 26, {{"+07"}, false, "7"}},
    };
    Expect(kEffects, 0, Bytes().U16({3}));
    Expect(kMonsters, 128, Bytes().U16({100}));
    const PhysicsWindow window = OpenChunks();
    // The order matters: 1.5x is refused and falls back to the 1.5 of the case before, as 40000
    // does to the 100 put in the file. 70000 is marked although something is stored, because that
    // is 4464. +07 is another spelling of 7 and isn't marked.
    for (const auto& [path, id, edit] : cases) {
        window.Select(path);
        ExpectMarkedUntilLeft(Find(window.frame, id), edit, window.tree);
    }
    Expect(kEffects, 0, Bytes().U16({4}));
    Expect(kMonsters, 2, Bytes().U16({4464}));
    Expect(kMonsters, 62, Bytes().U32({0x18000}));
    Expect(kMonsters, 128, Bytes().U16({7}));
    EXPECT_TRUE(window.Holds(mChunks));
}

// The class shown is that of the highest set bit: a mask of 6 has bits 1 and 2 and shows class 2,
// while bit 16 has no item. A mask of 0 shows class 0.
TEST_F(PhysicsForms, AChoiceShowsNothingForAValueThatHasNoItem)
{
    const struct {
        int sound;
        const char* soundShown;
        std::int64_t classMask;
        const char* classShown;
    } cases[] = {
        {214, "Sound 214", 6, "Creature class 2"},
        {-3, "", -1, ""},
        {-1, "None", 0, "Creature class 0"},
        {215, "", 1 << 16, ""},
    };
    mChunks = RandomChunks(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        mChunks[kMonsters]
            .data.Put16(156 * i + 32, cases[i].sound)
            .Put32(156 * i + 16, cases[i].classMask);

    const PhysicsWindow window = OpenChunks();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        window.Select({"Creature " + std::to_string(i), "Appearance and Sounds"});
        EXPECT_EQ(Shown(Find(window.frame, 13)), cases[i].soundShown);
        window.Select({"Creature " + std::to_string(i), "Behavior Settings"});
        EXPECT_EQ(Shown(Find(window.frame, 64)), cases[i].classShown);
    }
    // Showing a mask of 6 as one class must not write that class's single bit back.
    EXPECT_TRUE(window.Holds(mChunks));
}

} // namespace
