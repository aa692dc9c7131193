/*
 * Paints pictures from formulas, one pixel at a time through Draw, and makes the colour tables to
 * go with them. Walls and gauges compute a colour straight from the position, while the drone and
 * the crystal are lists of balls that DrawBalls turns and projects. Apart from the chroma key,
 * painted colours are shades of the hues in the table of scheme 0.
 */
#include "tools/samples/ShapesSamplePictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using Rgb = ShapesColor::Rgb;

constexpr double kTurn = 2 * std::numbers::pi;
// Each hue below has at least 70 of red, and Shade keeps at least 0.08 of it, so no shaded pixel
// equals the key.
constexpr Rgb kChromaKey{0, 0, 255};
constexpr Rgb kSchemes[] = {{240, 120, 60}, {70, 150, 250}, {190, 110, 240}, {235, 60, 90}};
constexpr Rgb kPaint = kSchemes[0];
constexpr Rgb kSteel{225, 230, 240};
constexpr Rgb kMoss{120, 210, 90};
constexpr Rgb kAmber{255, 215, 80};
constexpr Rgb kGlow{90, 255, 235};

Rgb Shade(const Rgb& hue, double light)
{
    const auto channel = [&](int i) {
        return static_cast<std::uint8_t>(hue[i] * std::clamp(light, 0.08, 1.0));
    };
    return {channel(0), channel(1), channel(2)};
}

// The same number from 0 to 1 for the same place, on every machine.
double Noise(unsigned x, unsigned y)
{
    std::uint32_t hash = x * 374761393U + y * 668265263U;
    hash = (hash ^ hash >> 13) * 1274126177U;
    return (hash >> 16) / 65536.0;
}

wxImage Draw(int width, int height, const std::function<Rgb(int x, int y)>& pixel)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto [red, green, blue] = pixel(x, y);
            image.SetRGB(x, y, red, green, blue);
        }
    }
    return image;
}

// z points ahead, y down.
struct Ball {
    // The centre is in pixels from the middle of the picture, and a greater z is nearer to the
    // viewer.
    double x, y, z, radius;
    Rgb hue;
};

// Turns the balls about the vertical axis and lights them from above.
wxImage DrawBalls(int width, int height, double heading, std::vector<Ball> balls)
{
    const double sine = std::sin(heading * kTurn);
    const double cosine = std::cos(heading * kTurn);
    // A whole new Ball is made before the assignment, so z is computed from the old x. A quarter
    // turn moves a ball from z = 17 to x = 17.
    for (Ball& ball : balls)
        ball = {ball.x * cosine + ball.z * sine, ball.y, ball.z * cosine - ball.x * sine,
                ball.radius, ball.hue};

    return Draw(width, height, [&](int x, int y) {
        Rgb colour = kChromaKey;
        double nearest = -1e9;
        for (const Ball& ball : balls) {
            const double across = (x + 0.5 - width / 2.0 - ball.x) / ball.radius;
            const double down = (y + 0.5 - height / 2.0 - ball.y) / ball.radius;
            // Position is in radii from the centre, so this is the squared height of the sphere
            // there, negative outside it.
            const double bulge = 1 - across * across - down * down;
            if (bulge >= 0 && ball.z + ball.radius * std::sqrt(bulge) > nearest) {
                nearest = ball.z + ball.radius * std::sqrt(bulge);
                // The middle of a ball gets 0.9, the top edge 0.7, and the bottom edge 0, which
                // Shade lifts to 0.08.
                colour = Shade(ball.hue, 0.35 + 0.55 * std::sqrt(bulge) - 0.35 * down);
            }
        }
        return colour;
    });
}

Rgb Bricks(int x, int y)
{
    // Every second course shifts by half a brick. The brick number below wraps at 4, so at x = 127
    // a shifted course is back at number 0, the tone it has at x = 0, and the two halves match
    // when the wall repeats.
    const int shifted = x + y / 16 % 2 * 16;
    if (y % 16 < 2 || shifted % 32 < 2)
        return Shade(kSteel, 0.25);
    return Shade(kPaint, 0.5 + 0.3 * Noise(shifted / 32 % 4, y / 16) + 0.15 * Noise(x, y));
}

Rgb Plates(int x, int y)
{
    // Folding about the middle of the plate puts rivets at 8 and 56 on both axes, four in all.
    if (std::hypot(std::abs(x % 64 - 32) - 24, std::abs(y % 64 - 32) - 24) < 3)
        return Shade(kAmber, 0.9);
    const double bevel = std::min(x % 64, y % 64) < 2    ? 0.3
                         : std::max(x % 64, y % 64) > 61 ? -0.35
                                                         : 0;
    return Shade(kSteel, 0.55 + bevel + 0.1 * Noise(x / 16, y));
}

