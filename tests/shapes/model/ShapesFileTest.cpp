/*
 * Loads files laid out byte by byte and saves them again, to pin down the format in both
 * directions. Well-formed input has to come back unchanged, untidy input in a tidied form, and
 * damaged input has to be refused with a message that names the reason. A file has 64 entries, two
 * for each collection, so entry 3 is the second version of collection 1 and entry 62 the first
 * version of collection 31. Many cases patch a good chunk at a fixed offset, so those offsets have
 * to move along with any change to the layout in the builders.
 */
#include "tests/shapes/ShapesBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The chunk without its last bytes, but honest about its size.
Bytes Cut(const ChunkBytes& chunk, std::size_t bytes)
{
    Bytes cut = chunk.Build();
    // The object of a call is evaluated before the arguments, so cut.size() is already the
    // shortened size when it goes into the size field at offset 34.
    return cut.PadTo(cut.size() - bytes).Put32(34, cut.size());
}

TEST(ShapesFile, HandLaidBytesLoadAsTheySay)
{
    ChunkBytes chunk = SmallChunk();
    // Colour records take 8 bytes, so these offsets fall into the second colour: its flag byte,
    // its value and its first component.
    chunk.colorTables[1].Put8(8, 0x80).Put8(9, 77).Put16(10, 0x12AB);
    // 0xA000 sets the outer two of the three flag bits and leaves the middle one, the vertical
    // mirror, clear. The lightness 0x8000 is half of 0x10000, hence the 50 percent below.
    chunk.frames[1] = Bytes()
                          .U16({0xA000})
                          .U32({0x8000})
                          .U16({2, 11, 12, 13, 14, -15, 16, 17, 18, 19, 20})
                          .Zeros(8);
    // The name has a length byte and is padded up to offset 38. The numbers that follow end at 60,
    // and the frame indexes start at 88.
    chunk.sequences[1] = Bytes()
                             .U16({7, 9})
                             .U8({4})
                             .Text("caf\x8E")
                             .PadTo(38)
                             .U16({1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11})
                             .PadTo(88)
                             .U16({2, 0});
    // Each collection has a header of 32 bytes, so offsets 32 and 34 are the status and the flags
    // of collection 1.
    const Bytes file = ShapesFileOf({{3, chunk.Build()}, {62, SmallChunk().Build()}})
                           .Put16(32, -3)
                           .Put16(34, 0x8001);
    const auto document = LoadShapes(file);
    EXPECT_EQ(Saved(*document), file);

    EXPECT_EQ(document->CollectionStatus(1), -3);
    EXPECT_EQ(document->CollectionFlags(1), 0x8001);
    EXPECT_FALSE(document->CollectionDefined(1, 0));
    EXPECT_EQ(document->GetBitmap(1, 0, 0), nullptr);
    EXPECT_EQ(document->GetBitmap(1, 1, 3), nullptr);
    EXPECT_EQ(document->GetColorTable(1, 1, 1)->GetColor(1),
              ShapesColor(0x12AB, 0x200, 200 << 8, 77, true));
    // The first two bitmaps are stored differently but must unpack to the same rows.
    EXPECT_EQ(PixelsOf(document->GetBitmap(1, 1, 0)), (Bytes{1, 2, 3, 3, 2, 0}));
    EXPECT_EQ(PixelsOf(document->GetBitmap(1, 1, 1)), (Bytes{1, 2, 3, 3, 2, 0}));
    EXPECT_EQ(PixelsOf(document->GetBitmap(1, 1, 2)), (Bytes{0, 0, 2, 0, 1, 3}));

    const ShapesFrame& f = *document->GetFrame(1, 1, 1);
    EXPECT_TRUE(f.mXMirror && !f.mYMirror && f.mKeypointObscured);
    EXPECT_EQ(f.LightnessPercent(), 50);
    EXPECT_THAT((std::array{f.mOriginX, f.mOriginY, f.mKeypointX, f.mKeypointY, f.mScaledLeft,
                            f.mScaledRight, f.mScaledTop, f.mScaledBottom, f.mScaledOriginX,
                            f.mScaledOriginY}),
                ElementsAre(11, 12, 13, 14, -15, 16, 17, 18, 19, 20));
    // The scale is not stored. It comes from the scaled rectangle and the bitmap: from -15 to 16
    // is 31, divided by the bitmap's width of 3, which gives 10.
    EXPECT_EQ(f.mScaleFactor, 31 / 3);
    EXPECT_EQ(document->GetFrame(1, 1, 2)->mScaleFactor, 5);

    const ShapesSequence& s = *document->GetSequence(1, 1, 1);
    EXPECT_EQ(s.Name(), L"caf\u00E9");
    EXPECT_THAT((std::array{s.mTicksPerFrame, s.mKeyFrame, s.mTransferMode, s.mTransferModePeriod,
                            s.mFirstFrameSound, s.mKeyFrameSound, s.mLastFrameSound, s.mScaleFactor,
                            s.mLoopFrame}),
                ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST(ShapesFile, ALargerBitmapInColumnOrderIsTurnedRightBothWays)
{
    Bytes columns(37 * 50);
    Bytes rows(columns.size());
    // Byte i of the columns lies in column i / 50 and row i % 50. Byte 51, for example, is column
    // 1, row 1, and so belongs at 1 * 37 + 1 = 38 in the rows.
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = rows[i % 50 * 37 + i / 50] = i % 251;
    const Bytes file =
        ShapesFile(ChunkBytes{.bitmaps = {BitmapRecord(37, 50, 37, kColumnOrder, columns)}});
    EXPECT_EQ(PixelsOf(LoadShapes(file)->GetBitmap(0, 0, 0)), rows);
    EXPECT_EQ(Saved(*LoadShapes(file)), file);
}

TEST(ShapesFile, OddButLegalFilesComeBackByteForByte)
{
    ChunkBytes everyCharacter;
    // Eight names of 32 characters, the most that the field holds, cover all 256 byte values,
    // including zero.
    for (int first = 0; first < 256; first += 32) {
        std::string name(32, ' ');
        std::iota(name.begin(), name.end(), static_cast<char>(first));
        everyCharacter.sequences.push_back(SequenceRecord(name, 10, 0, {}));
    }
    ChunkBytes lightnesses;
    // The last value is 2^24 + 1, the smallest positive integer that a float cannot hold, so a
    // detour through float would show in the saved bytes.
    for (const int bits : {-1, -32769, INT32_MIN, INT32_MAX, 0x01000001})
        lightnesses.frames.push_back(FrameRecord(0).Put32(2, bits));

    const std::map<std::string, ChunkBytes> cases{
        {"nothing at all", {}},
        {"no bitmaps", {.colorTables = {ColorRecords(256)}}},
        {"no colour tables", {.bitmaps = {PlainBitmap(2, 2, 1)}}},
        {"tables without colours", {.colorTables = {{}, {}}}},
        {"empty bitmaps",
         {.bitmaps = {PlainBitmap(0, 3, 0), BitmapRecord(2, 0, -1, 0, Bytes(8)),
                      PlainBitmap(3, 0, 0)}}},
        {"every character", everyCharacter},
        {"extreme lightness", lightnesses},
    };
    for (const auto& [name, chunk] : cases)
        EXPECT_EQ(Saved(*LoadShapes(ShapesFile(chunk))), ShapesFile(chunk)) << name;
}

TEST(ShapesFile, SavingClearsReservedBitsTrimsColumnsAndUnsharesRecords)
{
    const ChunkBytes untidy{
        .colorTables = {ColorRecords(1).Put8(0, 0xFF)},
        .frames = {FrameRecord(0).Put16(0, 0xFFFF).Put32(30, 9), FrameRecord(7)},
        .bitmaps = {BitmapRecord(1, 6, -1, 0x3FFF, Bytes().U16({0, 6}).U8({0, 4, 0, 5, 0, 0}))},
    };
    Bytes bytes = untidy.Build().Put32(100, 9);
    // Offset 22 tells where the table of frame offsets lies. Its second entry is made to point at
    // the first record, so both frames load from that one, and saving writes the record twice.
    const int frameOffsets = bytes.Get32(22);
    bytes.Put32(frameOffsets + 4, bytes.Get32(frameOffsets));

    const ChunkBytes tidy{
        .colorTables = {ColorRecords(1).Put8(0, 0x80)},
        .frames = std::vector(2, FrameRecord(0).Put16(0, 0xE000)),
        .bitmaps = {BitmapRecord(1, 6, -1, 0, Bytes().U16({1, 4}).U8({4, 0, 5}))},
    };
    // The 99 goes into the file header, not into the chunk, and is not kept either.
    EXPECT_EQ(Saved(*LoadShapes(ShapesFileOf({{0, bytes}}).Put32(16, 99))), ShapesFile(tidy));
}

TEST(ShapesFile, MissingBytesThatCarryNothingAreTolerated)
{
    // Each number is the longest tail that may be absent. The sequence without frames can lose 30
    // bytes, the 28 between offsets 60 and 88 and the 2 at its end. The bitmap without pixels
    // needs just the first 10 of its 38 bytes.
    const std::pair<ChunkBytes, int> cases[] = {
        {{.frames = {FrameRecord(0)}}, 8},
        {{.sequences = {SequenceRecord("a", 1, 1, {0})}}, 2},
        {{.sequences = {SequenceRecord("a", 1, 0, {})}}, 30},
        {{.bitmaps = {PlainBitmap(0, 2, 0)}}, 28},
    };
    for (const auto& [chunk, missing] : cases)
        EXPECT_EQ(Saved(*LoadShapes(ShapesFileOf({{0, Cut(chunk, missing)}}))), ShapesFile(chunk));
}

TEST(ShapesFile, BadChunksAreRefusedWithTheirReason)
{
    const auto good = [] { return SmallChunk().Build(); };
    const auto bitmap = [](const Bytes& record) { return ChunkBytes{.bitmaps = {record}}; };
    const auto sequence = [](int field, int value) {
        return ChunkBytes{.sequences = {SequenceRecord("", 8, 0, {}).Put16(field, value)}}.Build();
    };
    // One packed column in a bitmap two rows high, so a valid range has 0 <= first <= end <= 2.
    const auto column = [&](int first, int end) {
        return bitmap(BitmapRecord(1, 2, -1, 0, Bytes().U16({first, end}).Zeros(4))).Build();
    };
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "Unknown collection version 0"},
        {good().Put16(0, 2).Put32(34, 0), "Unknown collection version 2"},
        {ChunkBytes().Build().Put32(34, 545), "Chunk size mismatch (545/544)"},
        {good().Put32(22, 543).Put16(8, -1), "Invalid offsets in collection definition"},
        {good().Put16(8, -1), "Invalid object counts"},
        {good().Put16(6, 32767), "Colors run past the end"},
        {good().Put16(26, 32767), "Incomplete table of bitmap offsets"},
        {good().Put32(good().Get32(16), good().size()), "Invalid sequence offset"},
        {good().Put32(good().Get32(22), -4), "Invalid frame offset"},
        {Cut({.frames = {FrameRecord(0)}}, 9), "Frame runs past the end"},
        {bitmap(BitmapRecord(-1, 1, 0, 0, {})).Build(), "Invalid bitmap width -1"},
        {bitmap(BitmapRecord(1, -2, 0, 0, {})).Build(), "Invalid bitmap height -2"},
        {bitmap(BitmapRecord(1, 1, -2, 0, {0})).Build(), "Invalid bitmap bytes-per-row -2"},
        {bitmap(PlainBitmap(1, 1, 0).Put16(8, 16)).Build(), "Invalid bitmap depth 16"},
        {Cut(bitmap(PlainBitmap(4, 4, 1)), 1), "Bitmap runs past the end"},
        {Cut(SmallChunk(), 1), "Bitmap runs past the end"},
        {Cut(SmallChunk(), 6), "Bitmap runs past the end"},
        {column(-1, 1), "Invalid rows"},
        {column(2, 1), "Invalid rows"},
        {column(0, 3), "Invalid rows"},
        {sequence(4, 33 << 8), "Sequence name too long (33/32)"},
        {sequence(40, -1), "numberOfViews=8, framesPerView=-1"},
        {sequence(58, -2), "keyFrame=0, loopFrame=-2"},
        {sequence(52, -2), "firstFrameSound=-1, keyFrameSound=-2, lastFrameSound=-1"},
        {sequence(40, 32767), "Sequence runs past the end"},
        {bitmap(BitmapRecord(32767, 32767, -1, 0, Bytes(4 * 32767))).Build(), "unpack to far more"},
    };
    LogCapture log;
    for (const auto& [chunk, reason] : cases) {
        ShapesDocument document;
        EXPECT_FALSE(Load(document, ShapesFileOf({{0, chunk}}))) << reason;
        // The reason has to be the first message, because the reports about what was dropped
        // follow it.
        EXPECT_THAT(log.Take().at(0), HasSubstr(reason));
    }
}

