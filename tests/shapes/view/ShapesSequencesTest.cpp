/*
 * Edits sequences through the fields, choices, cells and menus of the Shapes window and compares
 * the saved file byte for byte with a record built by hand. Each test opens mChunk with
 * OpenFirstSequence, acts on the controls, and then changes mChunk into what the file should hold.
 * Where nothing may be stored, the unsaved document is compared with the untouched chunk.
 */
#include "tests/shapes/view/ShapesWindow.h"
#include "tests/support/StoredFields.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShapesSequences : public ShapesWindow {
protected:
    void OpenFirstSequence()
    {
        OpenAt(SEQUENCES, mChunk);
        Select({0, 0, SEQUENCES, 0});
    }

    // Serves as input and as expectation: changes made before OpenFirstSequence go into the file,
    // later ones describe what the edits must have stored.
    ChunkBytes mChunk = SmallChunk();
};

TEST_F(ShapesSequences, EveryControlReachesItsField)
{
    OpenFirstSequence();
    EXPECT_EQ(TextOf(FIELD_KEY_FRAME_SOUND), "-1");
    Type(Control(FIELD_SEQUENCE_NAME), "run");
    EXPECT_EQ(mTree->GetItemText(mTree->GetSelection()), "0 - run");
    // Each control is given its own id as its number, so a misplaced value in the record tells
    // which control wrote it.
    for (const int id : {22, 23, 24, 26, 27, 28, 29})
        Type(Control(id), wxString::Format("%d", id));
    Pick(Control(CHOICE_TRANSFER_MODE), 21);
    Pick(Control(CHOICE_SEQUENCE_TYPE), 3);

    mChunk.sequences[0] =
        SequenceRecord("run", 11, 2, {}).PadTo(42).U16({22, 24, 21, 26, 27, 28, 29, 0, 23});
    // Cells start at byte 88. The eight old ones stay, and the new type adds two that hold -1.
    mChunk.sequences[0].PadTo(88).U16({0, 1, 1, 2, 2, -1, 0, 0, -1, -1, 0});
    ExpectSaves(mChunk);

    // The click takes the first cell from frame 0 down to -1.
    ClickAt(Find<SequenceView>(mFrame), {44, 70});
    mChunk.sequences[0].Put16(88, -1);
    ExpectSaves(mChunk);
}

TEST_F(ShapesSequences, ANumberThatWouldNotLoadIsNotStored)
{
    OpenFirstSequence();
    for (const int id : {FIELD_FRAMES_PER_VIEW, FIELD_KEY_FRAME, FIELD_LOOP_FRAME,
                         FIELD_FIRST_FRAME_SOUND, FIELD_KEY_FRAME_SOUND, FIELD_LAST_FRAME_SOUND}) {
        // 32768 is one more than a signed 16-bit field can hold; -1 is not tried, as it is a valid
        // sound.
        for (const char* text : {"-2", "32768", "x"})
            Type(Control(id), text);
    }
    EXPECT_FALSE(mDocument->IsModified());
    EXPECT_EQ(Saved(*mDocument), ShapesFile(mChunk));
}

TEST_F(ShapesSequences, AFieldIsMarkedWhileItsTextIsNotStoredAndShowsTheStoredOneOnceLeft)
{
    const char* name = "a name of forty characters, which is cut";
    const char* kept = "a name of forty characters, whic"; // what the record holds of it
    const struct {
        int id;
        FieldEdit edit;
    } cases[] = {
        {FIELD_FIRST_FRAME_SOUND, {{"-5"}, true, "-1"}}, // the file would not load
        {FIELD_LAST_FRAME_SOUND, {{"2x"}, true, "-1"}},  // not a number
        {FIELD_FRAMES_PER_VIEW, {{"-"}, true, "2"}},
        {FIELD_TICKS_PER_FRAME, {{"65539"}, true, "3"}}, // its low 16 bits are stored
        {FIELD_KEY_FRAME, {{"+0"}, false, "0"}},
        {FIELD_SEQUENCE_NAME, {{"run", kept, name}, true, kept}},
    };
    OpenFirstSequence();
    // The name is typed in its cut form before the full one, so the last text alters no byte of
    // the record and must be marked all the same.
    for (const auto& [id, edit] : cases)
        ExpectMarkedUntilLeft(Control(id), edit, mTree);
    mChunk.sequences[0] = SequenceRecord(kept, 4, 2, {0, 1, 1, 2, 2, -1, 0, 0});
    mChunk.sequences[0].Put16(42, 3);
    ExpectSaves(mChunk);
}

TEST_F(ShapesSequences, RetypingTheLengthKeepsTheCellsWhileTheSequenceStaysSelected)
{
    mChunk.sequences = {SequenceRecord("", 1, 3, {2, 1, 0}), SequenceRecord("", 1, 1, {1})};
    OpenFirstSequence();
    // Length 1 leaves only the cell 2, yet length 4 brings back 1 and 0 and adds a -1.
    for (const char* text : {"", "1", "4"})
        Type(Control(FIELD_FRAMES_PER_VIEW), text);
    Select({0, 0, SEQUENCES, 1});
    // Cells remembered for sequence 0 must not leak in here: the second cell is -1, not 1.
    Type(Control(FIELD_FRAMES_PER_VIEW), "2");
    mChunk.sequences = {SequenceRecord("", 1, 4, {2, 1, 0, -1}), SequenceRecord("", 1, 2, {1, -1})};
    ExpectSaves(mChunk);
}

TEST_F(ShapesSequences, DeletingRenumbersTheTree)
{
    OpenFirstSequence();
    Menu(MENU_SHAPES_NEW_SEQUENCE);
    EXPECT_TRUE(Shows("Sequence 0 of 3"));
    Click(Control(BUTTON_DELETE_SEQUENCE));
    // The added sequence was number 2 and moves down to 1 once number 0 is gone.
    EXPECT_EQ(mTree->GetItemText(Node({0, 0, SEQUENCES, 1})), "1 - new sequence");
    EXPECT_FALSE(IsEnabled(mFrame, wxID_DELETE) || Shows("Name:"));
    Menu(MENU_VIEW_TN_BEST_FIT);

    Select({0, 0, SEQUENCES, 0});
    Menu(wxID_DELETE);
    mChunk.sequences = {SequenceRecord("new sequence", 10, 0, {})};
    ExpectSaves(mChunk);
}

TEST_F(ShapesSequences, UnknownCodesAreToldAndKept)
{
    mChunk.sequences[1] = SequenceRecord("", 7, 1, std::vector(7, 0)).Put16(46, -9);
    OpenFirstSequence();
    Select({0, 0, SEQUENCES, 1});
    EXPECT_THAT(mDialogs.TakeMessages(),
                ElementsAre(HasSubstr("Warning: This sequence has an unknown type 7,")));
    // A mode without an entry leaves the choice empty, and showing it must not write anything back
    // to the record.
    EXPECT_EQ(Find<wxChoice>(mFrame, CHOICE_TRANSFER_MODE)->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Saved(*mDocument), ShapesFile(mChunk));
}

} // namespace
