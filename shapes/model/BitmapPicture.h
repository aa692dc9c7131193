#pragma once

#include "shapes/model/ShapesColorTable.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <array>
#include <cstddef>
#include <cstdint>

class ShapesBitmap;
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
    // The picture shrunk to fit a square, and never enlarged: each pixel is the mean of those that
    // it covers. It is drawn straight into the device bitmap, with no image in between. Not IsOk
    // when the picture is empty.
    wxBitmap Thumbnail(int size) const;

private:
    // The drawing itself, which only the source file needs.
    class Painter;

    // Four bytes to a colour, so that a pixel is one move.
    using Palette = std::array<std::array<std::uint8_t, 4>, ShapesColorTable::kPaletteSize>;

    const ShapesBitmap* mBitmap;
    Palette mPalette;
    std::size_t mPainted; // the pixels before the first one beyond the table, in row order
    bool mXMirror = false;
    bool mYMirror = false;
};
