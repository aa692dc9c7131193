#include "shapes/model/ColourMatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

using Channels = std::array<float, 3>;

constexpr int kCoarseBits = 5;
constexpr int kFineBits = 3;

// More than rounding can move a distance (which is at most 9), so that no tie is ever ruled out.
constexpr float kSafetyMargin = 2e-5F;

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

template <typename Real>
float Distance(const Channels& one, const Channels& other)
{
    const Real mean = (Real{one[0]} + other[0]) / 2;
    const Real red = Real{one[0]} - other[0];
    const Real green = Real{one[1]} - other[1];
    const Real blue = Real{one[2]} - other[2];
    return static_cast<float>((2 + mean) * (red * red) + 4 * (green * green) +
                              (3 - mean) * (blue * blue));
}

// How fast the distance from `colour` grows as `point` moves along each channel.
Channels Slopes(const Channels& point, const Channels& colour)
{
    const float mean = (point[0] + colour[0]) / 2;
    const float red = point[0] - colour[0];
    const float blue = point[2] - colour[2];
    return {(red * red - blue * blue) / 2 + 2 * (2 + mean) * red, 8 * (point[1] - colour[1]),
            2 * (3 - mean) * blue};
}

struct Ranking {
    std::uint8_t nearest = 0;
    float smallest = std::numeric_limits<float>::infinity();
    float runnerUp = std::numeric_limits<float>::infinity();
};

template <typename Real>
Ranking Rank(const auto& candidates, const Channels& colour)
{
    Ranking ranking;
    for (const auto& [channels, value] : candidates) {
        const float distance = Distance<Real>(colour, channels);
        ranking = {distance < ranking.smallest ? value : ranking.nearest,
                   std::min(ranking.smallest, distance),
                   std::min(ranking.runnerUp, std::max(ranking.smallest, distance))};
    }
    return ranking;
}

} // namespace

float ColourDistance(float red1, float green1, float blue1, float red2, float green2, float blue2)
{
    return Distance<long double>({red1, green1, blue1}, {red2, green2, blue2});
}

ColourMatcher::Cells::Cells(int bits) : cells(CellCount(bits)) {}

std::span<const ColourMatcher::Candidate> ColourMatcher::Cells::Of(const Cell& cell) const
{
    return std::span(pool).subspan(cell.first, cell.count);
}

ColourMatcher::ColourMatcher(const ShapesColorTable& table) : mCoarse(kCoarseBits), mFine(kFineBits)
{
    // A repeated colour never wins, and padded tables repeat black hundreds of times.
    std::set<Channels> seen;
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
    Cell& fine = mFine.cells[CellIndex(rgb, kFineBits)];
    if (fine.count == 0) {
        Cell& coarse = mCoarse.cells[CellIndex(rgb, kCoarseBits)];
        if (coarse.count == 0)
            coarse = Prune(mAll, rgb, kCoarseBits, mCoarse.pool);
        fine = Prune(mCoarse.Of(coarse), rgb, kFineBits, mFine.pool);
    }
    const std::span<const Candidate> candidates = mFine.Of(fine);
    if (candidates.size() == 1)
        return candidates.front().value;

    // Single precision is much faster, and settles all but the closest calls.
    const std::array colour{kLevels[rgb[0]], kLevels[rgb[1]], kLevels[rgb[2]]};
    const Ranking rough = Rank<float>(candidates, colour);
    return rough.runnerUp > rough.smallest + kSafetyMargin
               ? rough.nearest
               : Rank<long double>(candidates, colour).nearest;
}

ColourMatcher::Cell ColourMatcher::Prune(std::span<const Candidate> candidates,
                                         const ShapesColor::Rgb& rgb, int bits, Candidates& pool)
{
    const float reach = ((1 << bits) - 1) / 510.0F;
    Channels centre{};
    for (std::size_t i = 0; i < 3; ++i)
        centre[i] = kLevels[rgb[i] >> bits << bits] + reach;
    const auto distance = [&](const Candidate& candidate) {
        return Distance<float>(centre, candidate.channels);
    };
    const Candidate leader = std::ranges::min(candidates, {}, distance);
    const auto leaderSlopes = Slopes(centre, leader.channels);

    // A colour is out if it cannot catch up with the centre's nearest anywhere in the cell. The gap
    // between two distances is a quadratic, whose second-order terms stay below 2 reach squared.
    const float bar = distance(leader) + 2 * reach * reach + kSafetyMargin;
    // The leader is always kept, so a met cell is never empty.
    const auto first = static_cast<std::uint32_t>(pool.size());
    for (const Candidate& candidate : candidates) {
        const auto slopes = Slopes(centre, candidate.channels);
        float gain = 0;
        for (std::size_t i = 0; i < 3; ++i)
            gain += reach * std::abs(slopes[i] - leaderSlopes[i]);
        if (distance(candidate) - gain <= bar)
            pool.push_back(candidate);
    }
    return {first, static_cast<std::uint32_t>(pool.size()) - first};
}
