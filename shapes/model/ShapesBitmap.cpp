#include "shapes/model/ShapesBitmap.h"

#include "shapes/model/CollectionTypeCode.h"
#include "shapes/model/PatchTags.h"

#include <wx/log.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint16_t kColumnOrderFlag = 0x8000;
constexpr std::uint16_t kTransparentFlag = 0x4000;
constexpr std::uint32_t kFieldsSize = 10; // the rest of the header is zero
constexpr std::uint32_t kColumnEntrySize = 4;

// A compressed column keeps the rows [first, end): all but its leading and trailing zeros.
struct ColumnRuns {
    std::vector<std::int16_t> first;
    std::vector<std::int16_t> end;
};

// Goes row by row and without branches, which the compiler turns into vector instructions.
ColumnRuns FindColumnRuns(const std::uint8_t* pixels, int width, std::int16_t height)
{
    ColumnRuns runs{std::vector<std::int16_t>(width), std::vector<std::int16_t>(width)};
    std::int16_t* first = runs.first.data();
    std::int16_t* end = runs.end.data();
    for (std::int16_t y = 0; y < height; ++y, pixels += width) {
        for (int x = 0; x < width; ++x) {
            const std::int16_t reach = pixels[x] != 0 ? y + 1 : 0;
            end[x] = std::max(end[x], reach);
            first[x] += end[x] == 0;
        }
    }
    for (int x = 0; x < width; ++x)
        first[x] = std::min(first[x], end[x]);
    return runs;
}

void Transpose(const std::uint8_t* from, std::size_t rows, std::size_t columns, std::uint8_t* to)
{
    for (std::size_t column = 0; column < columns; ++column) {
        for (std::size_t row = 0; row < rows; ++row)
            *to++ = from[row * columns + column];
    }
}

bool RefuseTruncated()
{
    wxLogError("[ShapesBitmap] Bitmap runs past the end of the data");
    return false;
}

} // namespace

bool ShapesBitmap::operator==(const ShapesBitmap& other) const
{
    return mWidth == other.mWidth && mHeight == other.mHeight &&
           mBytesPerRow == other.mBytesPerRow && mBitDepth == other.mBitDepth &&
           mColumnOrder == other.mColumnOrder && mTransparent == other.mTransparent &&
           std::equal(mPixels.get(), mPixels.get() + PixelCount(), other.mPixels.get());
}

void ShapesBitmap::AdaptToCollectionType(int type)
{
    if (type == COLLECTION_OBJECTS || type == COLLECTION_SCENERY)
        mBytesPerRow = kCompressed;
    else if (type == COLLECTION_INTERFACE)
        mColumnOrder = false;
}

std::int64_t ShapesBitmap::SizeInFile() const
{
    std::int64_t size = WordTableSize();
    if (!IsCompressed())
        return size + std::ssize(Pixels());
    const ColumnRuns runs = FindColumnRuns(mPixels.get(), mWidth, mHeight);
    for (int x = 0; x < mWidth; ++x)
        size += kColumnEntrySize + runs.end[x] - runs.first[x];
    return size;
}

// Rows and columns count even without pixels, since saving writes words for each of them.
std::int64_t ShapesBitmap::DecodedSize() const
{
    return std::int64_t{mWidth} * mHeight + WordTableSize() + kColumnEntrySize * mWidth;
}

BigEndianBuffer& ShapesBitmap::LoadObject(BigEndianBuffer& buffer, std::int64_t offset,
                                          DecodeBudget& budget)
{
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
    if (PixelCount() > buffer.Remaining())
        return RefuseTruncated();
    if (!AllocatePixels())
        return false;
    if (mColumnOrder)
        Transpose(buffer.ReadSpan(PixelCount()).data(), mWidth, mHeight, mPixels.get());
    else
        buffer.ReadBlock(PixelCount(), mPixels.get());
    return true;
}

bool ShapesBitmap::LoadCompressedPixels(BigEndianBuffer& buffer)
{
    struct Column {
        int first;
        std::span<const std::uint8_t> pixels;
    };
    std::vector<Column> columns;
    columns.reserve(mWidth);
    for (int x = 0; x < mWidth; ++x) {
        if (buffer.Remaining() < kColumnEntrySize) {
            if (mHeight == 0)
                break;
            return RefuseTruncated();
        }
        const int first = buffer.ReadShort();
        const int end = buffer.ReadShort();
        if (first < 0 || first > end || end > mHeight) {
            wxLogError("[ShapesBitmap] Invalid rows %d to %d in column %d", first, end, x);
            return false;
        }
        if (!buffer.Holds(buffer.Position(), end - first))
            return RefuseTruncated();
        columns.push_back({first, buffer.ReadSpan(end - first)});
    }

    if (!AllocatePixels())
        return false;
    std::uint8_t* const pixels = mPixels.get();
    const std::size_t width = mWidth;
    std::fill_n(pixels, PixelCount(), 0);
    for (std::size_t x = 0; x < columns.size(); ++x) {
        std::size_t index = columns[x].first * width + x;
        for (const std::uint8_t pixel : columns[x].pixels) {
            pixels[index] = pixel;
            index += width;
        }
    }
    return true;
}

bool ShapesBitmap::AllocatePixels()
{
    mPixels.reset(new (std::nothrow) std::uint8_t[PixelCount()]);
    if (!mPixels)
        wxLogError("[ShapesBitmap] Could not allocate pixel buffer");
    return HasPixels();
}

BigEndianBuffer& ShapesBitmap::SaveObject(BigEndianBuffer& buffer) const
{
    buffer.WriteShort(mWidth);
    buffer.WriteShort(mHeight);
    buffer.WriteShort(mBytesPerRow);
    buffer.WriteUShort((mColumnOrder ? kColumnOrderFlag : 0) |
                       (mTransparent ? kTransparentFlag : 0));
    buffer.WriteShort(mBitDepth);
    buffer.WriteZeroes(kHeaderSize - kFieldsSize + WordTableSize());

    if (IsCompressed())
        SaveCompressedPixels(buffer);
    else if (!mColumnOrder)
        buffer.WriteBlock(PixelCount(), mPixels.get());
    else if (const auto columns = buffer.WriteSpan(PixelCount()); !columns.empty())
        Transpose(mPixels.get(), mHeight, mWidth, columns.data());
    return buffer;
}

void ShapesBitmap::SaveCompressedPixels(BigEndianBuffer& buffer) const
{
    const std::uint8_t* const pixels = mPixels.get();
    const std::size_t width = mWidth;
    const ColumnRuns runs = FindColumnRuns(pixels, mWidth, mHeight);
    for (std::size_t x = 0; x < width; ++x) {
        buffer.WriteShort(runs.first[x]);
        buffer.WriteShort(runs.end[x]);
        std::size_t index = runs.first[x] * width + x;
        for (std::uint8_t& pixel : buffer.WriteSpan(runs.end[x] - runs.first[x])) {
            pixel = pixels[index];
            index += width;
        }
    }
}

void ShapesBitmap::SavePatch(BigEndianBuffer& buffer, int index) const
{
    buffer.WriteULong(kBitmapTag);
    buffer.WriteLong(index);
    buffer.WriteULong(RecordSize());
    SaveObject(buffer);
}