Rgb Moss(int x, int y)
{
    // The periods 64, 128 and 32 all divide the 128 pixels of a wall, so the wave continues across
    // its edges.
    const double wave =
        std::sin(x * kTurn / 64 + 2 * std::sin(y * kTurn / 128)) * std::cos(y * kTurn / 32);
    return Shade(kMoss, 0.5 + 0.25 * wave + 0.2 * Noise(x, y));
}

Rgb Conduits(int x, int y)
{
    if (y >= 48 && y < 80)
        return (x + y) / 16 % 2 ? Shade(kAmber, 0.95) : Shade(kSteel, 0.15);
    return Shade(x / 16 % 4 == 1 ? kGlow : kSteel, 0.2 + 0.7 * std::sin(x % 16 * kTurn / 32));
}

} // namespace

std::unique_ptr<ShapesColorTable> MakeSampleColors(int scheme, int shades)
{
    auto table = std::make_unique<ShapesColorTable>();
    table->AppendColor(kChromaKey);
    for (const Rgb& hue : {kSchemes[scheme], kSteel, kMoss, kAmber, kGlow}) {
        // Light runs from 1 down to 1 / shades, brightest first. Twelve shades make a table of 1 +
        // 5 * 12 = 61 colours.
        for (int i = shades; i > 0; --i) {
            table->AppendColor(Shade(hue, static_cast<double>(i) / shades));
            table->GetColor(table->ColorCount() - 1).mLuminescent = hue == kGlow;
        }
    }
    return table;
}

wxImage DrawWall(int pattern)
{
    const std::array patterns{Bricks, Plates, Moss, Conduits};
    return Draw(128, 128, patterns.at(pattern));
}

wxImage DrawDrone(double heading, double phase)
{
    const double bob = 3 * std::sin(phase * kTurn);
    std::vector<Ball> balls{
        {0, bob - 6, 0, 26, kPaint},  // body
        {0, bob - 9, 17, 12, kSteel}, // eye socket
        {0, bob - 9, 24, 7.5, kGlow}, // eye
        {0, bob - 2, -27, 9, kSteel}, // engine
        {0, bob - 34, -4, 4, kSteel}, // aerial
        {0, bob - 41, -6, 4, kAmber},
    };
    for (const int side : {-1, 1}) {
        const double swing = side * 4 * std::cos(phase * kTurn);
        balls.push_back({side * 29.0, bob, 0, 9, kSteel});
        balls.push_back({side * 35.0, bob + 13, swing + 3, 6.5, kPaint});
        balls.push_back({side * 34.0, bob + 23, 2 * swing + 7, 6, kAmber});
    }
    for (int i = 0; i < 3; ++i)
        balls.push_back({0, 25.0 + 9 * i - bob * i / 2, 0, 7.0 - 2 * i, kGlow});
    return DrawBalls(88, 100, heading, balls);
}

wxImage DrawGauge(double level)
{
    return Draw(120, 28, [&](int x, int y) {
        if (std::min({x, y, 119 - x, 27 - y}) < 4)
            return Shade(kSteel, 0.9 - y / 50.0);
        // Fourteen segments, each 7 columns and a gap, fill the 112 columns inside the frame. A
        // level of 0.5 lights 56 columns, or seven segments.
        const bool lit = (x - 4) % 8 < 7 && x - 4 < level * 112;
        return lit ? Shade(level < 0.3   ? kPaint
                           : level < 0.6 ? kAmber
                                         : kMoss,
                           1.1 - y / 40.0)
                   : Shade(kSteel, 0.1);
    });
}

wxImage DrawCrystal(double heading, double phase)
{
    std::vector<Ball> balls{{0, 44, 0, 18, kMoss}};
    for (int i = 0; i < 24; ++i) {
        // Seven balls make a turn. A full phase brings each ball to the angle of the next.
        const double angle = (i / 7.0 + phase / 7) * kTurn;
        const double reach = 20 - 0.7 * i;
        balls.push_back({reach * std::cos(angle), 32 - 3.4 * i, reach * std::sin(angle),
                         9 - 0.2 * i, i % 3 ? kGlow : kPaint});
    }
    return DrawBalls(64, 108, heading, balls);
}
