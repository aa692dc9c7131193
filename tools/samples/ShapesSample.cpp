/*
 * Assembles shapes chunks from drawn pictures and writes them as a file. Each builder starts with
 * NewChunk, since pictures are converted with colour table 0, then adds pictures, which become a
 * bitmap and a frame apiece, and last the sequences, which refer to frames by index.
 * WriteShapesFile puts a table of offsets and sizes before the chunks.
 */
#include "tools/samples/ShapesSample.h"

#include "common/Files.h"
#include "shapes/model/CollectionTypeCode.h"
#include "shapes/model/ShapesDocument.h"
#include "tools/samples/ShapesSamplePictures.h"

namespace {

constexpr int kScaleFactor = 8;
constexpr int kFewShades = 12;
constexpr int kManyShades = 32;

// Views codes.
constexpr int kRandomFrame = 10;
// Only some codes equal their number of views: five views have code 11.
constexpr int kOneView = 1;
constexpr int kFourViews = 4;
constexpr int kFiveViews = 11;
constexpr int kEightViews = 8;

ShapesChunk NewChunk(int type, int schemes, int shades)
{
    ShapesChunk chunk(type, kScaleFactor);
    for (int scheme = 0; scheme < schemes; ++scheme)
        chunk.InsertColorTable(MakeSampleColors(scheme, shades));
    return chunk;
}

// A frame that stands on the bottom edge of its bitmap.
void AddFrame(ShapesChunk& chunk, int bitmapIndex, bool mirrored)
{
    const ShapesBitmap& bitmap = *chunk.GetBitmap(bitmapIndex);
    ShapesFrame& frame = *chunk.InsertFrame(chunk.MakeNextFrame());
    frame.mBitmapIndex = bitmapIndex;
    frame.mXMirror = mirrored;
    frame.mOriginX = bitmap.Width() / 2;
    frame.mOriginY = bitmap.Height() - 1;
    // Mirroring swaps 5/8 for 3/8 of the width, the same distance from the middle: 55 and 33 in a
    // bitmap 88 wide.
    frame.mKeypointX = bitmap.Width() * (mirrored ? 3 : 5) / 8;
    frame.mKeypointY = bitmap.Height() * 2 / 5;
    chunk.UpdateScaledRectangle(frame);
}

void AddPicture(ShapesChunk& chunk, const wxImage& picture)
{
    chunk.InsertBitmap(std::make_unique<ShapesBitmap>(picture, chunk.GetColorTable(0)))
        ->AdaptToCollectionType(chunk.Type());
    AddFrame(chunk, chunk.BitmapCount() - 1, false);
}

// Each view shows `length` frames in a row, and starts `stride` frames after the view before it.
void AddSequence(ShapesChunk& chunk, const wxString& name, int viewsCode, int length, int stride)
{
    ShapesSequence& sequence = *chunk.InsertSequence(std::make_unique<ShapesSequence>());
    ShapesSequence::RowMemory rows;
    sequence.SetName(name);
    sequence.SetNumberOfViews(viewsCode, rows);
    sequence.SetFramesPerView(length, rows);
    sequence.mTicksPerFrame = 4;
    // cell / length is the view and cell % length the step within it. With length 1 and stride 8,
    // cells 0 to 3 refer to frames 0, 8, 16 and 24.
    for (int cell = 0; cell < std::ssize(sequence.FrameIndexes()); ++cell)
        sequence.FrameIndexes()[cell] = cell / length * stride + cell % length;
}

ShapesChunk Drone(int shades)
{
    constexpr int kPhases = 4;
    ShapesChunk chunk = NewChunk(COLLECTION_OBJECTS, 4, shades);
    // Five views from front to back, an eighth of a turn apart, make frames 0 to 19, with bitmaps
    // of the same indexes.
    for (int view = 0; view <= 4; ++view) {
        for (int phase = 0; phase < kPhases; ++phase)
            AddPicture(chunk, DrawDrone(view / 8.0, 1.0 * phase / kPhases));
    }
    // The other side is this one in a mirror.
    for (int view = 3; view >= 1; --view) {
        // Views 3, 2 and 1 stand in for 5, 6 and 7, so frames 20 to 31 reuse bitmaps 12 to 15, 8
        // to 11 and 4 to 7.
        for (int phase = 0; phase < kPhases; ++phase)
            AddFrame(chunk, view * kPhases + phase, true);
    }
    AddSequence(chunk, "hover", kEightViews, kPhases, kPhases);
    // Skipping every second view leaves one frame for each quarter turn.
    AddSequence(chunk, "stand guard", kFourViews, 1, 2 * kPhases);
    AddSequence(chunk, "stare", kOneView, kPhases, 0);
    return chunk;
}

ShapesChunk Walls(int shades)
{
    ShapesChunk chunk = NewChunk(COLLECTION_WALLS, 2, shades);
    for (int pattern = 0; pattern < 4; ++pattern)
        AddPicture(chunk, DrawWall(pattern));
    AddSequence(chunk, "any wall", kRandomFrame, 4, 0);
    return chunk;
}

ShapesChunk Gauges()
{
    ShapesChunk chunk = NewChunk(COLLECTION_INTERFACE, 1, kFewShades);
    for (int level = 0; level <= 7; ++level)
        AddPicture(chunk, DrawGauge(level / 7.0));
    AddSequence(chunk, "recharge", kOneView, 8, 0);
    return chunk;
}

ShapesChunk Crystal()
{
    constexpr int kPhases = 3;
    ShapesChunk chunk = NewChunk(COLLECTION_SCENERY, 3, kFewShades);
    for (int view = 0; view < 5; ++view) {
        for (int phase = 0; phase < kPhases; ++phase)
            AddPicture(chunk, DrawCrystal(view / 5.0, 1.0 * phase / kPhases));
    }
    AddSequence(chunk, "twirl", kFiveViews, kPhases, kPhases);
    return chunk;
}

} // namespace

void WriteShapesFile(std::ostream& stream, const ChunksByPlace& chunks)
{
    BigEndianBuffer headers(ShapesDocument::kHeadersSize);
    std::int64_t offset = headers.Size();
    // Offsets are handed out by collection, then version, which is the order of the map's keys, so
    // the loop that saves the chunks must keep that order too. A key outside these two ranges
    // would be saved without an entry here.
    for (unsigned c = 0; c < ShapesDocument::kCollectionCount; ++c) {
        headers.WriteZeroes(4);
        for (unsigned v = 0; v < ShapesCollection::kVersionCount; ++v) {
            const std::int64_t size = chunks.contains({c, v}) ? chunks.at({c, v}).SizeInFile() : 0;
            // A missing chunk gets offset -1 and size 0 and takes no space.
            headers.WriteLong(size > 0 ? offset : -1);
            headers.WriteLong(size);
            offset += size;
        }
        headers.WriteZeroes(12);
    }
    WriteBuffer(stream, headers);
    for (const auto& [place, chunk] : chunks)
        chunk.SaveObject(stream);
}

void WriteShapesSample(std::ostream& stream)
{
    ChunksByPlace chunks;
    chunks[{0, 0}] = Drone(kFewShades);
    chunks[{0, 1}] = Drone(kManyShades);
    chunks[{1, 0}] = Walls(kFewShades);
    chunks[{1, 1}] = Walls(kManyShades);
    chunks[{2, 0}] = Gauges();
    chunks[{3, 0}] = Crystal();
    WriteShapesFile(stream, chunks);
}
