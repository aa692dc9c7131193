#include "app/Menus.h"
#include "common/Files.h"
#include "shapes/model/CollectionTypeCode.h"
#include "shapes/model/ColourMatcher.h"
#include "shapes/model/ImageUtilities.h"
#include "shapes/view/ShapesView.h"
#include "tools/benchmark/Measure.h"
#include "tools/samples/ShapesSample.h"
#include "tools/samples/ShapesSamplePictures.h"

#include <wx/app.h>

#include <malloc.h>

#include <random>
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

// Bitmaps of 128 x 128 pixels, each with a frame, in the encoding of that collection type.
ShapesChunk ChunkOfWalls(int type, int count)
{
    ShapesChunk walls(type, 1);
    walls.InsertColorTable(MakeSampleColors(0, 51));
    walls
        .InsertBitmap(std::make_unique<ShapesBitmap>(
            type == COLLECTION_OBJECTS ? Rounded(DrawWall(2)) : DrawWall(2),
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

void LoadShapes(benchmark::State& state)
{
    CompareLoadWithRead(state, wxCLASSINFO(ShapesDocument), LargeFile(state));
}
BENCHMARK(LoadShapes)->Apply(LargeFiles)->Iterations(11);

void SaveShapes(benchmark::State& state)
{
    CompareSaveWithWrite(state, wxCLASSINFO(ShapesDocument), LargeFile(state));
}
BENCHMARK(SaveShapes)->Apply(LargeFiles)->Iterations(11);

// A line of the kernel's account of this process, in bytes.
double MemoryInUse(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return 1024 * kilobytes;
}

// The most memory that loading and saving take at one time, against the size of the file.
void ShapesPeakMemory(benchmark::State& state)
{
    const ScratchFile file(LargeFile(state));
    for ([[maybe_unused]] auto iteration : state) {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // forgets the peak so far
        const double before = MemoryInUse("VmRSS:");
        ShapesDocument document;
        if (!document.DoOpenDocument(file.Path()) || !document.DoSaveDocument(file.Path()))
            state.SkipWithError("the file did not load and save");
        state.counters["ratio"] =
            (MemoryInUse("VmHWM:") - before) / std::filesystem::file_size(NativePath(file.Path()));
    }
}
BENCHMARK(ShapesPeakMemory)->Apply(LargeFiles)->Iterations(1);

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

// Converting a picture, smooth or noise, against trying every colour for every pixel.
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
    ShapesBitmap bitmap;
    std::vector<std::uint8_t> expected;
    ReportRatio(
        state, [&] { return Time([&] { bitmap.FromImage(image, table.get()); }); },
        [&] { return Time([&] { expected = TryEveryColour(image, *table); }); });
    if (!std::ranges::equal(bitmap.Pixels(), expected))
        state.SkipWithError("the pixels differ");
    state.counters["times_faster"] = 1 / state.counters["ratio"];
}
BENCHMARK(ConvertPicture)
    ->ArgNames({"noise", "ramps"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void RenderThumbnails(const ShapesChunk& chunk)
{
    for (unsigned i = 0; i < chunk.BitmapCount(); ++i) {
        wxImage image = ShapesBitmapToImage(chunk.GetBitmap(i), chunk.GetColorTable(0), true);
        benchmark::DoNotOptimize(ImageThumbnail(image, 64, true));
    }
}

// Rendering bitmaps and their thumbnails, against a bare palette look-up over their pixels.
void RenderBitmaps(benchmark::State& state)
{
    const ShapesChunk chunk = ChunkOfWalls(COLLECTION_WALLS, 500);
    std::array<ShapesColor::Rgb, ShapesColorTable::kPaletteSize> palette{};
    for (int i = 0; i < std::ssize(palette); ++i)
        palette[i] = chunk.GetColorTable(0)->GetColor(i).GetRgb();
    std::vector<ShapesColor::Rgb> picture(chunk.GetBitmap(0)->Pixels().size());
    const auto lookUp = [&] {
        for (unsigned i = 0; i < chunk.BitmapCount(); ++i) {
            std::ranges::transform(chunk.GetBitmap(i)->Pixels(), picture.begin(),
                                   [&](std::uint8_t pixel) { return palette[pixel]; });
            benchmark::DoNotOptimize(picture.data());
        }
    };
    ReportRatio(
        state, [&] { return Time([&] { RenderThumbnails(chunk); }); },
        [&] { return Time(lookUp); });
}
BENCHMARK(RenderBitmaps)->Iterations(21)->Unit(benchmark::kMillisecond);

// Selecting a version of 500 bitmaps and 500 frames until both browsers have been painted, against
// rendering those thumbnails alone. In best fit all of them are on show, otherwise one windowful.
void SelectVersion(benchmark::State& state)
{
    const ScratchFile file(FileOfWalls(COLLECTION_WALLS, 1, 500));
    auto* document = static_cast<ShapesDocument*>(OpenDocument(file));
    auto* frame = static_cast<wxFrame*>(document->GetDocumentWindow());
    if (state.range(0))
        frame->ProcessCommand(MENU_VIEW_TN_BEST_FIT);

    wxTreeCtrl* tree = ControlsBelow<wxTreeCtrl>(frame).front();
    wxTreeItemIdValue cookie = nullptr;
    const wxTreeItemId collection = tree->GetFirstChild(tree->GetRootItem(), cookie);
    const wxTreeItemId version = tree->GetFirstChild(collection, cookie);
    const wxTreeItemId bitmaps = tree->GetFirstChild(version, cookie);
    const wxTreeItemId frames = tree->GetPrevSibling(tree->GetLastChild(version));

    int paints = 0;
    for (ThumbnailGrid* browser : ControlsBelow<ThumbnailGrid>(frame)) {
        browser->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
    }
    const auto show = [&](const wxTreeItemId& list) {
        const int before = paints;
        tree->SelectItem(list);
        while (paints == before)
            wxTheApp->Dispatch();
    };
    const auto select = [&] {
        tree->SelectItem(collection);
        SettleWindows();
        return Time([&] {
            show(bitmaps);
            show(frames);
        });
    };
    const auto renderAlone = [&] {
        RenderThumbnails(*document->GetChunk(0, 0));
        RenderThumbnails(*document->GetChunk(0, 0));
    };
    ReportRatio(state, select, [&] { return Time(renderAlone); });
    state.counters["paints_per_browser"] = paints / 2.0 / state.iterations();
    CloseDocument(document);
}
BENCHMARK(SelectVersion)
    ->ArgName("best_fit")
    ->DenseRange(0, 1)
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);

} // namespace
