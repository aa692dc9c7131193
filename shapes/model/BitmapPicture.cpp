#include "shapes/model/BitmapPicture.h"

#include "shapes/model/ShapesBitmap.h"
#include "shapes/model/ShapesFrame.h"

#include <wx/log.h>
#include <wx/rawbmp.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Rows of pixels of three bytes each, red first, each row `stride` bytes on from the last: an
// image's, or a device bitmap's, whose rows may be padded.
struct RgbRows {
    std::uint8_t* first;
    std::ptrdiff_t stride;

    std::uint8_t* Row(int y) const { return first + y * stride; }
};

// The three channels of a colour side by side in one number, so that a pixel is added in one go.
// Each lane holds the sum of up to kLanePixels pixels.
using Lanes = std::uint64_t;
constexpr int kLaneBits = 21;
constexpr Lanes kLaneMask = (Lanes{1} << kLaneBits) - 1;
constexpr int kLanePixels = kLaneMask / 255;

// Each colour of a palette in lanes.
using PaletteLanes = std::array<Lanes, ShapesColorTable::kPaletteSize>;

Lanes InLanes(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return red | Lanes{green} << kLaneBits | Lanes{blue} << 2 * kLaneBits;
}

// Columns of the bitmap, from left up to end, that belong to one column of a thumbnail.
struct Span {
    int left;
    int end;
    int column;
};

// A mean is a sum divided by a count, truncated, and never above 255 even when the sum has
// wrapped around. A multiplication by the count's inverse, in doubles, comes within 2^-43 of it,
// while a fraction falls short of the next whole number by at least 1 / count, which is above
// 2^-31 for the counts of a bitmap; this nudge lies between the two, so that truncating gives the
// exact quotient.
constexpr double kQuotientNudge = 0x1p-38;

std::uint8_t Mean(std::uint32_t sum, double inverse)
{
    return static_cast<std::uint8_t>(static_cast<double>(sum) * inverse + kQuotientNudge);
}

// The first row or column of the picture that belongs to a row or column of the thumbnail: pixel p
// of the picture goes to p * thumbnailSize / pictureSize.
int BoxStart(int target, int thumbnailSize, int pictureSize)
{
    return (target * pictureSize + thumbnailSize - 1) / thumbnailSize;
}

} // namespace

// Draws a picture into rows of RGB. Pixels are read through the palette, mirrored as the picture
// is, and black from the first one beyond the table on.
class BitmapPicture::Painter {
public:
    explicit Painter(const BitmapPicture& picture) : mPicture(picture), mBitmap(*picture.mBitmap) {}

    // A rectangle of the picture, which must lie inside it, at full size.
    void Draw(const wxRect& area, RgbRows to) const;
    // A band of the picture's rows is added up span by span, and then the spans of each pixel of
    // the thumbnail; nothing of the picture itself is rendered. The sums wrap around as 32-bit
    // numbers do.
    void BoxFiltered(const wxSize& size, RgbRows to) const;

private:
    // Colours `count` pixels from the bitmap's pixels that start at `pixel`, in the direction of
    // kStep.
    template <int kStep>
    void PaintRun(const std::uint8_t* pixel, int count, std::uint8_t* rgb) const;
    // Colours `count` pixels of the picture's row y, from column x on.
    void RenderRow(int y, int x, int count, std::uint8_t* rgb) const;
    // Adds the colours of the picture's row y to the sums of the spans.
    void AddRow(const PaletteLanes& lanes, int y, const std::vector<Span>& spans,
                Lanes* spanSums) const;

    // The bitmap's row that the picture shows as its row y.
    int BitmapRow(int y) const { return mPicture.mYMirror ? mBitmap.Height() - 1 - y : y; }
    const std::uint8_t* PixelsOfRow(int row) const
    {
        return mBitmap.Pixels().data() + std::size_t{static_cast<unsigned>(row)} * mBitmap.Width();
    }
    // How many pixels of the bitmap's row, from its left on, are painted rather than black.
    int PaintedInRow(int row) const;

    const BitmapPicture& mPicture;
    const ShapesBitmap& mBitmap;
};

BitmapPicture::BitmapPicture(const ShapesBitmap& bitmap, const ShapesColorTable* table,
                             bool whiteTransparency)
    : mBitmap(&bitmap), mPalette{}, mPainted(0)
{
    if (!table)
        return;
    // The colours beyond the table are black.
    for (int i = 0; i < std::min(table->ColorCount(), ShapesColorTable::kPaletteSize); ++i) {
        const auto [red, green, blue] = table->GetColor(i).GetRgb();
        mPalette[i] = {red, green, blue, 0};
    }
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
    // An empty bitmap has no pixel at all, not even one beyond a table of no colours.
    const auto stray =
        std::ranges::find_if(pixels, [&](int pixel) { return pixel >= usableColors; });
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

wxImage BitmapPicture::Render(const wxRect& area) const
{
    wxImage image;
    if (area.IsEmpty() || !mBitmap->HasPixels() || !image.Create(area.GetSize(), false))
        return image;
    Painter(*this).Draw(area, {image.GetData(), std::ptrdiff_t{3} * area.width});
    return image;
}

wxBitmap BitmapPicture::Thumbnail(int size) const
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
        const Painter painter(*this);
        if (fits)
            painter.Draw(wxRect(picture), to);
        else
            painter.BoxFiltered(shrunk, to);
    }
    return thumbnail;
}

