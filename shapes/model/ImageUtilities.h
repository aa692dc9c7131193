#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

class ShapesBitmap;
class ShapesColorTable;

// The bitmap as other programs get it: nothing is transparent, and a pixel beyond the table is
// black.
wxImage ShapesBitmapToOpaqueImage(const ShapesBitmap& bitmap, const ShapesColorTable& table);

// A red cross on white, for a frame without a bitmap.
wxBitmap BadThumbnail(int size);
