#include "shapes/model/ImageUtilities.h"

#include "tests/shapes/ShapesBytes.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

Bytes RgbOf(const wxImage& image)
{
    return {image.GetData(), image.GetData() + 3 * image.GetWidth() * image.GetHeight()};
}

TEST(ImageUtilities, DrawsByPositionAndStopsAtAPixelBeyondTheTable)
{
    const auto document = LoadShapes(ShapesFile(ChunkBytes{
        .colorTables = {ColorRecords(3, 9).Put8(9, 2).Put8(17, 1).Put16(10, 0x12AB)},
        .bitmaps = {BitmapRecord(2, 1, 0, kTransparent, {0, 1}),
                    BitmapRecord(3, 1, 0, 0, {0, 3, 2}), PlainBitmap(0, 1, 0)},
    }));
    const ShapesColorTable* table = document->GetColorTable(0, 0, 0);
    const auto bitmap = [&](int i) { return document->GetBitmap(0, 0, i); };

    LogCapture log;
    EXPECT_EQ(RgbOf(ShapesBitmapToImage(bitmap(0), table, true)),
              (Bytes{255, 255, 255, 0x12, 2, 9}));
    EXPECT_EQ(RgbOf(ShapesBitmapToImage(bitmap(0), table, false)), (Bytes{0, 0, 9, 0x12, 2, 9}));
    EXPECT_EQ(RgbOf(ShapesBitmapToImage(bitmap(1), table, true)),
              (Bytes{0, 0, 9, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(RgbOf(ShapesBitmapToOpaqueImage(*bitmap(1), *table)),
              (Bytes{0, 0, 9, 0, 0, 0, 2, 4, 9}));
    EXPECT_FALSE(ShapesBitmapToImage(bitmap(2), table, true).IsOk());
    EXPECT_THAT(
        log.Take(),
        testing::ElementsAre(
            "[utilities ShapesBitmapToImage] Pixel value 3 with just 3 colors/table. Aborting"));
}

TEST(ImageUtilities, ThumbnailsKeepTheirShapeAndAreNeverEnlarged)
{
    const std::pair<wxSize, wxSize> cases[] = {
        {{64, 32}, {32, 16}}, {{33, 64}, {16, 32}}, {{100, 1}, {32, 1}}, {{20, 20}, {20, 20}}};
    for (const auto& [size, shrunk] : cases) {
        wxImage image(size);
        EXPECT_TRUE(ImageThumbnail(image, 32, true).GetSize() == shrunk && image.GetSize() == size);
        EXPECT_TRUE(ImageThumbnail(image, 32, false).GetSize() == shrunk &&
                    image.GetSize() == shrunk);
    }
}

TEST(ImageUtilities, FilteringTakesTruncatedMeans)
{
    wxImage image(3, 3);
    const Bytes reds{10, 11, 50, 10, 12, 61, 1, 2, 200};
    for (int i = 0; i < 9; ++i)
        image.SetRGB(i % 3, i / 3, reds[i], 255, 0);
    EXPECT_EQ(RgbOf(ImageThumbnail(image, 2, true).ConvertToImage()),
              (Bytes{10, 255, 0, 55, 255, 0, 1, 255, 0, 200, 255, 0}));
}

TEST(ImageUtilities, ThePlaceholderIsARedCross)
{
    const wxImage image = BadThumbnail(8).ConvertToImage();
    std::string rows;
    for (const int y : {0, 3}) {
        for (int x = 0; x < 8; ++x)
            rows += image.GetGreen(x, y) == 0 ? 'x' : '.';
    }
    EXPECT_EQ(rows, "xx....xx"
                    "..xxxx..");
}

} // namespace
