#include "app/Menus.h"
#include "common/Files.h"
#include "shapes/model/BitmapPicture.h"
#include "shapes/model/CollectionTypeCode.h"
#include "shapes/model/ColourMatcher.h"
#include "shapes/view/ShapesView.h"
#include "shapes/widgets/BitmapBrowser.h"
#include "shapes/widgets/BitmapView.h"
#include "shapes/widgets/FrameBrowser.h"
#include "tools/benchmark/FullSizeThumbnail.h"
#include "tools/benchmark/Measure.h"
#include "tools/samples/ShapesSample.h"
#include "tools/samples/ShapesSamplePictures.h"

#include <wx/app.h>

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

// The arguments are the collection type, the megabytes and the number of chunks that they lie in.
std::string LargeFile(const benchmark::State& state)
{
    constexpr int kBitmapsPerMegabyte = 64;
    return FileOfWalls(state.range(0), state.range(2),
                       kBitmapsPerMegabyte * state.range(1) / state.range(2));
}

void LargeFiles(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"type", "MB", "chunks"})->Unit(benchmark::kMillisecond);
    benchmark->ArgsProduct(
        {{COLLECTION_WALLS, COLLECTION_OBJECTS, COLLECTION_INTERFACE}, {32}, {1, 16}});
    benchmark->Args({COLLECTION_OBJECTS, 128, 16});
}

// Loading a large file. The baseline is the least that loading must do: read the file's bytes into
// memory that has been used before.
void LoadShapes(benchmark::State& state)
{
    CompareLoadWithRead(state, wxCLASSINFO(ShapesDocument), LargeFile(state));
}
BENCHMARK(LoadShapes)->Apply(LargeFiles)->Apply(Repeated)->Iterations(17);

// Saving a large file. The baseline is the least that saving must do: write the file's bytes, over
// the same file.
void SaveShapes(benchmark::State& state)
{
    CompareSaveWithWrite(state, wxCLASSINFO(ShapesDocument), LargeFile(state));
}
BENCHMARK(SaveShapes)->Apply(LargeFiles)->Apply(Repeated)->Iterations(17);

// The most memory that loading and saving take at one time. The baseline is the size of the file,
// which a loaded document must hold.
void ShapesPeakMemory(benchmark::State& state)
{
    const ScratchFile file(LargeFile(state));
    for ([[maybe_unused]] auto iteration : state) {
        const double ratio = PeakInFreshProcess("ShapesDocument", file);
        if (ratio <= 0)
            state.SkipWithError("the file did not load and save");
        state.counters["ratio"] = ratio;
    }
}
BENCHMARK(ShapesPeakMemory)->Apply(LargeFiles)->Apply(Repeated)->Iterations(1);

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

