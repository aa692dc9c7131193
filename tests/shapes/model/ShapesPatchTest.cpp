/*
 * Compares two shapes files by way of a patch: one test lays out the expected patch byte by byte,
 * one applies a patch and compares the saved result with the edited file, and one feeds in broken
 * entries. An entry names a collection and a depth, goes on with a definition and the records that
 * differ, and ends with "endc". Elements without a record are taken over from the document being
 * patched, which is why the counts in the definition matter so much in the failure cases.
 */
#include "tests/shapes/ShapesBytes.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

Bytes PatchBetween(const Bytes& base, const Bytes& edited)
{
    // The edited document writes the patch and takes the base as its argument. Swapping the two
    // would describe the way back.
    return Bytes::WrittenBy(
        [&](std::ostream& stream) { LoadShapes(edited)->SavePatch(stream, *LoadShapes(base)); });
}

ShapesDocument::PatchResult Apply(ShapesDocument& document, const Bytes& patch)
{
    std::istringstream stream = patch.Stream();
    return document.LoadPatch(stream);
}

// The start of an entry for the 8-bit version, up to its first record.
Bytes Entry(int collection, const ChunkBytes& chunk)
{
    return Bytes().U32({collection, 8}).Text("cldf").Append(chunk.Definition());
}

TEST(ShapesPatch, HoldsExactlyWhatDiffers)
{
    ChunkBytes edited = SmallChunk();
    edited.colorTables[1] = ColorRecords(4, 7);
    edited.sequences[1] = SequenceRecord("new", 1, 1, {2});
    edited.frames[0].Put16(20, 99); // only the scaled rectangle, which does not count
    edited.frames[2] = FrameRecord(1);
    edited.bitmaps.push_back(PlainBitmap(2, 1, 3));

    Bytes expected = Entry(0, edited);
    expected.Text("ctab").U32({1}).Append(edited.colorTables[1]);
    // Sequences and bitmaps carry their size after the index, colour tables and frames do not.
    // This sequence takes 88 bytes, 2 for its one frame index and 2 at the end, so 92.
    expected.Text("hlsh").U32({1, 92}).Append(edited.sequences[1]);
    expected.Text("llsh").U32({2}).Append(edited.frames[2]);
    expected.Text("bmap").U32({3, 36}).Append(edited.bitmaps[3]).Text("endc");
    // Unchanged entries are written too, as a bare header and end mark: first the 8-bit versions
    // of all the collections, then the 16-bit ones.
    for (int entry = 1; entry < 64; ++entry)
        expected.U32({entry % 32, entry < 32 ? 8 : 16}).Text("endc");
    EXPECT_EQ(PatchBetween(ShapesFile(SmallChunk()), ShapesFile(edited)), expected);
}

TEST(ShapesPatch, TurnsTheBaseIntoTheEditedFile)
{
    ChunkBytes reshaped = SmallChunk();
    reshaped.type = 4;
    reshaped.colorTables = {ColorRecords(9)};
    reshaped.sequences.pop_back();
    reshaped.bitmaps[2] = PlainBitmap(6, 2, 1);
    reshaped.frames[1] = FrameRecord(2, 60); // at the same scale as before
    reshaped.frames.push_back(FrameRecord(3, 40));
    reshaped.bitmaps.push_back(PlainBitmap(4, 4, 2));
    // The edit covers three situations: entry 0 changes its counts and contents, entry 5 loses its
    // contents, and entry 63 is absent from the base and has to be created.
    const Bytes base = ShapesFileOf({{0, SmallChunk().Build()}, {5, SmallChunk().Build()}});
    const Bytes edited = ShapesFileOf(
        {{0, reshaped.Build()}, {5, ChunkBytes().Build()}, {63, SmallChunk().Build()}});
    const Bytes patch = PatchBetween(base, edited);

    const auto document = LoadShapes(base);
    const auto result = Apply(*document, patch);
    EXPECT_TRUE(result.complete && result.changed);
    EXPECT_EQ(Saved(*document), edited);
    // The scaled width of 40 divided by the new bitmap's width of 4.
    EXPECT_EQ(document->GetFrame(0, 0, 3)->mScaleFactor, 10);

    // Applying the same patch again, a patch without differences or an empty stream succeeds but
    // must not count as a change.
    for (const Bytes& idle : {patch, PatchBetween(base, base), Bytes()}) {
        const auto again = Apply(*document, idle);
        EXPECT_TRUE(again.complete && !again.changed);
        EXPECT_EQ(Saved(*document), edited);
    }
}

