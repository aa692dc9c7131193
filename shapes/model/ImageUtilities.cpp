#include "shapes/model/ImageUtilities.h"

#include "shapes/model/ShapesBitmap.h"
#include "shapes/model/ShapesColorTable.h"
#include "shapes/model/ShapesFrame.h"

#include <wx/log.h>
#include <wx/rawbmp.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Colour = std::array<std::uint8_t, 4>;
using Palette = std::array<Colour, ShapesColorTable::kPaletteSize>;

// The colours beyond the table are black.
Palette MakePalette(const ShapesColorTable* table)
{
    Palette palette{};
    for (int i = 0; table && i < std::min(table->ColorCount(), ShapesColorTable::kPaletteSize);
         ++i) {
        const auto [red, green, blue] = table->GetColor(i).GetRgb();
        palette[i] = {red, green, blue, 0};
    }
    return palette;
}

// Colours `count` pixels from the bitmap's pixels that start at `pixel`, in the direction of kStep.
template <int kStep>
void PaintRun(const Palette& palette, const std::uint8_t* pixel, int count, std::uint8_t* rgb)
{
    // The fourth byte of each colour lands on the next pixel, which is painted after it.
    for (int i = 1; i < count; ++i, pixel += kStep, rgb += 3)
        std::memcpy(rgb, palette[*pixel].data(), 4);
    std::memcpy(rgb, palette[*pixel].data(), 3);
}

// Colours `count` pixels of a picture's row from a row of the bitmap, read from `first` on,
// backwards when mirrored.
void PaintRow(const Palette& palette, const std::uint8_t* row, int first, bool mirrored, int count,
              std::uint8_t* rgb)
{
    if (count <= 0)
        return;
    if (mirrored)
        PaintRun<-1>(palette, row + first, count, rgb);
    else
        PaintRun<1>(palette, row + first, count, rgb);
}

// A mean is a sum divided by a count, truncated, and never above 255 even when the sum has
// wrapped around. A multiplication by the count's inverse, in doubles, comes within 2^-43 of it,
// while a fraction falls short of the next whole number by at least 1 / count, which is above
// 2^-31 for the counts of a bitmap; this nudge lies between the two, so that truncating gives the
// exact quotient.
constexpr double kQuotientNudge = 0x1p-38;

// The three channels of a colour side by side in one number, so that a pixel is added in one go.
// Each lane holds the sum of up to kLanePixels pixels.
constexpr int kLaneBits = 21;
constexpr std::uint64_t kLaneMask = (std::uint64_t{1} << kLaneBits) - 1;
constexpr int kLanePixels = kLaneMask / 255;

std::uint64_t InLanes(const Colour& colour)
{
    return colour[0] | std::uint64_t{colour[1]} << kLaneBits |
           std::uint64_t{colour[2]} << 2 * kLaneBits;
}

// The first row or column of the picture that belongs to a row or column of the thumbnail: pixel p
// of the picture goes to p * thumbnailSize / pictureSize.
int BoxStart(int target, int thumbnailSize, int pictureSize)
{
    return (target * pictureSize + thumbnailSize - 1) / thumbnailSize;
}

// The bitmap's row or column that each row or column of the thumbnail takes, by the framework's
// nearest-pixel scaling, which steps through the picture in 16.16 fixed point.
std::vector<int> NearestIndexes(int thumbnailSize, int pictureSize, bool mirrored)
{
    const std::uint64_t step = (std::uint64_t{static_cast<unsigned>(pictureSize)} << 16) /
                               static_cast<unsigned>(thumbnailSize);
    std::vector<int> indexes(thumbnailSize);
    for (int i = 0; i < thumbnailSize; ++i) {
        const int index = static_cast<int>(i * step >> 16);
        indexes[i] = mirrored ? pictureSize - 1 - index : index;
    }
    return indexes;
}

} // namespace

BitmapPicture::BitmapPicture(const ShapesBitmap& bitmap, const ShapesColorTable* table,
                             bool whiteTransparency)
    : mBitmap(&bitmap), mPalette(MakePalette(table)), mPainted(0)
{
    if (!table)
        return;
    int usableColors = table->ColorCount();
    if (whiteTransparency && bitmap.IsTransparent()) {
        mPalette[0] = {255, 255, 255, 0};
        usableColors = std::max(usableColors, 1);
    }

    const auto pixels = bitmap.Pixels();
    mPainted = pixels.size();
    if (usableColors >= ShapesColorTable::kPaletteSize)
        return;
    // The largest value is quicker to find than the first one that is too large.
    std::uint8_t largest = 0;
    for (const std::uint8_t pixel : pixels)
        largest = std::max(largest, pixel);
    if (largest < usableColors)
        return;
    const auto stray =
        std::ranges::find_if(pixels, [&](int pixel) { return pixel >= usableColors; });
    // An empty bitmap has no pixel at all, not even one beyond a table of no colours.
    if (stray == pixels.end())
        return;
    wxLogError("[utilities ShapesBitmapToImage] Pixel value %u with just %u colors/table. Aborting",
               *stray, table->ColorCount());
    mPainted = stray - pixels.begin();
}

