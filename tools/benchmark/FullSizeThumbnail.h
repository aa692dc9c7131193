#pragma once

#include <wx/bitmap.h>

class ShapesBitmap;
class ShapesColorTable;

// A thumbnail as the browsers once made it: the whole bitmap as a picture at full size, pixel 0
// white where the bitmap is transparent, which the box filter then shrinks to fit the square. It
// takes as much memory as the bitmap has pixels, four times over, and is kept only to compare with.
wxBitmap FullSizeThumbnail(const ShapesBitmap& bitmap, const ShapesColorTable& table, int size);
