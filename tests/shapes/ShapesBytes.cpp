/*
 * Builds shapes files in memory from the innermost record outwards: colours, bitmaps, frames and
 * sequences become the tables of a chunk, and chunks become a file with a directory in front.
 * Offsets are filled in while the parts are appended, so each has to be noted before its part goes
 * in. LoadShapes then reads such bytes into a document and throws if that fails.
 */
#include "tests/shapes/ShapesBytes.h"

#include <stdexcept>

Bytes ColorRecords(int count, int blue)
{
    Bytes bytes;
    // A record takes 8 bytes, with the value at byte 1 and red, green and blue at bytes 2, 4 and
    // 6. Tests patch single colours by these places.
    for (int i = 0; i < count; ++i)
        bytes.U8({0, i}).U16({i << 8, 2 * i << 8, blue << 8});
    return bytes;
}

Bytes BitmapRecord(int width, int height, int bytesPerRow, int flags, const Bytes& data)
{
    // After the 30 bytes of fixed fields comes one empty 4-byte word per row, or per column in
    // column order: a 3 x 2 bitmap has 8 or 12 bytes there.
    const int words = std::max(flags & kColumnOrder ? width : height, 0);
    return Bytes().U16({width, height, bytesPerRow, flags, 8}).Zeros(20 + 4 * words).Append(data);
}

Bytes PlainBitmap(int width, int height, std::uint8_t value)
{
    return BitmapRecord(width, height, width, 0, Bytes(width * height, value));
}

Bytes FrameRecord(int bitmapIndex, int scaledWidth)
{
    return Bytes().Zeros(6).U16({bitmapIndex, 1, 2, 3, 4, 0, scaledWidth}).PadTo(36);
}

Bytes SequenceRecord(std::string_view name, int viewsCode, int framesPerView,
                     const std::vector<int>& cells)
{
    // The name has its length in front and room for 33 bytes; the cells start at 88 and a zero
    // word ends them.
    Bytes bytes = Bytes().Zeros(4).U8({std::ssize(name)}).Text(name).PadTo(38);
    bytes.U16({viewsCode, framesPerView, 1, 0, 0, 1, -1, -1, -1, 0, 0}).PadTo(88);
    for (const int cell : cells)
        bytes.U16({cell});
    return bytes.U16({0});
}

Bytes ChunkBytes::Definition() const
{
    // The colour count is taken from the first table, so all tables of a chunk should be of one
    // length.
    Bytes bytes =
        Bytes().U16({3, type, 0, colorTables.empty() ? 0 : std::ssize(colorTables[0]) / 8});
    // Each turn writes a count and an empty offset, 6 bytes, so the offsets lie at 10, 16, 22 and
    // 28, and the scale factor at 32.
    for (const auto* table : {&colorTables, &sequences, &frames, &bitmaps})
        bytes.U16({std::ssize(*table)}).U32({0});
    return bytes.Put32(10, 544).U16({5}).PadTo(544);
}

Bytes ChunkBytes::Build() const
{
    Bytes bytes = Definition();
    for (const Bytes& table : colorTables)
        bytes.Append(table);
    for (const auto& [field, records] :
         {std::pair(16, &sequences), {22, &frames}, {28, &bitmaps}}) {
        // The list of offsets comes first and is filled as the records follow. In SmallChunk the
        // colours end at 544 + 64 = 608, so the two sequence offsets lie there and the first
        // sequence at 616.
        const std::size_t offsets = bytes.size();
        bytes.Put32(field, offsets).Zeros(4 * records->size());
        for (std::size_t i = 0; i < records->size(); ++i)
            bytes.Put32(offsets + 4 * i, bytes.size()).Append((*records)[i]);
    }
    // The size comes last, when nothing more is appended.
    return bytes.Put32(34, bytes.size());
}

ChunkBytes SmallChunk()
{
    // Each column gives its first row, the row after its last, and the pixels between: the first
    // is empty, the second has a 1 in row 1, the third has 2 and 3.
    const Bytes columns = Bytes().U16({0, 0, 1, 2}).U8({1}).U16({0, 2}).U8({2, 3});
    return {
        .colorTables = {ColorRecords(4), ColorRecords(4, 200)},
        .sequences = {SequenceRecord("walk", 4, 2, {0, 1, 1, 2, 2, -1, 0, 0}),
                      SequenceRecord("", 10, 0, {})},
        .frames = {FrameRecord(0, 7), FrameRecord(2, 30), FrameRecord(-1)},
        .bitmaps = {BitmapRecord(3, 2, 7, 0, {1, 2, 3, 3, 2, 0}),
                    BitmapRecord(3, 2, 0, kColumnOrder, {1, 3, 2, 2, 3, 0}),
                    BitmapRecord(3, 2, -1, kColumnOrder | kTransparent, columns)},
    };
}

Bytes ShapesFileOf(const std::map<int, Bytes>& chunks)
{
    Bytes file;
    for (int c = 0; c < 32; ++c)
        file.U32({0, -1, 0, -1, 0}).Zeros(12);
    for (const auto& [place, chunk] : chunks) {
        // A directory entry has 32 bytes, with offset and length at 4 for the first version and at
        // 12 for the second. Place 3, collection 1 in its second version, gives 32 + 4 + 8 = 44.
        const int field = place / 2 * 32 + 4 + place % 2 * 8;
        file.Put32(field, file.size()).Put32(field + 4, chunk.size()).Append(chunk);
    }
    return file;
}

std::unique_ptr<ShapesDocument> LoadShapes(const Bytes& file)
{
    auto document = std::make_unique<ShapesDocument>();
    if (!Load(*document, file))
        throw std::runtime_error("the shapes file did not load");
    return document;
}

Bytes PixelsOf(const ShapesBitmap* bitmap)
{
    return {bitmap->Pixels().begin(), bitmap->Pixels().end()};
}
