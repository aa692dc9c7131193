#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

class ShapesBitmap;
class ShapesColorTable;

// The bitmap as the editor shows it. From the first pixel beyond the table on it is black, and an
// error is logged. A bitmap of width or height 0 gives a picture that is not IsOk.
wxImage ShapesBitmapToImage(const ShapesBitmap* bitmap, const ShapesColorTable* table,
                            bool whiteTransparency);

// The bitmap as other programs get it: nothing is transparent, and a pixel beyond the table is
// black.
wxImage ShapesBitmapToOpaqueImage(const ShapesBitmap& bitmap, const ShapesColorTable& table);

// The picture shrunk to fit a square, never enlarged; not IsOk if the picture is not. Without
// filtering the caller's picture is shrunk too.
wxBitmap ImageThumbnail(wxImage& image, int size, bool filtering);

// A red cross on white, for a frame without a bitmap.
wxBitmap BadThumbnail(int size);
