#pragma once

#include "shapes/model/ShapesColorTable.h"

#include <wx/image.h>

#include <memory>

// The chroma key, then ramps of `shades` colours each. Every scheme paints the first ramp, of which
// bodies and bricks are made, in another hue.
std::unique_ptr<ShapesColorTable> MakeSampleColors(int scheme, int shades);

// These use the hues of scheme 0, with the chroma key for a background. A heading or a phase is a
// fraction of a full turn.
wxImage DrawWall(int pattern);
wxImage DrawDrone(double heading, double phase);
wxImage DrawGauge(double level);
wxImage DrawCrystal(double heading, double phase);