TEST(ShapesFile, ManyOffsetsToOneRecordCannotFillTheMemory)
{
    ChunkBytes chunk{.bitmaps = std::vector<Bytes>(2000)};
    chunk.bitmaps[0] = PlainBitmap(1000, 1000, 1);
    Bytes bytes = chunk.Build();
    // The chunk has no other tables, so the bitmap offsets start right at 544. Pointing all 2000
    // at one record of a million pixels asks for 2 GB from a file of about 1 MB.
    for (int i = 1; i < 2000; ++i)
        bytes.Put32(544 + 4 * i, bytes.Get32(544));

    LogCapture log;
    ShapesDocument document;
    EXPECT_FALSE(Load(document, ShapesFileOf({{0, bytes}})));
    EXPECT_THAT(log.Take().at(0), HasSubstr("unpack to far more"));
}

TEST(ShapesFile, AFileThatWouldNotOpenAgainIsNotSaved)
{
    // Bitmaps without pixels cost the budget more than they cost the test.
    const Bytes empty = BitmapRecord(32767, 0, 0, 0, {});
    const Bytes file = ShapesFile(ChunkBytes{.bitmaps = std::vector(800, empty)});
    const auto document = LoadShapes(file);
    const auto other = LoadShapes(file);
    // 800 such bitmaps can be opened, as the two loads above show, but the 1600 that the document
    // holds after this loop cannot.
    for (unsigned i = 0; i < 800; ++i)
        document->InsertBitmap(
            std::make_unique<ShapesBitmap>(std::move(*other->GetBitmap(0, 0, i))), 0, 0);

    LogCapture log;
    const TempFolder folder;
    EXPECT_FALSE(document->DoSaveDocument(folder.Write("old", file)));
    EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("too large to open again")));
    // The refusal has to come before anything is written over the existing file.
    EXPECT_EQ(folder.Read("old"), file);

    // Nor does such a file open on the strength of bytes that saving would drop.
    const Bytes padded =
        ShapesFile(ChunkBytes{.bitmaps = std::vector(1600, empty)}).Zeros(20 << 20);
    EXPECT_FALSE(Load(*other, padded));
}