void BitmapPicture::MirrorAs(const ShapesFrame& frame)
{
    mXMirror = frame.mXMirror;
    mYMirror = frame.mYMirror;
}

wxSize BitmapPicture::GetSize() const
{
    return {mBitmap->Width(), mBitmap->Height()};
}

int BitmapPicture::PaintedInRow(int y) const
{
    const std::size_t start = static_cast<std::size_t>(y) * mBitmap->Width();
    const std::size_t painted = std::min(mPainted, mBitmap->Pixels().size());
    return static_cast<int>(std::clamp(painted, start, start + mBitmap->Width()) - start);
}

void BitmapPicture::RenderRow(int y, int x, int count, std::uint8_t* rgb) const
{
    const int width = mBitmap->Width();
    const int row = mYMirror ? mBitmap->Height() - 1 - y : y;
    const int painted = PaintedInRow(row);
    const int first = mXMirror ? width - 1 - x : x;
    // The columns whose pixels are painted lie on the left, or when mirrored on the right.
    const int shown =
        std::clamp(mXMirror ? count - (first - painted + 1) : painted - first, 0, count);
    const int skipped = mXMirror ? count - shown : 0;
    std::fill_n(rgb, 3 * skipped, 0);
    std::fill(rgb + 3 * (skipped + shown), rgb + 3 * count, 0);
    PaintRow(mPalette, mBitmap->Pixels().data() + std::size_t{static_cast<unsigned>(row)} * width,
             mXMirror ? first - skipped : first, mXMirror, shown, rgb + 3 * skipped);
}

wxImage BitmapPicture::Render(const wxRect& area) const
{
    wxImage image;
    if (area.IsEmpty() || !mBitmap->HasPixels() || !image.Create(area.GetSize(), false))
        return image;
    Draw(area, {image.GetData(), std::ptrdiff_t{3} * area.width});
    return image;
}

void BitmapPicture::Draw(const wxRect& area, RgbRows to) const
{
    if (!mXMirror && !mYMirror && area == wxRect(GetSize()) && to.stride == 3 * area.width) {
        // The rows follow each other in both, as one run of pixels.
        const auto pixels = mBitmap->Pixels();
        const int painted = static_cast<int>(std::min(mPainted, pixels.size()));
        PaintRow(mPalette, pixels.data(), 0, false, painted, to.first);
        std::fill(to.first + std::size_t{3} * painted, to.first + 3 * pixels.size(), 0);
        return;
    }
    for (int y = 0; y < area.height; ++y)
        RenderRow(area.y + y, area.x, area.width, to.Row(y));
}

wxBitmap BitmapPicture::Thumbnail(int size, bool filtering) const
{
    const wxSize picture = GetSize();
    if (picture.x <= 0 || picture.y <= 0 || !mBitmap->HasPixels())
        return {};
    const int longer = std::max(picture.x, picture.y);
    const bool fits = longer <= size;
    const wxSize shrunk = fits ? picture
                               : wxSize(std::max(picture.x * size / longer, 1),
                                        std::max(picture.y * size / longer, 1));
    static_assert(wxNativePixelFormat::BitsPerPixel == 24 && wxNativePixelFormat::RED == 0 &&
                      wxNativePixelFormat::GREEN == 1 && wxNativePixelFormat::BLUE == 2,
                  "a device bitmap holds rows of RGB");
    wxBitmap thumbnail;
    if (!thumbnail.Create(shrunk, 24))
        return {};
    {
        // The bitmap takes its pixels back when this ends.
        wxNativePixelData pixels(thumbnail);
        if (!pixels)
            return {};
        const RgbRows to{pixels.GetPixels().m_ptr, pixels.GetRowStride()};
        if (fits)
            Draw(wxRect(picture), to);
        else if (filtering)
            BoxFiltered<std::uint32_t>(shrunk, to);
        // The framework's scaling takes the means of whole blocks when the sides divide evenly.
        else if (picture.x % shrunk.x == 0 && picture.y % shrunk.y == 0)
            BoxFiltered<std::uint64_t>(shrunk, to);
        else
            Nearest(shrunk, to);
    }
    return thumbnail;
}

