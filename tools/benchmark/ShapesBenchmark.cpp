#include "app/Menus.h"
#include "common/Files.h"
#include "shapes/model/BitmapPicture.h"
#include "shapes/model/CollectionTypeCode.h"
#include "shapes/model/ColourMatcher.h"
#include "shapes/view/ShapesView.h"
#include "shapes/widgets/BitmapBrowser.h"
#include "shapes/widgets/BitmapView.h"
#include "shapes/widgets/FrameBrowser.h"
#include "tools/benchmark/Measure.h"
#include "tools/samples/ShapesSample.h"
#include "tools/samples/ShapesSamplePictures.h"

#include <wx/app.h>
#include <wx/rawbmp.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <span>
#include <sstream>

namespace {

std::unique_ptr<ShapesColorTable> RandomColors()
{
    std::mt19937 random(1);
    const auto level = [&] { return static_cast<std::uint8_t>(random()); };
    auto table = std::make_unique<ShapesColorTable>();
    while (table->ColorCount() < ShapesColorTable::kPaletteSize)
        table->AppendColor({level(), level(), level()});
    return table;
}

// With the chroma key in its corners, so that compressing has something to leave out.
wxImage Rounded(wxImage image)
{
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            if (std::hypot(x - 64, y - 64) > 72)
                image.SetRGB(x, y, 0, 0, 255);
        }
    }
    return image;
}

// Square bitmaps, 128 pixels wide unless the side says otherwise, each with a frame, in the
// encoding of that collection type.
ShapesChunk ChunkOfWalls(int type, int count, int side = 128)
{
    ShapesChunk walls(type, 1);
    walls.InsertColorTable(MakeSampleColors(0, 51));
    const wxImage wall = type == COLLECTION_OBJECTS ? Rounded(DrawWall(2)) : DrawWall(2);
    walls
        .InsertBitmap(std::make_unique<ShapesBitmap>(
            side == wall.GetWidth() ? wall : wall.Scale(side, side, wxIMAGE_QUALITY_HIGH),
            walls.GetColorTable(0)))
        ->AdaptToCollectionType(type);
    BigEndianBuffer record(walls.GetBitmap(0)->RecordSize());
    walls.GetBitmap(0)->SaveObject(record);
    while (static_cast<int>(walls.BitmapCount()) < count) {
        DecodeBudget budget(record.Size());
        walls.InsertBitmap(std::make_unique<ShapesBitmap>())->LoadObject(record, 0, budget);
    }
    while (walls.FrameCount() < walls.BitmapCount())
        walls.InsertFrame(walls.MakeNextFrame());
    return walls;
}

std::string FileOfWalls(int type, int chunkCount, int bitmapsPerChunk)
{
    ChunksByPlace chunks;
    for (int i = 0; i < chunkCount; ++i)
        chunks[{i, 0}] = ChunkOfWalls(type, bitmapsPerChunk);
    std::ostringstream stream;
    WriteShapesFile(stream, chunks);
    return stream.str();
}

void LoadAndSave()
{
    const std::pair<int, const char*> types[] = {{COLLECTION_WALLS, "walls"},
                                                 {COLLECTION_OBJECTS, "objects"},
                                                 {COLLECTION_INTERFACE, "interface"}};
    constexpr int kBitmapsPerMegabyte = 64;
    const auto compare = [&](int type, const char* name, int megabytes, int chunks) {
        CompareLoadAndSave(wxString::Format("shapes, %s, %i MB, %i chunk%s", name, megabytes,
                                            chunks, chunks == 1 ? "" : "s")
                               .ToStdString(),
                           "ShapesDocument",
                           FileOfWalls(type, chunks, kBitmapsPerMegabyte * megabytes / chunks));
    };
    for (const auto& [type, name] : types) {
        compare(type, name, 32, 1);
        compare(type, name, 32, 16);
    }
    compare(COLLECTION_OBJECTS, "objects", 128, 16);
}

