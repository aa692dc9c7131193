/*
 * Makes a thumbnail in two steps: the indexed pixels become a full-size RGB image, which is then
 * averaged down box by box. A picture that already fits the square is returned at its own size,
 * and an image that could not be made gives an empty bitmap.
 */
#include "tools/benchmark/FullSizeThumbnail.h"

#include "shapes/model/ShapesBitmap.h"
#include "shapes/model/ShapesColorTable.h"

#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// Four bytes to a colour, so that a pixel is one move; its fourth byte is overwritten by the next.
using Palette = std::array<std::array<std::uint8_t, 4>, ShapesColorTable::kPaletteSize>;

wxImage FullSize(const ShapesBitmap& bitmap, const ShapesColorTable& table)
{
    Palette palette{};
    for (int i = 0; i < std::min(table.ColorCount(), ShapesColorTable::kPaletteSize); ++i) {
        const auto [red, green, blue] = table.GetColor(i).GetRgb();
        palette[i] = {red, green, blue, 0};
    }
    int usableColors = table.ColorCount();
    // A transparent bitmap can use pixel value 0 even if the table has no colours: value 0 is then
    // white and value 1 is the first stray one.
    if (bitmap.IsTransparent()) {
        palette[0] = {255, 255, 255, 0};
        usableColors = std::max(usableColors, 1);
    }
    const auto pixels = bitmap.Pixels();
    auto stray = pixels.end();
    if (usableColors < ShapesColorTable::kPaletteSize)
        stray = std::find_if(pixels.begin(), pixels.end(),
                             [&](int pixel) { return pixel >= usableColors; });
    if (stray != pixels.end())
        wxLogError("Pixel value %u with just %u colors/table", *stray, table.ColorCount());

    // Only the pixels before the first stray one are drawn. The image is cleared just in that
    // case, so the rest stays black; otherwise each byte is overwritten anyway.
    const std::size_t count = stray - pixels.begin();
    wxImage image;
    if (pixels.empty() || !image.Create(bitmap.Width(), bitmap.Height(), count < pixels.size()) ||
        count == 0)
        return image;
    std::uint8_t* rgb = image.GetData();
    // The last pixel is copied apart with three bytes, as a fourth would land beyond the buffer:
    // with two pixels, the six bytes are written as 0 to 3, then 3 to 5. A count of 0 has returned
    // above, or count - 1 would wrap around.
    for (std::size_t i = 0; i < count - 1; ++i, rgb += 3)
        std::memcpy(rgb, palette[pixels[i]].data(), 4);
    std::memcpy(rgb, palette[pixels[count - 1]].data(), 3);
    return image;
}

// The first source row or column that belongs to the given one of the shrunk picture.
int BoxStart(int target, int targetSize, int sourceSize)
{
    // Rounds up: shrinking 10 to 4 gives the starts 0, 3, 5, 8 and the end 10, so the boxes adjoin
    // and cover the whole source.
    return (target * sourceSize + targetSize - 1) / targetSize;
}

// The size must be at least 1 and at most the source's in both directions; a larger one could give
// an empty box and a division by zero.
wxImage BoxFilter(const wxImage& image, const wxSize& size)
{
    const wxSize source = image.GetSize();
    std::vector<int> lefts(size.x + 1);
    for (int x = 0; x <= size.x; ++x)
        lefts[x] = BoxStart(x, size.x, source.x);

    wxImage result(size, false);
    const std::uint8_t* from = image.GetData();
    std::uint8_t* to = result.GetData();
    std::vector<std::uint32_t> columnSums(3 * source.x);
    for (int y = 0; y < size.y; ++y) {
        const int rows = BoxStart(y + 1, size.y, source.y) - BoxStart(y, size.y, source.y);
        std::fill(columnSums.begin(), columnSums.end(), 0);
        // The source is read straight through once, because each box of rows starts where the last
        // one ended.
        for (int row = 0; row < rows; ++row) {
            for (std::uint32_t& sum : columnSums)
                sum += *from++;
        }
        for (int x = 0; x < size.x; ++x) {
            std::array<std::uint32_t, 3> sums{};
            for (int column = lefts[x]; column < lefts[x + 1]; ++column) {
                for (int channel = 0; channel < 3; ++channel)
                    sums[channel] += columnSums[3 * column + channel];
            }
            const std::uint32_t count = rows * (lefts[x + 1] - lefts[x]);
            for (const std::uint32_t sum : sums)
                *to++ = sum / count;
        }
    }
    return result;
}

} // namespace

wxBitmap FullSizeThumbnail(const ShapesBitmap& bitmap, const ShapesColorTable& table, int size)
{
    const wxImage image = FullSize(bitmap, table);
    if (!image.IsOk())
        return {};
    const int longer = std::max(image.GetWidth(), image.GetHeight());
    if (longer <= size)
        return image;
    // A picture of 1000 x 3 for a size of 128 would come out 0 high, hence the lower limit of 1.
    const wxSize shrunk(std::max(image.GetWidth() * size / longer, 1),
                        std::max(image.GetHeight() * size / longer, 1));
    return BoxFilter(image, shrunk);
}
