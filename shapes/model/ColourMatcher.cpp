#include "shapes/model/ColourMatcher.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

constexpr int kCoarseBits = 5;
constexpr int kFineBits = 3;

// Far more than rounding can move a distance, so that no tie is ever ruled out.
constexpr float kSafetyFactor = 1.001F;

constexpr auto kLevels = [] {
    std::array<float, 256> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = static_cast<float>(i) / 255;
    return levels;
}();

constexpr std::size_t CellCount(int bits)
{
    return std::size_t{1} << 3 * (8 - bits);
}

std::size_t CellIndex(const ShapesColor::Rgb& rgb, int bits)
{
    std::size_t index = 0;
    for (const std::uint8_t channel : rgb)
        index = index << (8 - bits) | channel >> bits;
    return index;
}

struct Range {
    float low;
    float high;
};

// Bounds on ColourDistance between one colour and any point of a cell.
Range DistanceRange(const std::array<float, 3>& colour, const std::array<Range, 3>& cell)
{
    std::array<Range, 3> squares{};
    for (std::size_t i = 0; i < 3; ++i) {
        const float nearest = std::clamp(colour[i], cell[i].low, cell[i].high) - colour[i];
        const float farthest = std::max(colour[i] - cell[i].low, cell[i].high - colour[i]);
        squares[i] = {nearest * nearest, farthest * farthest};
    }
    const Range mean{(cell[0].low + colour[0]) / 2, (cell[0].high + colour[0]) / 2};
    return {(2 + mean.low) * squares[0].low + 4 * squares[1].low + (3 - mean.high) * squares[2].low,
            (2 + mean.high) * squares[0].high + 4 * squares[1].high +
                (3 - mean.low) * squares[2].high};
}

} // namespace

float ColourDistance(float red1, float green1, float blue1, float red2, float green2, float blue2)
{
    using Extended = long double;
    const Extended mean = (Extended{red1} + red2) / 2;
    const Extended red = Extended{red1} - red2;
    const Extended green = Extended{green1} - green2;
    const Extended blue = Extended{blue1} - blue2;
    return static_cast<float>((2 + mean) * (red * red) + 4 * (green * green) +
                              (3 - mean) * (blue * blue));
}

ColourMatcher::ColourMatcher(const ShapesColorTable& table)
    : mCoarseCells(CellCount(kCoarseBits)), mFineCells(CellCount(kFineBits))
{
    // A repeated colour never wins, and padded tables repeat black hundreds of times.
    std::set<std::array<float, 3>> seen;
    for (int i = 0; i < table.ColorCount(); ++i) {
        const ShapesColor& color = table.GetColor(i);
        const std::array channels{color.mRed / 65535.0F, color.mGreen / 65535.0F,
                                  color.mBlue / 65535.0F};
        if (seen.insert(channels).second)
            mAll.push_back({channels, color.mValue});
    }
}

std::uint8_t ColourMatcher::NearestValue(const ShapesColor::Rgb& rgb)
{
    Candidates& fine = mFineCells[CellIndex(rgb, kFineBits)];
    if (fine.empty()) {
        Candidates& coarse = mCoarseCells[CellIndex(rgb, kCoarseBits)];
        if (coarse.empty())
            coarse = Prune(mAll, rgb, kCoarseBits);
        fine = Prune(coarse, rgb, kFineBits);
    }
    if (fine.size() == 1)
        return fine.front().value;

    std::uint8_t nearest = 0;
    float smallest = std::numeric_limits<float>::infinity();
    for (const auto& [channels, value] : fine) {
        const float distance = ColourDistance(kLevels[rgb[0]], kLevels[rgb[1]], kLevels[rgb[2]],
                                              channels[0], channels[1], channels[2]);
        nearest = distance < smallest ? value : nearest;
        smallest = std::min(smallest, distance);
    }
    return nearest;
}

ColourMatcher::Candidates ColourMatcher::Prune(const Candidates& candidates,
                                               const ShapesColor::Rgb& rgb, int bits)
{
    const int within = (1 << bits) - 1;
    std::array<Range, 3> cell{};
    for (std::size_t i = 0; i < 3; ++i)
        cell[i] = {kLevels[rgb[i] & ~within], kLevels[rgb[i] | within]};

    // No point of the cell is farther than this from its nearest colour.
    float reach = std::numeric_limits<float>::infinity();
    for (const Candidate& candidate : candidates)
        reach = std::min(reach, DistanceRange(candidate.channels, cell).high);

    Candidates kept;
    for (const Candidate& candidate : candidates) {
        if (DistanceRange(candidate.channels, cell).low <= reach * kSafetyFactor)
            kept.push_back(candidate);
    }
    return kept;
}