std::vector<std::uint8_t> TryEveryColour(const wxImage& image, const ShapesColorTable& table)
{
    std::vector<std::array<float, 3>> colours;
    for (int i = 0; i < table.ColorCount(); ++i) {
        const ShapesColor& c = table.GetColor(i);
        colours.push_back({c.mRed / 65535.0F, c.mGreen / 65535.0F, c.mBlue / 65535.0F});
    }
    std::vector<std::uint8_t> pixels(image.GetWidth() * image.GetHeight());
    const std::uint8_t* rgb = image.GetData();
    for (std::uint8_t& pixel : pixels) {
        const std::array levels{rgb[0] / 255.0F, rgb[1] / 255.0F, rgb[2] / 255.0F};
        float smallest = std::numeric_limits<float>::infinity();
        for (int i = 0; i < table.ColorCount(); ++i) {
            const float distance = ColourDistance(levels[0], levels[1], levels[2], colours[i][0],
                                                  colours[i][1], colours[i][2]);
            if (distance < smallest) {
                smallest = distance;
                pixel = table.GetColor(i).mValue;
            }
        }
        rgb += 3;
    }
    return pixels;
}

// Converting a picture, smooth or noise, into a table's colours. No floor can be stated: the
// comparison is trying every colour for every pixel, which gives the same pixels.
void ConvertPicture()
{
    for (const bool noise : {false, true}) {
        for (const bool ramps : {false, true}) {
            std::mt19937 random(2);
            wxImage image(1024, 1024);
            for (int y = 0; y < image.GetHeight(); ++y) {
                for (int x = 0; x < image.GetWidth(); ++x) {
                    if (noise)
                        image.SetRGB(x, y, random(), random(), random());
                    else
                        image.SetRGB(x, y, x / 4, y / 4, 127 + 127 * std::sin((x + y) / 200.0));
                }
            }
            const auto table = ramps ? MakeSampleColors(0, 51) : RandomColors();
            const std::string name = std::string("convert a 1024 x 1024 picture, ") +
                                     (noise ? "noise" : "smooth") + ", " +
                                     (ramps ? "sample colours" : "random colours");
            ShapesBitmap bitmap;
            std::vector<std::uint8_t> tried;
            const auto medians =
                Medians([&] { return Time([&] { bitmap.FromImage(image, table.get()); }); },
                        [&] { return Time([&] { tried = TryEveryColour(image, *table); }); });
            if (std::ranges::equal(bitmap.Pixels(), tried))
                PrintAgainstComparison(name, Unit::kMilliseconds, medians, "trying every colour");
            else
                PrintFailure(name, "the pixels differ from those of trying every colour");
        }
    }
}

constexpr int kThumbnailSize = 64;

wxBitmap Thumbnail(const ShapesBitmap& bitmap, const ShapesColorTable& table)
{
    return BitmapPicture(bitmap, &table, true).Thumbnail(kThumbnailSize);
}

// Rendering the browser's 64-pixel thumbnails of 500 bitmaps of the given side. The floor is what
// any way of making them must do: read every pixel through the palette, here with its three
// channels in one number as the thumbnails add them up, and make the device bitmaps.
void RenderBitmaps()
{
    for (const int side : {64, 128, 256}) {
        const ShapesChunk chunk = ChunkOfWalls(COLLECTION_WALLS, 500, side);
        const ShapesColorTable& table = *chunk.GetColorTable(0);
        std::array<std::uint64_t, ShapesColorTable::kPaletteSize> palette{};
        for (int i = 0; i < table.ColorCount(); ++i) {
            const auto [red, green, blue] = table.GetColor(i).GetRgb();
            palette[i] = red | std::uint64_t{green} << 21 | std::uint64_t{blue} << 42;
        }
        std::vector<wxSize> sizes;
        for (unsigned i = 0; i < chunk.BitmapCount(); ++i)
            sizes.push_back(Thumbnail(*chunk.GetBitmap(i), table).GetSize());

        const auto render = [&] {
            for (unsigned i = 0; i < chunk.BitmapCount(); ++i)
                KeepResult(Thumbnail(*chunk.GetBitmap(i), table));
        };
        const auto readAndMake = [&] {
            for (unsigned i = 0; i < chunk.BitmapCount(); ++i) {
                std::uint64_t sum = 0;
                for (const std::uint8_t pixel : chunk.GetBitmap(i)->Pixels())
                    sum += palette[pixel];
                KeepResult(sum);
                wxBitmap thumbnail;
                KeepResult(thumbnail.Create(sizes[i], 24));
            }
        };
        PrintAgainstFloor(
            wxString::Format("500 thumbnails of %i x %i bitmaps", side, side).ToStdString(),
            Unit::kMilliseconds,
            Medians([&] { return Time(render); }, [&] { return Time(readAndMake); },
                    kShortWorkRepetitions),
            "every pixel through the palette, device bitmaps made");
    }
}

