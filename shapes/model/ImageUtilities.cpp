/*
 * Expands palette pixels to an RGB image, and draws a placeholder picture from scratch.
 */
#include "shapes/model/ImageUtilities.h"

#include "shapes/model/ShapesBitmap.h"
#include "shapes/model/ShapesColorTable.h"

#include <algorithm>
#include <array>
#include <cstdlib>

wxImage ShapesBitmapToOpaqueImage(const ShapesBitmap& bitmap, const ShapesColorTable& table)
{
    // The colours beyond the table are black.
    std::array<ShapesColor::Rgb, ShapesColorTable::kPaletteSize> palette{};
    for (int i = 0; i < std::min(table.ColorCount(), ShapesColorTable::kPaletteSize); ++i)
        palette[i] = table.GetColor(i).GetRgb();
    wxImage image;
    // Without pixels the caller gets a wxImage that was never created, so it must check IsOk.
    if (bitmap.Pixels().empty() || !image.Create(bitmap.Width(), bitmap.Height(), false))
        return image;
    std::uint8_t* rgb = image.GetData();
    for (const std::uint8_t pixel : bitmap.Pixels())
        rgb = std::ranges::copy(palette[pixel], rgb).out;
    return image;
}

wxBitmap BadThumbnail(int size)
{
    wxImage image(size, size, false);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Each diagonal is up to three pixels wide in a row: at size 5, row 1 is red at x 0 to
            // 2 for one and 2 to 4 for the other.
            const bool onCross = std::abs(x - y) <= 1 || std::abs(x + y - (size - 1)) <= 1;
            image.SetRGB(x, y, 255, onCross ? 0 : 255, onCross ? 0 : 255);
        }
    }
    return image;
}
