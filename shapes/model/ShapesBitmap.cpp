/*
 * Reads, writes and measures bitmaps stored as raw rows, raw columns or compressed columns.
 * Loading checks the header, charges the budget and only then allocates the pixels, which it puts
 * in row order; saving turns them back into the file's order. The stored size of a compressed
 * bitmap is kept in mRunsSize, which must stay in step with the pixels because SizeInFile relies
 * on it.
 */
#include "shapes/model/ShapesBitmap.h"

#include "shapes/model/CollectionTypeCode.h"
#include "shapes/model/PatchTags.h"
#include "shapes/model/Transpose.h"

#include <wx/log.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint16_t kColumnOrderFlag = 0x8000;
constexpr std::uint16_t kTransparentFlag = 0x4000;
constexpr std::uint32_t kFieldsSize = 10; // the rest of the header is zero
constexpr std::uint32_t kColumnEntrySize = 4;

// What a compressed column keeps: all but its leading and trailing zeros.
struct Run {
    std::size_t first;
    std::span<const std::uint8_t> pixels;
};

// Zeros inside the run stay: 0 0 5 0 7 0 from row 0 becomes 5 0 7 from row 2. The back goes first,
// so a column of zeros ends up empty without moving its first row.
Run Trimmed(Run run)
{
    while (!run.pixels.empty() && run.pixels.back() == 0)
        run.pixels = run.pixels.first(run.pixels.size() - 1);
    while (!run.pixels.empty() && run.pixels.front() == 0)
        run = {run.first + 1, run.pixels.subspan(1)};
    return run;
}

// Goes from left to right. The runs point into a temporary transposed copy, where column x starts
// at x * height, so `visit` must not keep them.
void ForEachRun(const ShapesBitmap& bitmap, const auto& visit)
{
    const std::size_t height = bitmap.Height();
    const auto columns = std::make_unique_for_overwrite<std::uint8_t[]>(bitmap.Pixels().size());
    Transpose(bitmap.Pixels().data(), height, bitmap.Width(), columns.get());
    for (int x = 0; x < bitmap.Width(); ++x)
        visit(Trimmed({0, {columns.get() + x * height, height}}));
}

bool RefuseTruncated()
{
    wxLogError("[ShapesBitmap] Bitmap runs past the end of the data");
    return false;
}

} // namespace

// The sizes are compared first, so both pixel counts agree by the time std::equal runs. mRunsSize
// is left out because it follows from the pixels.
bool ShapesBitmap::operator==(const ShapesBitmap& other) const
{
    return mWidth == other.mWidth && mHeight == other.mHeight &&
           mBytesPerRow == other.mBytesPerRow && mBitDepth == other.mBitDepth &&
           mColumnOrder == other.mColumnOrder && mTransparent == other.mTransparent &&
           std::equal(mPixels.get(), mPixels.get() + PixelCount(), other.mPixels.get());
}

void ShapesBitmap::AdaptToCollectionType(int type)
{
    if (type == COLLECTION_OBJECTS || type == COLLECTION_SCENERY) {
        mBytesPerRow = kCompressed;
        mRunsSize = 0;
        // Counts the same trimmed runs that SaveCompressedPixels writes, so the size announced is
        // the size saved.
        ForEachRun(*this, [this](const Run& run) { mRunsSize += run.pixels.size(); });
    } else if (type == COLLECTION_INTERFACE) {
        mColumnOrder = false;
    }
}

// Raw rows of 10x20 pixels take 4 * 20 + 200 = 280 bytes. Compressed with the column flag, and
// with 50 pixels kept, they take 40 + 40 + 50 = 130.
std::int64_t ShapesBitmap::SizeInFile() const
{
    return WordTableSize() +
           (IsCompressed() ? kColumnEntrySize * mWidth + mRunsSize : PixelCount());
}

// Rows and columns count even without pixels, since saving writes words for each of them.
std::int64_t ShapesBitmap::DecodedSize() const
{
    return PixelCount() + WordTableSize() + kColumnEntrySize * mWidth;
}

BigEndianBuffer& ShapesBitmap::LoadObject(BigEndianBuffer& buffer, std::int64_t offset,
                                          DecodeBudget& budget)
{
    // The order matters: DecodedSize needs the sizes from the header, and a refused budget must
    // stop the chain before any pixels are allocated.
    mGoodData = LoadHeader(buffer, offset) && budget.Spend(DecodedSize()) &&
                (IsCompressed() ? LoadCompressedPixels(buffer) : LoadRawPixels(buffer));
    return buffer;
}

bool ShapesBitmap::LoadHeader(BigEndianBuffer& buffer, std::int64_t offset)
{
    if (!buffer.Holds(offset, kFieldsSize))
        return RefuseTruncated();
    buffer.Position(offset);
    mWidth = buffer.ReadShort();
    mHeight = buffer.ReadShort();
    mBytesPerRow = buffer.ReadShort();
    const std::uint16_t flags = buffer.ReadUShort();
    mColumnOrder = flags & kColumnOrderFlag;
    mTransparent = flags & kTransparentFlag;
    mBitDepth = buffer.ReadShort();

    const auto refuse = [](const char* field, int value) {
        wxLogError("[ShapesBitmap] Invalid bitmap %s %d", field, value);
        return false;
    };
    if (mWidth < 0)
        return refuse("width", mWidth);
    if (mHeight < 0)
        return refuse("height", mHeight);
    if (mBytesPerRow < kCompressed)
        return refuse("bytes-per-row", mBytesPerRow);
    if (mBitDepth != kBitDepth)
        return refuse("depth", mBitDepth);

    // This carries nothing, so it may be cut short as long as no pixels are to follow.
    buffer.Skip(std::min(kHeaderSize - kFieldsSize + WordTableSize(), buffer.Remaining()));
    return true;
}