// The items of the first version in the tree: its bitmaps and its frames.
std::pair<wxTreeItemId, wxTreeItemId> BitmapsAndFrames(wxTreeCtrl* tree)
{
    wxTreeItemIdValue cookie = nullptr;
    const wxTreeItemId collection = tree->GetFirstChild(tree->GetRootItem(), cookie);
    const wxTreeItemId version = tree->GetFirstChild(collection, cookie);
    return {tree->GetFirstChild(version, cookie),
            tree->GetPrevSibling(tree->GetLastChild(version))};
}

// Selecting a version of 500 bitmaps and 500 frames until both browsers have been painted. In best
// fit all of them are on show, otherwise one windowful. The floor is the least work that gives the
// same windows: each browser, already on show, renders the thumbnails that it shows again and
// paints them. Both count processor time.
void SelectVersion()
{
    const ScratchFile file(FileOfWalls(COLLECTION_WALLS, 1, 500));
    for (const bool bestFit : {false, true}) {
        auto* document = static_cast<ShapesDocument*>(OpenDocument(file));
        auto* frame = static_cast<wxFrame*>(document->GetDocumentWindow());
        if (bestFit)
            frame->ProcessCommand(MENU_VIEW_TN_BEST_FIT);

        wxTreeCtrl* tree = ControlsBelow<wxTreeCtrl>(frame).front();
        struct List {
            wxTreeItemId item;
            ThumbnailGrid* browser;
        };
        const List lists[] = {
            {BitmapsAndFrames(tree).first, ControlsBelow<BitmapBrowser>(frame).front()},
            {BitmapsAndFrames(tree).second, ControlsBelow<FrameBrowser>(frame).front()},
        };

        bool painted = true;
        const auto select = [&] {
            tree->SelectItem(tree->GetItemParent(tree->GetItemParent(lists[0].item)));
            SettleWindows();
            return ProcessorTime([&] {
                for (const List& list : lists)
                    painted &= WaitForPaint(list.browser, [&] { tree->SelectItem(list.item); });
            });
        };
        const auto repaint = [&] {
            double seconds = 0;
            for (const List& list : lists) {
                tree->SelectItem(list.item);
                SettleWindows();
                seconds += ProcessorTime([&] {
                    painted &=
                        WaitForPaint(list.browser, [&] { list.browser->RebuildThumbnails(); });
                });
            }
            return seconds;
        };
        const auto medians = Medians(select, repaint, kShortWorkRepetitions);
        const std::string name = std::string("select 500 bitmaps and frames, ") +
                                 (bestFit ? "best fit" : "one windowful") + ", processor time";
        if (painted)
            PrintAgainstFloor(name, Unit::kMilliseconds, medians,
                              "the browsers on show render and paint again");
        else
            PrintFailure(name, "a browser was never painted");
        CloseDocument(document);
    }
}