TEST(ShapesFile, UnknownSequenceTypesAreToldButDoNotFloodTheLog)
{
    LogCapture log;
    LoadShapes(
        ShapesFile(ChunkBytes{.sequences = std::vector(5000, SequenceRecord("", 7, 0, {}))}));
    const std::vector<std::string> messages = log.Take();
    EXPECT_THAT(messages.at(0), HasSubstr("Unknown sequence type 7"));
    // One message for each sequence would make 5000.
    EXPECT_LT(messages.size(), 1000u);
}

TEST(ShapesFile, OneBadHeaderOrChunkFailsTheWholeOpen)
{
    const TempFolder folder;
    const auto complaints = [&](const Bytes& file) {
        LogCapture log;
        EXPECT_FALSE(ShapesDocument().DoOpenDocument(folder.Write("bad.shpA", file)));
        return log.Take();
    };
    const char* notEnough = "[ShapesDocument] Could not find enough collections. This may not be a "
                            "Tolvaren Shapes file.";
    const char* seeLog = "[ShapesDocument] There was an error while loading, see log";

    EXPECT_THAT(
        complaints(Bytes(1023)),
        ElementsAre("[ShapesDocument] File too small to be a Tolvaren shapes file", seeLog));
    // None of these ranges lies inside the file: one begins where the headers end, one overflows
    // if its parts are added as 32-bit numbers, and two have a negative part.
    for (const auto& [offset, length] :
         {std::pair(1024, 1), {INT32_MAX, INT32_MAX}, {-2, 0}, {0, -1}})
        EXPECT_THAT(complaints(ShapesFileOf({}).Put32(4, offset).Put32(8, length)),
                    ElementsAre(notEnough, seeLog));
    // The good chunk in entry 0 does not rescue the file. The messages run from the innermost
    // reader out to the document.
    EXPECT_THAT(complaints(ShapesFileOf({{0, SmallChunk().Build()}, {63, Cut(SmallChunk(), 1)}})),
                ElementsAre(HasSubstr("[ShapesBitmap]"),
                            "[ShapesDocument] Error loading bitmap 2... Dropped",
                            "[ShapesCollection] Error loading 16/32-bit chunk... Dropped",
                            notEnough, seeLog));
}

} // namespace