bool ShapesBitmap::LoadRawPixels(BigEndianBuffer& buffer)
{
    // Comes before the allocation, so that large sides in a short file cost no memory.
    if (PixelCount() > buffer.Remaining())
        return RefuseTruncated();
    if (!AllocatePixels())
        return false;
    // Column order stores mWidth columns of mHeight bytes each, so the width is passed as the
    // number of rows to transpose.
    if (mColumnOrder)
        Transpose(buffer.ReadSpan(PixelCount()).data(), mWidth, mHeight, mPixels.get());
    else
        buffer.ReadBlock(PixelCount(), mPixels.get());
    return true;
}

bool ShapesBitmap::LoadCompressedPixels(BigEndianBuffer& buffer)
{
    // Only spans are gathered at first. Every column is checked before the pixels are allocated,
    // and a second pass spreads the runs over them.
    std::vector<Run> columns;
    columns.reserve(mWidth);
    for (int x = 0; x < mWidth; ++x) {
        if (buffer.Remaining() < kColumnEntrySize) {
            // Without rows there are no pixels to lose, so missing entries are accepted and
            // `columns` may end up shorter than mWidth.
            if (mHeight == 0)
                break;
            return RefuseTruncated();
        }
        const int first = buffer.ReadShort();
        const int end = buffer.ReadShort();
        // `end` is exclusive: in a bitmap 8 rows high, 2 and 5 store rows 2 to 4, and equal
        // numbers store nothing.
        if (first < 0 || first > end || end > mHeight) {
            wxLogError("[ShapesBitmap] Invalid rows %d to %d in column %d", first, end, x);
            return false;
        }
        if (!buffer.Holds(buffer.Position(), end - first))
            return RefuseTruncated();
        // A file may keep zeros at the ends of a run. Trimming them here makes mRunsSize match
        // what saving will write.
        columns.push_back(Trimmed({static_cast<std::size_t>(first), buffer.ReadSpan(end - first)}));
    }

    if (!AllocatePixels())
        return false;
    std::uint8_t* const pixels = mPixels.get();
    const std::size_t width = mWidth;
    // The runs leave out only zeros, and AllocatePixels does not clear the memory.
    std::fill_n(pixels, PixelCount(), 0);
    mRunsSize = 0;
    for (std::size_t x = 0; x < columns.size(); ++x) {
        mRunsSize += columns[x].pixels.size();
        // With a width of 10, a run from row 2 in column 3 starts at 2 * 10 + 3 = 23 and goes on
        // at 33.
        std::size_t index = columns[x].first * width + x;
        for (const std::uint8_t pixel : columns[x].pixels) {
            pixels[index] = pixel;
            index += width;
        }
    }
    return true;
}

// The nothrow form turns a lack of memory into a failed load instead of an exception. An array of
// length 0 still gets a non-null pointer, which is why HasPixels holds for an empty bitmap.
bool ShapesBitmap::AllocatePixels()
{
    mPixels.reset(new (std::nothrow) std::uint8_t[PixelCount()]);
    if (!mPixels)
        wxLogError("[ShapesBitmap] Could not allocate pixel buffer");
    return HasPixels();
}

BigEndianBuffer& ShapesBitmap::SaveObject(BigEndianBuffer& buffer) const
{
    // The fields must keep the order and widths in which LoadHeader reads them.
    buffer.WriteShort(mWidth);
    buffer.WriteShort(mHeight);
    buffer.WriteShort(mBytesPerRow);
    buffer.WriteUShort((mColumnOrder ? kColumnOrderFlag : 0) |
                       (mTransparent ? kTransparentFlag : 0));
    buffer.WriteShort(mBitDepth);
    buffer.WriteZeroes(kHeaderSize - kFieldsSize + WordTableSize());

    // Compression takes precedence over column order, which then affects only the flag and the
    // length of the word table.
    if (IsCompressed())
        SaveCompressedPixels(buffer);
    else if (!mColumnOrder)
        buffer.WriteBlock(PixelCount(), mPixels.get());
    else if (const auto columns = buffer.WriteSpan(PixelCount()); !columns.empty())
        Transpose(mPixels.get(), mHeight, mWidth, columns.data());
    return buffer;
}

// Writes what LoadCompressedPixels reads: first row, exclusive end row, pixels. A column of zeros
// becomes just 0 and 0.
void ShapesBitmap::SaveCompressedPixels(BigEndianBuffer& buffer) const
{
    ForEachRun(*this, [&](const Run& run) {
        buffer.WriteShort(run.first);
        buffer.WriteShort(run.first + run.pixels.size());
        buffer.WriteBlock(run.pixels.size(), run.pixels.data());
    });
}

// Tag, index and size are the 12 bytes that SizeInPatch adds to the record.
void ShapesBitmap::SavePatch(BigEndianBuffer& buffer, int index) const
{
    buffer.WriteULong(kBitmapTag);
    buffer.WriteLong(index);
    buffer.WriteULong(RecordSize());
    SaveObject(buffer);
}
