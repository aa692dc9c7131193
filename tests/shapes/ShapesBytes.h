#pragma once

#include "shapes/model/ShapesDocument.h"
#include "tests/support/Bytes.h"

#include <map>

// Shapes files laid out by hand, record by record.

inline constexpr int kColumnOrder = 0x8000;
inline constexpr int kTransparent = 0x4000;

// Colour i has the value byte i, and the 8-bit levels (i, 2 i, blue).
Bytes ColorRecords(int count, int blue = 0);
Bytes BitmapRecord(int width, int height, int bytesPerRow, int flags, const Bytes& data);
// Raw, in row order and all of one value.
Bytes PlainBitmap(int width, int height, std::uint8_t value);
// Origin (1, 2), keypoint (3, 4), and a scaled rectangle from 0 to `scaledWidth`.
Bytes FrameRecord(int bitmapIndex, int scaledWidth = 0);
Bytes SequenceRecord(std::string_view name, int viewsCode, int framesPerView,
                     const std::vector<int>& cells);

struct ChunkBytes {
    std::vector<Bytes> colorTables{};
    std::vector<Bytes> sequences{};
    std::vector<Bytes> frames{};
    std::vector<Bytes> bitmaps{};
    int type = 2;

    // As a patch has it: without offsets and size. The scale factor is 5.
    Bytes Definition() const;
    Bytes Build() const;
};

// Two tables of four colours, a bitmap in each encoding (all 3 x 2), three frames, two sequences.
ChunkBytes SmallChunk();

// The chunks by twice the collection plus the version.
Bytes ShapesFileOf(const std::map<int, Bytes>& chunks);
inline Bytes ShapesFile(const ChunkBytes& only)
{
    return ShapesFileOf({{0, only.Build()}});
}

std::unique_ptr<ShapesDocument> LoadShapes(const Bytes& file);
Bytes PixelsOf(const ShapesBitmap* bitmap);