// A band of the picture's rows is added up span by span, each pixel's three channels in one go, and
// then the spans of each pixel of the thumbnail; nothing of the picture itself is rendered. The
// sums wrap around as numbers of the given type do.
template <typename Sum>
void BitmapPicture::BoxFiltered(const wxSize& size, RgbRows to) const
{
    std::array<Lanes, ShapesColorTable::kPaletteSize> lanes{};
    for (std::size_t i = 0; i < lanes.size(); ++i)
        lanes[i] = InLanes(mPalette[i]);
    const wxSize source = GetSize();
    const int width = size.x;
    std::vector<int> lefts(width + 1);
    for (int x = 0; x <= width; ++x)
        lefts[x] = BoxStart(x, width, source.x);

    // Each column of the thumbnail takes a run of the bitmap's columns, in pieces that a lane
    // can add up a row of.
    std::vector<Span> spans;
    int widest = 1;
    for (int x = 0; x < width; ++x) {
        const int first = mXMirror ? source.x - lefts[x + 1] : lefts[x];
        const int end = mXMirror ? source.x - lefts[x] : lefts[x + 1];
        for (int left = first; left < end; left += kLanePixels) {
            spans.push_back({left, std::min(end, left + kLanePixels), x});
            widest = std::max(widest, spans.back().end - left);
        }
    }
    const int bandRows = kLanePixels / widest;

    // A row of the thumbnail takes either `fewerRows` rows of the picture or one more. The inverse
    // of each pixel's count, for either.
    const int fewerRows = source.y / size.y;
    std::array<std::vector<double>, 2> inverses;
    for (int more = 0; more < 2; ++more) {
        for (int x = 0; x < width; ++x)
            inverses[more].push_back(1.0 / ((fewerRows + more) * (lefts[x + 1] - lefts[x])));
    }
    const auto mean = [](Sum sum, double inverse) {
        return static_cast<std::uint8_t>(static_cast<double>(sum) * inverse + kQuotientNudge);
    };

    // In most thumbnails a pixel's sum is that of one span, added up in one band.
    const bool spanEach = spans.size() == static_cast<std::size_t>(width);
    std::vector<Lanes> spanSums(spans.size());
    const auto addBand = [&](int first, int end) {
        std::ranges::fill(spanSums, 0);
        for (int row = first; row < end; ++row)
            AddRow(lanes, row, spans, spanSums.data());
    };
    std::vector<std::array<Sum, 3>> sums(width);
    for (int y = 0; y < size.y; ++y) {
        const int top = BoxStart(y, size.y, source.y);
        const int rows = BoxStart(y + 1, size.y, source.y) - top;
        const double* inverse = inverses[rows - fewerRows].data();
        std::uint8_t* pixel = to.Row(y);
        if (spanEach && rows <= bandRows) {
            addBand(top, top + rows);
            for (int x = 0; x < width; ++x) {
                for (int channel = 0; channel < 3; ++channel)
                    *pixel++ = mean(spanSums[x] >> kLaneBits * channel & kLaneMask, inverse[x]);
            }
            continue;
        }
        std::ranges::fill(sums, std::array<Sum, 3>{});
        for (int first = top; first < top + rows; first += bandRows) {
            addBand(first, std::min(top + rows, first + bandRows));
            for (std::size_t i = 0; i < spans.size(); ++i) {
                for (int channel = 0; channel < 3; ++channel)
                    sums[spans[i].column][channel] +=
                        spanSums[i] >> kLaneBits * channel & kLaneMask;
            }
        }
        for (int x = 0; x < width; ++x) {
            for (const Sum sum : sums[x])
                *pixel++ = mean(sum, inverse[x]);
        }
    }
}

void BitmapPicture::AddRow(const std::array<Lanes, ShapesColorTable::kPaletteSize>& lanes, int y,
                           const std::vector<Span>& spans, Lanes* spanSums) const
{
    const int row = mYMirror ? mBitmap->Height() - 1 - y : y;
    const std::uint8_t* pixels =
        mBitmap->Pixels().data() + std::size_t{static_cast<unsigned>(row)} * mBitmap->Width();
    const int painted = PaintedInRow(row);
    for (const auto& [left, end, column] : spans) {
        Lanes sum = 0;
        for (int x = left; x < std::min(end, painted); ++x)
            sum += lanes[pixels[x]];
        *spanSums++ += sum;
    }
}

void BitmapPicture::Nearest(const wxSize& size, RgbRows to) const
{
    static constexpr std::array<std::uint8_t, 3> kBlack{};
    const std::vector<int> columns = NearestIndexes(size.x, mBitmap->Width(), mXMirror);
    const std::vector<int> rows = NearestIndexes(size.y, mBitmap->Height(), mYMirror);
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* row = mBitmap->Pixels().data() +
                                  std::size_t{static_cast<unsigned>(rows[y])} * mBitmap->Width();
        const int painted = PaintedInRow(rows[y]);
        std::uint8_t* pixel = to.Row(y);
        for (const int x : columns) {
            std::memcpy(pixel, x < painted ? mPalette[row[x]].data() : kBlack.data(), 3);
            pixel += 3;
        }
    }
}

wxImage ShapesBitmapToOpaqueImage(const ShapesBitmap& bitmap, const ShapesColorTable& table)
{
    const Palette palette = MakePalette(&table);
    wxImage image;
    if (bitmap.Pixels().empty() || !image.Create(bitmap.Width(), bitmap.Height(), false))
        return image;
    PaintRow(palette, bitmap.Pixels().data(), 0, false, static_cast<int>(bitmap.Pixels().size()),
             image.GetData());
    return image;
}

wxBitmap BadThumbnail(int size)
{
    wxImage image(size, size, false);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool onCross = std::abs(x - y) <= 1 || std::abs(x + y - (size - 1)) <= 1;
            image.SetRGB(x, y, 255, onCross ? 0 : 255, onCross ? 0 : 255);
        }
    }
    return image;
}
