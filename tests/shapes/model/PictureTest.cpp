/*
 * Checks the way from an image to a bitmap and out again: the nearest colour for a pixel, the
 * encoding of an imported picture, and the BMP files written. The fast matcher is held against a
 * plain search with the same ColourDistance, and the BMP files are read back by ImageMagick's
 * convert.
 */
#include "shapes/model/ColourMatcher.h"
#include "tests/shapes/ShapesBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <wx/image.h>

#include <gtest/gtest.h>

#include <random>

namespace {

std::uint8_t TryEveryColour(const ShapesColorTable& table, const ShapesColor::Rgb& rgb)
{
    const auto distance = [&](int i) {
        const ShapesColor& c = table.GetColor(i);
        return ColourDistance(rgb[0] / 255.0F, rgb[1] / 255.0F, rgb[2] / 255.0F, c.mRed / 65535.0F,
                              c.mGreen / 65535.0F, c.mBlue / 65535.0F);
    };
    int best = 0;
    // Only a smaller distance replaces the best, so of equal colours the first wins, and the
    // matcher must settle ties likewise. The table needs at least one colour.
    for (int i = 1; i < table.ColorCount(); ++i)
        best = distance(i) < distance(best) ? i : best;
    return table.GetColor(best).mValue;
}

TEST(Picture, TheDistanceIsWeightedByTheMeanRed)
{
    // The mean red is 0.75, so red weighs 2.75, green 4 and blue 2.25 on the squared differences
    // 1/4, 1/16 and 1/4. These are exact in binary, which allows EXPECT_EQ.
    EXPECT_EQ(ColourDistance(1, 0.5F, 0.25F, 0.5F, 0.25F, 0.75F),
              2.75F / 4 + 4.0F / 16 + 2.25F / 4);
}

TEST(Picture, MatchingAgreesWithTryingEveryColour)
{
    std::mt19937 random(1);
    // Scattered colours; a coarse lattice, full of repeats and exact ties; one tight cluster.
    for (const auto& [levels, step] : {std::pair(65536, 1), {4, 84 * 257}, {600, 1}}) {
        const auto channel = [&random, levels = levels, step = step] {
            return random() % levels * step;
        };
        ShapesColorTable table;
        table.PadWithBlack(100);
        // Values run down from 255, so a matcher that returned positions would fail.
        for (int i = 0; i < table.ColorCount(); ++i)
            table.GetColor(i) = ShapesColor(channel(), channel(), channel(), 255 - i);

        ColourMatcher matcher(table);
        for (int i = 0; i < 12000; ++i) {
            // Multiples of 42 hit the lattice, whose levels are 0, 84, 168 and 252, or lie midway
            // between two, where ties arise. Every third colour is drawn from levels below 4, near
            // the tight cluster.
            const int grain = i % 2 ? 42 : 1;
            ShapesColor::Rgb rgb{};
            for (std::uint8_t& level : rgb)
                level = random() % (i % 3 ? 256 : 4) / grain * grain;
            ASSERT_EQ(matcher.NearestValue(rgb), TryEveryColour(table, rgb)) << levels << " " << i;
        }
    }
}

TEST(Picture, ImportWritesValueBytesAndTheCollectionsEncoding)
{
    ShapesColorTable table;
    table.AppendColor({0, 0, 0});
    table.AppendColor({255, 0, 0});
    table.GetColor(1).mValue = 9;
    wxImage image(2, 2);
    // The top row is nearest to red, whose value is 9, and the bottom row stays black with value
    // 0.
    image.SetRGB({0, 0, 2, 1}, 200, 10, 10);

    // Type 1 stores columns and type 3 rows. Type 2 stores for each column the rows 0 to 1 and
    // then the pixel 9, leaving out the 0 below it.
    const std::pair<int, Bytes> cases[] = {
        {1, BitmapRecord(2, 2, 2, kColumnOrder | kTransparent, {9, 0, 9, 0})},
        {2, BitmapRecord(2, 2, -1, kColumnOrder | kTransparent, {0, 0, 0, 1, 9, 0, 0, 0, 1, 9})},
        {3, BitmapRecord(2, 2, 2, kTransparent, {9, 9, 0, 0})},
    };
    for (const auto& [type, record] : cases) {
        ShapesBitmap bitmap(image, &table);
        bitmap.AdaptToCollectionType(type);
        Bytes saved(bitmap.RecordSize());
        BigEndianBuffer buffer(saved.data(), saved.size());
        bitmap.SaveObject(buffer);
        EXPECT_EQ(saved, record) << type;
    }
    EXPECT_EQ(PixelsOf(std::make_unique<ShapesBitmap>(image, nullptr).get()), Bytes(4));

    // With no colour of value 0 left, no pixel is 0 and the bitmap is not transparent.
    table.GetColor(0).mValue = 3;
    ShapesBitmap bitmap(image, &table);
    EXPECT_FALSE(bitmap.IsTransparent());
    LogCapture log;
    // A height of 32768 does not fit a signed 16-bit field; the failed import must leave the
    // bitmap as it was.
    EXPECT_FALSE(bitmap.FromImage(wxImage(1, 32768), &table));
    EXPECT_EQ(log.Take().size(), 1u);
    EXPECT_EQ(bitmap, ShapesBitmap(image, &table));
}

TEST(Picture, ImageMagickReadsOurPicturesAndMasks)
{
    const Bytes pixels{0, 7, 0, 0, 9, 1, 2, 3, 0, 5};
    // The second table has more colours than the 256 that an 8-bit BMP can hold.
    for (const int colours : {10, 300}) {
        const auto document =
            LoadShapes(ShapesFile(ChunkBytes{.colorTables = {ColorRecords(colours, 50)},
                                             .bitmaps = {BitmapRecord(5, 2, 5, 0, pixels)}}));
        const ShapesBitmap& bitmap = *document->GetBitmap(0, 0, 0);
        const TempFolder folder;
        ASSERT_TRUE(bitmap.SaveToBMP(folder.Path("a.bmp"), *document->GetColorTable(0, 0, 0)));
        ASSERT_TRUE(bitmap.SaveMaskToBMP(folder.Path("mask.bmp")));

        Bytes picture;
        Bytes mask;
        for (const int pixel : pixels) {
            picture.U8({pixel, 2 * pixel, 50});
            mask.U8({pixel ? 255 : 0});
        }
        EXPECT_EQ(folder.Run("convert a.bmp -depth 8 rgb:-"), picture);
        EXPECT_EQ(folder.Run("convert mask.bmp -depth 8 gray:-"), mask);
        // The headers take 54 bytes and each colour 4; a row of 5 pixels is padded to 8 bytes, so
        // two take 16. The mask has two colours and one bit a pixel, so its rows take 4 bytes
        // each.
        EXPECT_EQ(folder.Read("a.bmp").size(), 54u + 4 * std::min(colours, 256) + 16);
        EXPECT_EQ(folder.Read("mask.bmp").size(), 62u + 8);
    }
}

} // namespace