// Converting a picture, smooth or noise, into a table's colours. The baseline is the least work
// that gives the same pixels: reading every pixel of the picture once and writing its answer,
// worked out beforehand by trying every colour for every pixel. For a noise picture one run of it
// took from 0.28 to 0.53 ms in the turns of one process, and its shortest over the turns from 0.27
// to 0.31 ms in five, so each turn counts the shortest of several; with 16, from 0.233 to 0.247.
void ConvertPicture(benchmark::State& state)
{
    std::mt19937 random(2);
    wxImage image(1024, 1024);
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (state.range(0))
                image.SetRGB(x, y, random(), random(), random());
            else
                image.SetRGB(x, y, x / 4, y / 4, 127 + 127 * std::sin((x + y) / 200.0));
        }
    }
    const auto table = state.range(1) ? MakeSampleColors(0, 51) : RandomColors();
    const std::vector<std::uint8_t> expected = TryEveryColour(image, *table);
    const std::span<const std::uint8_t> rgb(image.GetData(), 3 * expected.size());

    ShapesBitmap bitmap;
    constexpr int kBaselineRuns = 16;
    Places<std::uint8_t[]> written;
    const auto readAndWrite = [&] {
        std::unique_ptr<std::uint8_t[]>& copied = written.Next();
        return Time([&] {
            benchmark::DoNotOptimize(std::accumulate(rgb.begin(), rgb.end(), 0U));
            copied = std::make_unique_for_overwrite<std::uint8_t[]>(expected.size());
            std::ranges::copy(expected, copied.get());
            benchmark::DoNotOptimize(copied.get());
        });
    };
    ReportRatio(
        state, [&] { return Time([&] { bitmap.FromImage(image, table.get()); }); },
        ShortestOf(kBaselineRuns, readAndWrite));
    if (!std::ranges::equal(bitmap.Pixels(), expected))
        state.SkipWithError("the pixels differ from those of trying every colour");
}
BENCHMARK(ConvertPicture)
    ->ArgNames({"noise", "ramps"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Apply(Repeated)
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);

constexpr int kThumbnailSize = 64;

wxBitmap Thumbnail(const ShapesBitmap& bitmap, const ShapesColorTable& table)
{
    return BitmapPicture(bitmap, &table, true).Thumbnail(kThumbnailSize);
}

// Rendering the browser's 64-pixel thumbnails of 500 bitmaps of the given side. The baseline is
// the least work that gives them: reading every pixel once, and making device bitmaps of the
// thumbnails, which were worked out beforehand. That is quicker from an image than by writing into
// a new device bitmap, as the program does: 0.97 against 1.23 ms for 64 pixels in one run.
// "against_full_size" compares it with rendering each bitmap at full size and then shrinking that,
// as thumbnails were once made.
void RenderBitmaps(benchmark::State& state)
{
    const ShapesChunk chunk = ChunkOfWalls(COLLECTION_WALLS, 500, state.range(0));
    const ShapesColorTable& table = *chunk.GetColorTable(0);
    std::vector<wxImage> thumbnails;
    for (unsigned i = 0; i < chunk.BitmapCount(); ++i) {
        thumbnails.push_back(Thumbnail(*chunk.GetBitmap(i), table).ConvertToImage());
        const wxImage before =
            FullSizeThumbnail(*chunk.GetBitmap(i), table, kThumbnailSize).ConvertToImage();
        if (before.GetSize() != thumbnails.back().GetSize() ||
            !std::equal(before.GetData(),
                        before.GetData() + 3 * before.GetWidth() * before.GetHeight(),
                        thumbnails.back().GetData()))
            state.SkipWithError("the thumbnails differ from those made at full size");
    }

    const auto render = [&] {
        for (unsigned i = 0; i < chunk.BitmapCount(); ++i)
            benchmark::DoNotOptimize(Thumbnail(*chunk.GetBitmap(i), table));
    };
    const auto readAndMake = [&] {
        for (unsigned i = 0; i < chunk.BitmapCount(); ++i) {
            const auto pixels = chunk.GetBitmap(i)->Pixels();
            benchmark::DoNotOptimize(std::accumulate(pixels.begin(), pixels.end(), 0U));
            benchmark::DoNotOptimize(wxBitmap(thumbnails[i]));
        }
    };
    const auto atFullSize = [&] {
        for (unsigned i = 0; i < chunk.BitmapCount(); ++i)
            benchmark::DoNotOptimize(FullSizeThumbnail(*chunk.GetBitmap(i), table, kThumbnailSize));
    };
    // One settling run is not enough here: after one, the baseline of the 128-pixel thumbnails
    // took from 1.52 to 1.73 ms in different processes, after two from 1.39 to 1.46.
    constexpr int kSettlingRuns = 2;
    ReportRatio(
        state, [&] { return Time(render); }, [&] { return Time(readAndMake); },
        {{"against_full_size", [&] { return Time(atFullSize); }}}, kSettlingRuns);
}
BENCHMARK(RenderBitmaps)
    ->ArgName("side")
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Apply(Repeated)
    ->Iterations(67)
    ->Unit(benchmark::kMillisecond);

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
// fit all of them are on show, otherwise one windowful. The baseline is the least work that gives
// the same windows: each browser, already on show, renders the thumbnails that it shows again and
// paints them. Both count processor time: a paint waits for the toolkit's next frame, and that
// wait, which is no work of the program's, took anything from none to 16 ms a paint.
void SelectVersion(benchmark::State& state)
{
    const ScratchFile file(FileOfWalls(COLLECTION_WALLS, 1, 500));
    auto* document = static_cast<ShapesDocument*>(OpenDocument(file));
    auto* frame = static_cast<wxFrame*>(document->GetDocumentWindow());
    if (state.range(0))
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

    const auto select = [&] {
        tree->SelectItem(tree->GetItemParent(tree->GetItemParent(lists[0].item)));
        SettleWindows();
        return ProcessorTime([&] {
            for (const List& list : lists) {
                if (!WaitForPaint(list.browser, [&] { tree->SelectItem(list.item); }))
                    state.SkipWithError("a browser was never painted");
            }
        });
    };
    const auto repaint = [&] {
        double seconds = 0;
        for (const List& list : lists) {
            tree->SelectItem(list.item);
            SettleWindows();
            seconds += ProcessorTime([&] {
                if (!WaitForPaint(list.browser, [&] { list.browser->RebuildThumbnails(); }))
                    state.SkipWithError("a browser was never painted");
            });
        }
        return seconds;
    };
    ReportRatio(state, select, repaint);
    CloseDocument(document);
}
BENCHMARK(SelectVersion)
    ->ArgName("best_fit")
    ->DenseRange(0, 1)
    ->Apply(Repeated)
    ->Iterations(17)
    ->Unit(benchmark::kMillisecond);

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
// beyond what the process held before.
double PeakWhileShowing(benchmark::State& state, const ScratchFile& file)
{
    wxDocument* document = nullptr;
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
        if (!WaitForPaint(browser, [&] { tree->SelectItem(BitmapsAndFrames(tree).first); }) ||
            !WaitForPaint(ControlsBelow<BitmapView>(frame).front(), clickFirst))
            state.SkipWithError("the bitmap was never shown");
        SettleWindows();
    });
    CloseDocument(document);
    return peak;
}

// Showing the thumbnails of large bitmaps and the first of them in the bitmap view, in a file of a
// few hundred kilobytes. The baseline is the bitmaps' pixel count, the bytes that they themselves
// hold; the ratio is the most memory that showing them takes beyond what showing a 1 x 1 bitmap
// does, over that.
void ShowLargeBitmaps(benchmark::State& state)
{
    const ScratchFile tiny(FileOfEmptyBitmaps(1, 1, 1));
    const ScratchFile large(FileOfEmptyBitmaps(state.range(0), state.range(1), state.range(2)));
    PeakWhileShowing(state, tiny); // for what the first window of its kind sets up
    for ([[maybe_unused]] auto iteration : state) {
        const double tinyPeak = PeakWhileShowing(state, tiny);
        const double largePeak = PeakWhileShowing(state, large);
        state.counters["ratio"] =
            (largePeak - tinyPeak) / (double{1} * state.range(0) * state.range(1) * state.range(2));
        state.counters["file_KB"] = std::filesystem::file_size(NativePath(large.Path())) / 1024.0;
    }
}
BENCHMARK(ShowLargeBitmaps)
    ->ArgNames({"width", "height", "bitmaps"})
    ->Args({32767, 3900, 1})
    ->Args({32767, 975, 4})
    ->Args({3900, 32767, 1})
    ->Apply(Repeated)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
