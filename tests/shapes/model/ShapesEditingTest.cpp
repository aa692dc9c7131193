/*
 * Edits a small chunk in memory and checks what is left, through getters or by comparing the saved
 * bytes with a chunk built by hand. The fixture loads a new document for each test, and its chunk
 * and walk are references into that document. The expected numbers start from a walk of four views
 * with two cells each: 0, 1, 1, 2, 2, -1, 0, 0.
 */
#include "tests/shapes/ShapesBytes.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class ShapesEditing : public testing::Test {
protected:
    // Members are initialised in the order of declaration, so the document must stay above the
    // references taken from it.
    std::unique_ptr<ShapesDocument> mDocument = LoadShapes(ShapesFile(SmallChunk()));
    ShapesChunk& mChunk = *mDocument->GetChunk(0, 0);
    ShapesSequence& mWalk = *mChunk.GetSequence(0);
    LogCapture mLog;
};

TEST_F(ShapesEditing, ReferencesFollowADeletion)
{
    // Index 3 is one past the last bitmap and the last frame, so neither call may change anything.
    mChunk.DeleteBitmap(3);
    mChunk.DeleteFrame(3);
    EXPECT_EQ(Saved(*mDocument), ShapesFile(SmallChunk()));

    mChunk.DeleteBitmap(0);
    EXPECT_EQ(mChunk.GetFrame(0)->mBitmapIndex, -1);
    EXPECT_EQ(mChunk.GetFrame(1)->mBitmapIndex, 1);
    mChunk.DeleteFrame(1);
    // Cells that held the deleted frame 1 become -1, and those that held 2 move down to 1.
    EXPECT_THAT(mWalk.FrameIndexes(), ElementsAre(0, -1, -1, 1, 1, -1, 0, 0));
}

TEST_F(ShapesEditing, AFullTableTakesNoMore)
{
    while (mChunk.FrameCount() < 32767)
        ASSERT_TRUE(mChunk.InsertFrame(mChunk.MakeNextFrame()));
    EXPECT_FALSE(mChunk.InsertFrame(mChunk.MakeNextFrame()));
    EXPECT_EQ(mLog.Take().size(), 1u);
    EXPECT_EQ(LoadShapes(Saved(*mDocument))->CollectionFrameCount(0, 0), 32767u);
}

TEST_F(ShapesEditing, ColorTablesAreKeptToOneSize)
{
    for (const int size : {2, 6}) {
        auto table = std::make_unique<ShapesColorTable>();
        while (table->ColorCount() < size)
            table->AppendColor({9, 9, 9});
        mChunk.InsertColorTable(std::move(table));
    }
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(mChunk.GetColorTable(i)->ColorCount(), 6);
    // A table that was too short is filled up with black, each new colour taking its index as its
    // value.
    EXPECT_EQ(mChunk.GetColorTable(0)->GetColor(5), ShapesColor(0, 0, 0, 5));
    EXPECT_EQ(mChunk.GetColorTable(2)->GetColor(2), ShapesColor(0, 0, 0, 2));
}

TEST_F(ShapesEditing, AGradientTruncatesTowardsItsFirstColour)
{
    ShapesColorTable& table = *mChunk.GetColorTable(0);
    table.GetColor(0) = ShapesColor(0, 1000, 65535, 0);
    table.GetColor(3) = ShapesColor(1000, 0, 65535, 3);
    table.MakeGradient(0, 3);
    // The step from the first colour is what gets truncated: 1000 - 333.3 gives 667, not 666.
    EXPECT_EQ(table.GetColor(1), ShapesColor(333, 667, 65535, 1));
    EXPECT_EQ(table.GetColor(2), ShapesColor(666, 334, 65535, 2));
}

TEST_F(ShapesEditing, TheScaledRectangleFollowsBitmapAndPoints)
{
    const auto rectangle = [&](int scale) {
        ShapesFrame f;
        f.mScaleFactor = scale;
        std::tie(f.mOriginX, f.mOriginY, f.mKeypointX, f.mKeypointY) = std::tuple(10, 20, 30, 5);
        f.ComputeScaledRectangle(
            *LoadShapes(ShapesFile(ChunkBytes{.bitmaps = {PlainBitmap(64, 32, 0)}}))
                 ->GetBitmap(0, 0, 0));
        return std::array{f.mScaledLeft,   f.mScaledRight,   f.mScaledTop,
                          f.mScaledBottom, f.mScaledOriginX, f.mScaledOriginY};
    };
    EXPECT_THAT(rectangle(2), ElementsAre(-20, 108, 40, -24, 40, 30));
    // INT32_MAX ends in sixteen set bits, so once cut to 16 bits it scales like -1: the left edge,
    // -10 times the scale, becomes 10.
    EXPECT_THAT(rectangle(INT32_MAX), ElementsAre(10, -54, -20, 12, -20, -15));
}

TEST_F(ShapesEditing, CellsThatWereCutOffComeBackButDroppedViewsDoNot)
{
    ShapesSequence::RowMemory rows;
    mWalk.SetFramesPerView(1, rows);
    EXPECT_THAT(mWalk.FrameIndexes(), ElementsAre(0, 1, 2, 0));
    mWalk.FrameIndexes()[0] = 9;
    mWalk.SetFramesPerView(3, rows);
    // The memory gives back the cells cut off from each row, but the 9 written meanwhile stays.
    // Cells that never existed are -1.
    EXPECT_THAT(mWalk.FrameIndexes(), ElementsAre(9, 1, -1, 1, 2, -1, 2, -1, -1, 0, 0, -1));

    mWalk.SetFramesPerView(1, rows);
    mWalk.SetNumberOfViews(1, rows);
    mWalk.SetNumberOfViews(4, rows);
    mWalk.SetFramesPerView(2, rows);
    EXPECT_THAT(mWalk.FrameIndexes(), ElementsAre(9, 1, -1, -1, -1, -1, -1, -1));
}

TEST_F(ShapesEditing, ANameIsCutToItsFieldAndForeignCharactersBecomeQuestionMarks)
{
    mWalk.SetName(L"\u00E9\u4E16\U0001F600" + wxString('x', 40));
    ChunkBytes expected = SmallChunk();
    // The field holds 32 bytes: one for the first letter, two question marks and 29 of the 40 x.
    expected.sequences[0] =
        SequenceRecord("\x8E??" + std::string(29, 'x'), 4, 2, {0, 1, 1, 2, 2, -1, 0, 0});
    EXPECT_EQ(Saved(*mDocument), ShapesFile(expected));
}

} // namespace
