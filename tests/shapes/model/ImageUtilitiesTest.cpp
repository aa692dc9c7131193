/*
 * Checks the drawing of a bitmap without regard to transparency, and the picture that stands in
 * for a bad thumbnail.
 */
#include "shapes/model/ImageUtilities.h"

#include "tests/shapes/ShapesBytes.h"

#include <gmock/gmock.h>

namespace {

Bytes RgbOf(const wxImage& image)
{
    return {image.GetData(), image.GetData() + 3 * image.GetWidth() * image.GetHeight()};
}

TEST(ImageUtilities, AnOpaqueImageIsBlackOnlyWhereAPixelIsBeyondTheTable)
{
    const auto document = LoadShapes(ShapesFile(ChunkBytes{
        .colorTables = {ColorRecords(3, 9).Put8(9, 2).Put8(17, 1).Put16(10, 0x12AB)},
        .bitmaps = {BitmapRecord(2, 1, 0, kTransparent, {0, 1}),
                    BitmapRecord(3, 1, 0, 0, {0, 3, 2}), PlainBitmap(0, 1, 0)},
    }));
    const ShapesColorTable& table = *document->GetColorTable(0, 0, 0);
    const auto opaque = [&](int i) {
        return ShapesBitmapToOpaqueImage(*document->GetBitmap(0, 0, i), table);
    };

    // The bitmap is flagged transparent, yet its pixel 0 shows colour 0.
    EXPECT_EQ(RgbOf(opaque(0)), (Bytes{0, 0, 9, 0x12, 2, 9}));
    // Only the stray pixel 3 is black; unlike in BitmapPicture, drawing goes on and pixel 2 gets
    // its colour (2, 4, 9).
    EXPECT_EQ(RgbOf(opaque(1)), (Bytes{0, 0, 9, 0, 0, 0, 2, 4, 9}));
    EXPECT_FALSE(opaque(2).IsOk());
}

TEST(ImageUtilities, ThePlaceholderIsARedCross)
{
    const wxImage image = BadThumbnail(8).ConvertToImage();
    std::string rows;
    // The top row and one at the middle show the strokes apart and then joined; no green marks the
    // red.
    for (const int y : {0, 3}) {
        for (int x = 0; x < 8; ++x)
            rows += image.GetGreen(x, y) == 0 ? 'x' : '.';
    }
    EXPECT_EQ(rows, "xx....xx"
                    "..xxxx..");
}

} // namespace