template <int kStep>
void BitmapPicture::Painter::PaintRun(const std::uint8_t* pixel, int count, std::uint8_t* rgb) const
{
    if (count <= 0)
        return;
    const Palette& palette = mPicture.mPalette;
    // The fourth byte of each colour lands on the next pixel, which is painted after it.
    for (int i = 1; i < count; ++i, pixel += kStep, rgb += 3)
        std::memcpy(rgb, palette[*pixel].data(), 4);
    std::memcpy(rgb, palette[*pixel].data(), 3);
}

int BitmapPicture::Painter::PaintedInRow(int row) const
{
    const std::size_t start = static_cast<std::size_t>(row) * mBitmap.Width();
    const std::size_t painted = std::min(mPicture.mPainted, mBitmap.Pixels().size());
    return static_cast<int>(std::clamp(painted, start, start + mBitmap.Width()) - start);
}

void BitmapPicture::Painter::RenderRow(int y, int x, int count, std::uint8_t* rgb) const
{
    const bool xMirror = mPicture.mXMirror;
    const int row = BitmapRow(y);
    const int painted = PaintedInRow(row);
    const int first = xMirror ? mBitmap.Width() - 1 - x : x;
    // The columns whose pixels are painted lie on the left, or when mirrored on the right.
    const int shown =
        std::clamp(xMirror ? count - (first - painted + 1) : painted - first, 0, count);
    const int skipped = xMirror ? count - shown : 0;
    std::fill_n(rgb, 3 * skipped, 0);
    std::fill(rgb + 3 * (skipped + shown), rgb + 3 * count, 0);
    if (xMirror)
        PaintRun<-1>(PixelsOfRow(row) + first - skipped, shown, rgb + 3 * skipped);
    else
        PaintRun<1>(PixelsOfRow(row) + first, shown, rgb);
}

void BitmapPicture::Painter::Draw(const wxRect& area, RgbRows to) const
{
    if (!mPicture.mXMirror && !mPicture.mYMirror && area == wxRect(mPicture.GetSize()) &&
        to.stride == 3 * area.width) {
        // The rows follow each other in both, as one run of pixels.
        const auto pixels = mBitmap.Pixels();
        const int painted = static_cast<int>(std::min(mPicture.mPainted, pixels.size()));
        PaintRun<1>(pixels.data(), painted, to.first);
        std::fill(to.first + std::size_t{3} * painted, to.first + 3 * pixels.size(), 0);
        return;
    }
    for (int y = 0; y < area.height; ++y)
        RenderRow(area.y + y, area.x, area.width, to.Row(y));
}

void BitmapPicture::Painter::BoxFiltered(const wxSize& size, RgbRows to) const
{
    PaletteLanes lanes;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const auto& colour = mPicture.mPalette[i];
        lanes[i] = InLanes(colour[0], colour[1], colour[2]);
    }
    const wxSize source = mPicture.GetSize();
    const int width = size.x;
    std::vector<int> lefts(width + 1);
    for (int x = 0; x <= width; ++x)
        lefts[x] = BoxStart(x, width, source.x);

    // Each column of the thumbnail takes a run of the bitmap's columns, in pieces that a lane
    // can add up a row of.
    std::vector<Span> spans;
    int widest = 1;
    for (int x = 0; x < width; ++x) {
        const int first = mPicture.mXMirror ? source.x - lefts[x + 1] : lefts[x];
        const int end = mPicture.mXMirror ? source.x - lefts[x] : lefts[x + 1];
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

    // In most thumbnails a pixel's sum is that of one span, added up in one band.
    const bool spanEach = spans.size() == static_cast<std::size_t>(width);
    std::vector<Lanes> spanSums(spans.size());
    const auto addBand = [&](int first, int end) {
        std::ranges::fill(spanSums, 0);
        for (int row = first; row < end; ++row)
            AddRow(lanes, row, spans, spanSums.data());
    };
    std::vector<std::array<std::uint32_t, 3>> sums(width);
    for (int y = 0; y < size.y; ++y) {
        const int top = BoxStart(y, size.y, source.y);
        const int rows = BoxStart(y + 1, size.y, source.y) - top;
        const double* inverse = inverses[rows - fewerRows].data();
        std::uint8_t* pixel = to.Row(y);
        if (spanEach && rows <= bandRows) {
            addBand(top, top + rows);
            for (int x = 0; x < width; ++x) {
                for (int channel = 0; channel < 3; ++channel)
                    *pixel++ = Mean(spanSums[x] >> kLaneBits * channel & kLaneMask, inverse[x]);
            }
            continue;
        }
        std::ranges::fill(sums, std::array<std::uint32_t, 3>{});
        for (int first = top; first < top + rows; first += bandRows) {
            addBand(first, std::min(top + rows, first + bandRows));
            for (std::size_t i = 0; i < spans.size(); ++i) {
                for (int channel = 0; channel < 3; ++channel)
                    sums[spans[i].column][channel] +=
                        spanSums[i] >> kLaneBits * channel & kLaneMask;
            }
        }
        for (int x = 0; x < width; ++x) {
            for (const std::uint32_t sum : sums[x])
                *pixel++ = Mean(sum, inverse[x]);
        }
    }
}

void BitmapPicture::Painter::AddRow(const PaletteLanes& lanes, int y,
                                    const std::vector<Span>& spans, Lanes* spanSums) const
{
    const int row = BitmapRow(y);
    const std::uint8_t* pixels = PixelsOfRow(row);
    const int painted = PaintedInRow(row);
    for (const auto& [left, end, column] : spans) {
        Lanes sum = 0;
        for (int x = left; x < std::min(end, painted); ++x)
            sum += lanes[pixels[x]];
        *spanSums++ += sum;
    }
}
