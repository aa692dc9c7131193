#pragma once

#include <cmath>
#include <cstdint>

// The largest values that a collection word holds. Together they mean "no collection".
inline constexpr std::uint16_t kLastCollection = 31;
inline constexpr std::uint16_t kLastColorTable = 7;

// The file counts angles in 512ths of a turn. Exact: DegreesToAngle gives the same number back.
constexpr double AngleToDegrees(std::int16_t angle)
{
    return angle * 360.0 / 512.0;
}

// The nearest angle (halves go up), which has to fit 16 bits.
inline std::int16_t DegreesToAngle(double degrees)
{
    return static_cast<std::int16_t>(std::floor(512.0 * degrees / 360.0 + 0.5));
}
