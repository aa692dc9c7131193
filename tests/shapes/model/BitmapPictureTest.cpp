/*
 * Checks how a bitmap is drawn through a colour table, whole, in part and as a thumbnail. Small
 * pictures are compared with bytes worked out by hand, larger ones with a plain reference:
 * FullSize draws the bitmap, wxImage mirrors it and Shrunk scales it by way of BoxFiltered. The
 * bitmaps and tables come from a document loaded from bytes, which each test keeps while it uses
 * their pointers. A LogCapture shows how often a pixel beyond the table is reported.
 */
#include "shapes/model/BitmapPicture.h"

#include "shapes/model/ShapesFrame.h"
#include "tests/shapes/ShapesBytes.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <random>

namespace {

Bytes RgbOf(const wxImage& image)
{
    return {image.GetData(), image.GetData() + 3 * image.GetWidth() * image.GetHeight()};
}

// The frame only carries the two mirror flags and is gone on return, so the picture must have
// taken them over in MirrorAs.
BitmapPicture PictureOf(const ShapesBitmap* bitmap, const ShapesColorTable* table, bool white,
                        bool xMirror = false, bool yMirror = false)
{
    BitmapPicture picture(*bitmap, table, white);
    ShapesFrame frame;
    frame.mXMirror = xMirror;
    frame.mYMirror = yMirror;
    picture.MirrorAs(frame);
    return picture;
}

TEST(BitmapPicture, DrawsByPositionAndStopsAtAPixelBeyondTheTable)
{
    // Colours 1 and 2 swap their value bytes, and colour 1 gets the red level 0x12AB. Pixel 1 must
    // therefore show (0x12, 2, 9), the colour at position 1; a lookup by value would give (2, 4,
    // 9).
    const auto document = LoadShapes(ShapesFile(ChunkBytes{
        .colorTables = {ColorRecords(3, 9).Put8(9, 2).Put8(17, 1).Put16(10, 0x12AB)},
        .bitmaps = {BitmapRecord(2, 1, 0, kTransparent, {0, 1}),
                    BitmapRecord(3, 1, 0, 0, {0, 3, 2}), PlainBitmap(0, 1, 0)},
    }));
    const ShapesColorTable* table = document->GetColorTable(0, 0, 0);
    const auto bitmap = [&](int i) { return document->GetBitmap(0, 0, i); };

    LogCapture log;
    // White replaces pixel 0 only if it is asked for and the bitmap is transparent; otherwise
    // colour 0, (0, 0, 9), shows.
    EXPECT_EQ(RgbOf(PictureOf(bitmap(0), table, true).Render()),
              (Bytes{255, 255, 255, 0x12, 2, 9}));
    EXPECT_EQ(RgbOf(PictureOf(bitmap(0), table, false).Render()), (Bytes{0, 0, 9, 0x12, 2, 9}));
    EXPECT_EQ(RgbOf(PictureOf(bitmap(0), nullptr, false).Render()), Bytes(6, 0));
    // Pixel 3 has no colour among three. Drawing ends there, so the last pixel stays black
    // although its value 2 is in the table.
    EXPECT_EQ(RgbOf(PictureOf(bitmap(1), table, true).Render()),
              (Bytes{0, 0, 9, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(PictureOf(bitmap(2), table, true).Render().IsOk());
    EXPECT_FALSE(PictureOf(bitmap(2), table, true).Thumbnail(32).IsOk());
    // The single message comes from the stray pixel; neither the absent table nor the empty bitmap
    // logs one.
    EXPECT_THAT(
        log.Take(),
        testing::ElementsAre(
            "[utilities ShapesBitmapToImage] Pixel value 3 with just 3 colors/table. Aborting"));
}

TEST(BitmapPicture, AnEmptyBitmapUnderATableOfNoColoursHasNoPixelBeyondIt)
{
    // One table of no bytes makes a colour count of 0, under which even a pixel of value 0 would
    // be beyond the table. Neither bitmap has a pixel, one for want of width and the other of
    // height.
    const auto document = LoadShapes(ShapesFile(ChunkBytes{
        .colorTables = {Bytes()},
        .bitmaps = {PlainBitmap(0, 5, 0), PlainBitmap(5, 0, 0)},
    }));
    const ShapesColorTable* table = document->GetColorTable(0, 0, 0);
    ASSERT_EQ(table->ColorCount(), 0);

    LogCapture log;
    for (const int i : {0, 1}) {
        const BitmapPicture picture(*document->GetBitmap(0, 0, i), table, true);
        EXPECT_FALSE(picture.Render().IsOk());
        EXPECT_FALSE(picture.Thumbnail(32).IsOk());
    }
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

// A bitmap whose pixel values are positions in a table whose colour i is (i, 255, 0).
wxImage RedThumbnail(const wxSize& size, int thumbnailSize, Bytes reds = {})
{
    Bytes table;
    for (int i = 0; i < ShapesColorTable::kPaletteSize; ++i)
        table.U8({0, i}).U16({i << 8, 0xFF00, 0});
    // Reds left out become 0, so tests of the size alone need not give any.
    reds.resize(size.x * size.y);
    const auto document = LoadShapes(ShapesFile(ChunkBytes{
        .colorTables = {table},
        .bitmaps = {BitmapRecord(size.x, size.y, size.x, 0, reds)},
    }));
    // The thumbnail becomes an image of its own while the document still exists.
    return BitmapPicture(*document->GetBitmap(0, 0, 0), document->GetColorTable(0, 0, 0), false)
        .Thumbnail(thumbnailSize)
        .ConvertToImage();
}

TEST(BitmapPicture, ThumbnailsKeepTheirShapeAndAreNeverEnlarged)
{
    // The longer side becomes 32 and the other is rounded down, but not below 1: 33 x 64 gives 33
    // * 32 / 64 = 16, and 100 x 1 would give 0.
    const std::pair<wxSize, wxSize> cases[] = {
        {{64, 32}, {32, 16}}, {{33, 64}, {16, 32}}, {{100, 1}, {32, 1}}, {{20, 20}, {20, 20}}};
    for (const auto& [size, shrunk] : cases)
        EXPECT_EQ(RedThumbnail(size, 32).GetSize(), shrunk);
}

TEST(BitmapPicture, FilteringTakesTruncatedMeans)
{
    // Columns 0 and 1 share a box and column 2 has its own, and so with the rows. The reds are 43
    // / 4 = 10, 111 / 2 = 55, 3 / 2 = 1 and 200.
    EXPECT_EQ(RgbOf(RedThumbnail({3, 3}, 2, {10, 11, 50, 10, 12, 61, 1, 2, 200})),
              (Bytes{10, 255, 0, 55, 255, 0, 1, 255, 0, 200, 255, 0}));
}

// What the editor has always shown: the whole bitmap at full size, mirrored, and then shrunk.
wxImage FullSize(const ShapesBitmap& bitmap, const ShapesColorTable& table, bool white)
{
    // A new wxImage is black, which is what the pixels after a stray one keep.
    wxImage image(bitmap.Width(), bitmap.Height());
    const auto pixels = bitmap.Pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const bool shownWhite = white && bitmap.IsTransparent() && pixels[i] == 0;
        // A pixel shown white is not looked up, so it cannot end the drawing.
        if (!shownWhite && pixels[i] >= table.ColorCount())
            break;
        const ShapesColor::Rgb rgb =
            shownWhite ? ShapesColor::Rgb{255, 255, 255} : table.GetColor(pixels[i]).GetRgb();
        image.SetRGB(i % bitmap.Width(), i / bitmap.Width(), rgb[0], rgb[1], rgb[2]);
    }
    return image;
}

wxImage BoxFiltered(const wxImage& image, const wxSize& size)
{
    std::vector<std::array<std::uint32_t, 4>> sums(size.x * size.y); // the channels and the count
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Both divisions round down, so boxes differ in size: from 100 columns to 32, columns
            // 0 to 3 go to the first box and 4 to 6 to the second. That is why each box counts its
            // pixels.
            auto& sum =
                sums[y * size.y / image.GetHeight() * size.x + x * size.x / image.GetWidth()];
            sum[0] += image.GetRed(x, y);
            sum[1] += image.GetGreen(x, y);
            sum[2] += image.GetBlue(x, y);
            ++sum[3];
        }
    }
    wxImage result(size);
    for (int i = 0; i < size.x * size.y; ++i) {
        // A box without pixels would divide by zero; it stays black.
        if (const auto& sum = sums[i]; sum[3] > 0)
            result.SetRGB(i % size.x, i / size.x, sum[0] / sum[3], sum[1] / sum[3],
                          sum[2] / sum[3]);
    }
    return result;
}

wxImage Shrunk(wxImage image, int size)
{
    const int longer = std::max(image.GetWidth(), image.GetHeight());
    if (longer <= size)
        return image;
    // A 97 x 45 picture becomes 32 x 14, and 500 x 3 becomes 32 x 1 because of the lower bound.
    const wxSize shrunk(std::max(image.GetWidth() * size / longer, 1),
                        std::max(image.GetHeight() * size / longer, 1));
    return BoxFiltered(image, shrunk);
}

TEST(BitmapPicture, ThumbnailsAndPartsAreWhatTheFullSizePictureGives)
{
    // Colour i of the table is (i, 2 i, 100).
    constexpr int kColors = 200;
    struct Case {
        int width, height, flags;
        int strayAt; // the index of a pixel beyond the table, or -1
        int size = 32;
        int colors = kColors; // the pixels take the first so many
    };
    const Case cases[] = {
        {20, 12, 0, -1},
        {32, 32, 0, -1},
        {32, 20, 0, -1},
        {100, 70, 0, -1},
        {97, 45, 0, 2000},
        {1, 300, 0, -1},
        {500, 3, 0, -1},
        {3, 500, kTransparent, 700},
        {33, 64, 0, 5},
        {90, 90, kTransparent, -1},
        {64, 32, 0, -1},
        {96, 48, kTransparent, 1000},
        {7, 5, 0, -1},          // rows of 21 bytes, which a device bitmap pads
        {2, 9000, 0, 12000, 1}, // a band of more rows than a sum is taken over at once
        {9000, 2, 0, 12000, 1}, // a row of more pixels than a sum is taken over at once
        // 49 pixels of blue 100 each, whose mean, taken as a product with 1 / 49 in doubles,
        // falls just short of 100
        {224, 224, 0, -1, 32, 1},
    };
    // The fixed seed gives the same pixels in every run.
    std::mt19937 random(3);
    LogCapture log;
    for (const auto& [width, height, flags, strayAt, size, colors] : cases) {
        Bytes pixels(width * height);
        for (std::uint8_t& pixel : pixels)
            pixel = random() % colors;
        // 205 lies beyond the 200 colours yet still fits a byte.
        if (strayAt >= 0)
            pixels[strayAt] = kColors + 5;
        const auto document = LoadShapes(ShapesFile(ChunkBytes{
            .colorTables = {ColorRecords(kColors, 100)},
            .bitmaps = {BitmapRecord(width, height, width, flags, pixels)},
        }));
        const ShapesBitmap* bitmap = document->GetBitmap(0, 0, 0);
        const ShapesColorTable* table = document->GetColorTable(0, 0, 0);
        // Bit 0 mirrors across and bit 1 upside down, so 3 does both.
        for (const int mirroring : {0, 1, 2, 3}) {
            for (const bool white : {false, true}) {
                SCOPED_TRACE(testing::Message() << width << " x " << height << ", mirroring "
                                                << mirroring << ", white " << white);
                const bool xMirror = mirroring & 1;
                const bool yMirror = mirroring & 2;
                // The reference is drawn first and mirrored afterwards, so a stray pixel cuts off
                // what follows it in the bitmap's own order, not in the order seen.
                wxImage full = FullSize(*bitmap, *table, white);
                full = xMirror ? full.Mirror(true) : full;
                full = yMirror ? full.Mirror(false) : full;
                const BitmapPicture picture = PictureOf(bitmap, table, white, xMirror, yMirror);

                const wxImage thumbnail = picture.Thumbnail(size).ConvertToImage();
                const wxImage expected = Shrunk(full, size);
                ASSERT_EQ(thumbnail.GetSize(), expected.GetSize());
                EXPECT_EQ(RgbOf(thumbnail), RgbOf(expected));
                // The added 1 keeps the part from being empty, and it still fits: a width of 3
                // gives columns 1 and 2, a width of 1 gives column 0.
                const wxRect area(width / 3, height / 4, width / 2 + 1, height / 2 + 1);
                EXPECT_EQ(RgbOf(picture.Render(area)), RgbOf(full.GetSubImage(area)));
                EXPECT_EQ(RgbOf(picture.Render()), RgbOf(full));
            }
        }
        // Four mirrorings with and without white make eight pictures. Each reports its stray pixel
        // once, though it is drawn three times and the part may not contain that pixel.
        EXPECT_EQ(log.Take().size(), strayAt >= 0 ? 8U : 0U);
    }
}

TEST(BitmapPicture, AMeanOfVeryManyPixelsWrapsAroundAsIts32BitSumDoes)
{
    const auto document = LoadShapes(ShapesFile(ChunkBytes{
        .colorTables = {Bytes().U8({0, 0}).U16({0xFFFF, 0xFFFF, 0xFFFF})},
        .bitmaps = {PlainBitmap(4200, 4200, 0)},
    }));
    // 255 times 4200 squared leaves 203232704 above 2^32, which makes a mean of 11.
    const wxImage thumbnail =
        PictureOf(document->GetBitmap(0, 0, 0), document->GetColorTable(0, 0, 0), false)
            .Thumbnail(1)
            .ConvertToImage();
    // A wider sum would give the true mean, 255.
    EXPECT_EQ(RgbOf(thumbnail), (Bytes{11, 11, 11}));
}

} // namespace