// A file whose first version holds bitmaps of that size, compressed, with every column empty.
std::string FileOfEmptyBitmaps(int width, int height, int count)
{
    constexpr std::int16_t kCompressed = -1;
    constexpr int kHeaderRest = 20;
    constexpr int kWordSize = 4;
    BigEndianBuffer record(10 + kHeaderRest + kWordSize * (height + width));
    record.WriteShort(width);
    record.WriteShort(height);
    record.WriteShort(kCompressed);
    record.WriteUShort(0); // in row order, not transparent
    record.WriteShort(8);
    record.WriteZeroes(kHeaderRest + kWordSize * height); // and a word for each row
    record.WriteZeroes(kWordSize * width);                // each column from row 0 to row 0

    ChunksByPlace chunks;
    ShapesChunk& chunk = chunks[{0, 0}] = ShapesChunk(COLLECTION_OBJECTS, 1);
    chunk.InsertColorTable(MakeSampleColors(0, 51));
    for (int i = 0; i < count; ++i) {
        DecodeBudget budget(record.Size());
        chunk.InsertBitmap(std::make_unique<ShapesBitmap>())->LoadObject(record, 0, budget);
    }
    std::ostringstream stream;
    WriteShapesFile(stream, chunks);
    return stream.str();
}

// The most memory taken, from opening the file until the first bitmap shows in the bitmap view,
// beyond what the process held before; 0 if the bitmap was never shown.
double PeakWhileShowing(const ScratchFile& file)
{
    wxDocument* document = nullptr;
    bool shown = false;
    const double peak = PeakMemory([&] {
        document = OpenDocument(file);
        auto* frame = static_cast<wxFrame*>(document->GetDocumentWindow());
        wxTreeCtrl* tree = ControlsBelow<wxTreeCtrl>(frame).front();
        auto* browser = ControlsBelow<BitmapBrowser>(frame).front();
        const auto clickFirst = [&] {
            wxMouseEvent click(wxEVT_LEFT_DOWN);
            click.SetPosition({kThumbnailSize / 2, kThumbnailSize / 2});
            click.SetEventObject(browser);
            browser->HandleWindowEvent(click);
        };
        shown = WaitForPaint(browser, [&] { tree->SelectItem(BitmapsAndFrames(tree).first); }) &&
                WaitForPaint(ControlsBelow<BitmapView>(frame).front(), clickFirst);
        SettleWindows();
    });
    CloseDocument(document);
    return shown ? peak : 0;
}

// Showing the thumbnails of large bitmaps and the first of them in the bitmap view, in a file of a
// few hundred kilobytes, in a fresh process each. The floor is the bitmaps' pixel count, the bytes
// that they themselves hold; the figure is the most memory that showing them takes beyond what
// showing a 1 x 1 bitmap does.
void ShowLargeBitmaps()
{
    struct Bitmaps {
        int width;
        int height;
        int count;
    };
    for (const Bitmaps bitmaps : {Bitmaps{32767, 3900, 1}, {32767, 975, 4}, {3900, 32767, 1}}) {
        const auto [width, height, count] = bitmaps;
        const std::string name = wxString::Format("peak memory, show %i bitmap%s of %i x %i", count,
                                                  count == 1 ? "" : "s", width, height)
                                     .ToStdString();
        const Measurement show = [&] {
            return InFreshProcess({"show", std::to_string(bitmaps.width),
                                   std::to_string(bitmaps.height), std::to_string(bitmaps.count)});
        };
        const Measurement pixels = [&] {
            return double{1} * bitmaps.width * bitmaps.height * bitmaps.count;
        };
        const auto medians = Medians(show, pixels);
        if (medians.first > 0)
            PrintAgainstFloor(name, Unit::kMegabytes, medians, "one byte a pixel");
        else
            PrintFailure(name, "the bitmap was never shown");
    }
}

} // namespace

double FreshPeakWhileShowing(const std::vector<std::string>& arguments)
{
    const ScratchFile tiny(FileOfEmptyBitmaps(1, 1, 1));
    const ScratchFile large(FileOfEmptyBitmaps(
        std::stoi(arguments.at(0)), std::stoi(arguments.at(1)), std::stoi(arguments.at(2))));
    PeakWhileShowing(tiny); // for what the first window of its kind sets up
    const double tinyPeak = PeakWhileShowing(tiny);
    const double largePeak = PeakWhileShowing(large);
    return tinyPeak > 0 && largePeak > 0 ? largePeak - tinyPeak : 0;
}

void ShapesBenchmarks()
{
    LoadAndSave();
    ConvertPicture();
    RenderBitmaps();
    SelectVersion();
    ShowLargeBitmaps();
}