TEST(ShapesPatch, ABadEntryChangesNothingButEarlierOnesStay)
{
    const ChunkBytes same = SmallChunk();
    ChunkBytes shrunk = same;
    // Most broken entries announce zero bitmaps. If such a definition took effect before its entry
    // was complete, the bitmaps would be missing from the saved bytes.
    shrunk.bitmaps.clear();
    ChunkBytes grown = same;
    grown.frames.emplace_back();
    ChunkBytes wider = same;
    wider.colorTables[0] = ColorRecords(5);
    const Bytes bitmap = PlainBitmap(1, 1, 1);
    // The record of a bitmap with one pixel takes 35 bytes, so any other size is wrong on purpose.
    const auto withBitmap = [&](int index, int size, const Bytes& record) {
        return Entry(0, same).Text("bmap").U32({index, size}).Append(record).Text("endc");
    };

    const std::pair<Bytes, const char*> cases[] = {
        {{0, 0, 0}, "stray bytes"},
        {Bytes().U32({32, 8}).Text("endc"), "Shapes patches cannot add entire collections"},
        {Bytes().U32({0, 24}).Text("endc"), "invalid depth"},
        {Entry(0, shrunk).Put16(12, 4).Text("endc"), "Unknown 'cldf' version 4 in patch"},
        {Entry(0, shrunk).Put16(32, -1).Text("endc"), "Invalid object counts"},
        {Entry(0, shrunk).PadTo(100), "ends in the middle"},
        {Entry(0, shrunk).Text("end"), "ends in the middle"},
        {Entry(7, {}), "ends in the middle"},
        {Entry(0, shrunk).Text("ctab").U32({2}), "[ShapesChunk] Invliad 'ctab' index"},
        {Entry(0, shrunk).Text("hlsh").U32({-1, 90}), "[ShapesChunk] Invalid 'hlsh' index"},
        {Entry(0, shrunk).Text("llsh").U32({3}), "[ShapesChunk] Invalid 'llsh' index"},
        {withBitmap(3, 35, bitmap), "[ShapesChunk] Invalid 'bmap' index"},
        {withBitmap(0, -12, bitmap), "size leads outside"},
        {withBitmap(0, INT32_MAX, bitmap), "size leads outside"},
        {withBitmap(0, 35, Bytes(bitmap).Put16(8, 4)), "Invalid bitmap depth 4"},
        {withBitmap(0, 35, Bytes(bitmap).Put32(0, 0x7FFF7FFF)), "unpack to far more"},
        {Bytes().U32({0, 8}).Text("ctab").U32({0}).Text("endc"), "comes before the 'cldf'"},
        {Entry(0, grown).Text("endc"), "leaves elements missing"},
        {Entry(7, same).Text("endc"), "leaves elements missing"},
        {Entry(0, shrunk).Text("cldf").Append(same.Definition()).Text("endc"),
         "leaves elements missing"},
        {Entry(0, wider).Text("ctab").U32({0}).Append(ColorRecords(5)).Text("endc"),
         "unequal size"},
    };
    LogCapture log;
    for (const auto& [entry, reason] : cases) {
        const auto document = LoadShapes(ShapesFile(same));
        // A good entry goes first and creates the 8-bit version of collection 1, entry 2 of the
        // file. It makes the result count as changed and has to survive the failure after it.
        const auto result = Apply(*document, Entry(1, {}).Text("endc").Append(entry));
        EXPECT_TRUE(!result.complete && result.changed) << reason;
        EXPECT_THAT(log.Take(), testing::ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(Saved(*document), ShapesFileOf({{0, same.Build()}, {2, ChunkBytes().Build()}}))
            << reason;
    }
}

} // namespace
