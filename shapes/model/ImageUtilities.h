#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class ShapesBitmap;
class ShapesColorTable;
class ShapesFrame;

// A bitmap as the editor shows it: in a colour table, perhaps mirrored. It reads the bitmap's
// pixels whenever it draws, so that a part of it or a thumbnail costs only its own memory, however
// large the bitmap is. The bitmap is borrowed.
class BitmapPicture {
public:
    // Without a table every pixel is black. With one, everything from the first pixel beyond it on
    // is black, and an error is logged here, once.
    BitmapPicture(const ShapesBitmap& bitmap, const ShapesColorTable* table,
                  bool whiteTransparency);

    // Flips the picture as the frame says.
    void MirrorAs(const ShapesFrame& frame);

    wxSize GetSize() const;
    // A rectangle of the picture, which must lie inside it; not IsOk when it is empty.
    wxImage Render(const wxRect& area) const;
    wxImage Render() const { return Render(wxRect(GetSize())); }
    // The picture shrunk to fit a square, and never enlarged: with filtering each pixel is the mean
    // of those that it covers, without it the nearest one. It is drawn straight into the device
    // bitmap, with no image in between. Not IsOk when the picture is empty.
    wxBitmap Thumbnail(int size, bool filtering) const;

private:
    // Four bytes to a colour, so that a pixel is one move.
    using Palette = std::array<std::array<std::uint8_t, 4>, 256>;

    // Three channels in one number.
    using Lanes = std::uint64_t;

    // Rows of pixels of three bytes each, red first, each row `stride` bytes on from the last: an
    // image's, or a device bitmap's, whose rows may be padded.
    struct RgbRows {
        std::uint8_t* first;
        std::ptrdiff_t stride;

        std::uint8_t* Row(int y) const { return first + y * stride; }
    };

    // Columns of the bitmap, from left up to end, that belong to one column of a thumbnail.
    struct Span {
        int left;
        int end;
        int column;
    };

    // Draws a rectangle of the picture, which must lie inside it, at full size.
    void Draw(const wxRect& area, RgbRows to) const;
    // Colours `count` pixels of the picture's row y, from column x on.
    void RenderRow(int y, int x, int count, std::uint8_t* rgb) const;
    template <typename Sum>
    void BoxFiltered(const wxSize& size, RgbRows to) const;
    // Adds the colours of the picture's row y to the sums of the spans.
    void AddRow(const std::array<Lanes, 256>& lanes, int y, const std::vector<Span>& spans,
                Lanes* spanSums) const;
    void Nearest(const wxSize& size, RgbRows to) const;
    // How many pixels of the bitmap's row y, from its left on, are painted rather than black.
    int PaintedInRow(int y) const;

    const ShapesBitmap* mBitmap;
    Palette mPalette;
    std::size_t mPainted; // the pixels before the first one beyond the table, in row order
    bool mXMirror = false;
    bool mYMirror = false;
};

// The bitmap as other programs get it: nothing is transparent, and a pixel beyond the table is
// black.
wxImage ShapesBitmapToOpaqueImage(const ShapesBitmap& bitmap, const ShapesColorTable& table);

// A red cross on white, for a frame without a bitmap.
wxBitmap BadThumbnail(int size);
