/*
 * Converts between pictures and bitmaps: an RGB image becomes positions in a colour table, and a
 * bitmap becomes a BMP file with 8 bits per pixel, or with 1 as a mask. Both kinds of file share
 * one writer for header, palette and rows, and differ in the palette and in the function that
 * packs a row.
 */
#include "common/Files.h"
#include "common/LittleEndianBuffer.h"
#include "shapes/model/ColourMatcher.h"
#include "shapes/model/ShapesBitmap.h"
#include "shapes/model/ShapesColorTable.h"

#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <functional>

namespace {

// The largest side that the 16-bit mWidth and mHeight can hold.
constexpr int kMaxSide = 32767;
constexpr std::uint32_t kBmpInfoHeaderSize = 40;
constexpr std::uint32_t kBmpHeaderSize = 14 + kBmpInfoHeaderSize;

std::unique_ptr<std::uint8_t[]> MatchColors(const wxImage& image, const ShapesColorTable* table)
{
    const std::size_t count = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    // Starts out zeroed, so without a table, or with an empty one, every pixel is 0.
    auto pixels = std::make_unique<std::uint8_t[]>(count);
    if (table && table->ColorCount() > 0) {
        ColourMatcher matcher(*table);
        const std::uint8_t* rgb = image.GetData();
        for (std::size_t i = 0; i < count; ++i, rgb += 3)
            pixels[i] = matcher.NearestValue({rgb[0], rgb[1], rgb[2]});
    }
    return pixels;
}

// Turns one row of the bitmap into one row of the file, which starts out as zeros.
using RowPacker = std::function<void(std::span<const std::uint8_t> pixels, std::uint8_t* row)>;

bool SaveBmp(const wxString& path, const ShapesBitmap& bitmap, int bitsPerPixel,
             const std::vector<ShapesColor::Rgb>& palette, const RowPacker& packRow)
{
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 8 bytes at 8 bits each, and 4
    // bytes at 1 bit.
    const std::uint32_t stride = (bitmap.Width() * bitsPerPixel + 31) / 32 * 4;
    const std::uint32_t rowsOffset = kBmpHeaderSize + 4 * palette.size();

    // Exactly as long as the fields written below: 54 bytes and 4 for each colour, so 1078 with
    // 256 colours.
    LittleEndianBuffer header(rowsOffset);
    header.WriteChar('B');
    header.WriteChar('M');
    header.WriteULong(rowsOffset + bitmap.Height() * stride);
    header.WriteULong(0);
    header.WriteULong(rowsOffset);
    header.WriteULong(kBmpInfoHeaderSize);
    header.WriteULong(bitmap.Width());
    header.WriteULong(bitmap.Height());
    header.WriteUShort(1); // planes
    header.WriteUShort(bitsPerPixel);
    header.WriteZeroes(16); // compression, image size and resolutions
    header.WriteULong(palette.size());
    header.WriteULong(0); // important colours
    // Written in little-endian order, each entry becomes blue, green, red and 0, as the format
    // asks.
    for (const auto& [red, green, blue] : palette)
        header.WriteULong(red << 16 | green << 8 | blue);

    return !SaveFile(path, [&](std::ostream& stream) {
        WriteBuffer(stream, header);
        LittleEndianBuffer row(stride);
        // A positive height in the header means that the bottom row comes first.
        for (int y = bitmap.Height() - 1; y >= 0; --y) {
            // The buffer is reused for each row. The packers do not touch the padding, and the
            // mask's packer only sets bits, so old contents would show through.
            std::fill_n(row.Data(), stride, 0);
            packRow(bitmap.Pixels().subspan(y * bitmap.Width(), bitmap.Width()), row.Data());
            WriteBuffer(stream, row);
        }
    });
}

} // namespace

bool ShapesBitmap::FromImage(const wxImage& image, const ShapesColorTable* table)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (width > kMaxSide || height > kMaxSide) {
        wxLogError(
            "[ShapesBitmap] A picture of %dx%d pixels is too large: a side can have at most %d",
            width, height, kMaxSide);
        return false;
    }
    // No field changes until the matching has succeeded, so running out of memory also leaves the
    // old bitmap whole.
    try {
        mPixels = MatchColors(image, table);
    } catch (const std::bad_alloc&) {
        wxLogError("Could not allocate new %dx%d bitmap\n", width, height);
        return false;
    }
    // A width is never -1, so the bitmap counts as uncompressed until AdaptToCollectionType
    // decides otherwise.
    mWidth = mBytesPerRow = width;
    mHeight = height;
    mBitDepth = kBitDepth;
    mColumnOrder = true;
    // Pixels() takes its length from mWidth and mHeight, so this has to follow their assignment.
    const auto pixels = Pixels();
    mTransparent = std::find(pixels.begin(), pixels.end(), 0) != pixels.end();
    return true;
}

bool ShapesBitmap::SaveToBMP(const wxString& path, const ShapesColorTable& table) const
{
    // Readers refuse an 8-bit picture with a longer palette.
    std::vector<ShapesColor::Rgb> palette(
        std::min(table.ColorCount(), ShapesColorTable::kPaletteSize));
    for (int i = 0; i < std::ssize(palette); ++i)
        palette[i] = table.GetColor(i).GetRgb();
    return SaveBmp(path, *this, 8, palette, [](auto pixels, std::uint8_t* row) {
        std::copy(pixels.begin(), pixels.end(), row);
    });
}

bool ShapesBitmap::SaveMaskToBMP(const wxString& path) const
{
    return SaveBmp(path, *this, 1, {{0, 0, 0}, {255, 255, 255}},
                   [](auto pixels, std::uint8_t* row) {
                       // The leftmost pixel takes the highest bit: pixel 10 sets bit 5 of byte 1.
                       // Pixel value 0 comes out black, any other white.
                       for (std::size_t x = 0; x < pixels.size(); ++x)
                           row[x / 8] |= (pixels[x] != 0) << (7 - x % 8);
                   });
}
