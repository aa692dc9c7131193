#pragma once

#include "common/BigEndianBuffer.h"
#include "shapes/model/ShapesElement.h"

#include <array>

// One colour of a table. Any combination of its fields is valid.
class ShapesColor : public ShapesElement {
public:
    static constexpr std::uint32_t kRecordSize = 8;

    // Red, green and blue as screens and palette files have them: the channels' high bytes.
    using Rgb = std::array<std::uint8_t, 3>;

    explicit ShapesColor(bool verbose = false) : ShapesElement(verbose) {}
    ShapesColor(unsigned red, unsigned green, unsigned blue, unsigned value,
                bool luminescent = false, bool verbose = false);

    bool operator==(const ShapesColor& other) const;

    Rgb GetRgb() const
    {
        return {static_cast<std::uint8_t>(mRed >> 8), static_cast<std::uint8_t>(mGreen >> 8),
                static_cast<std::uint8_t>(mBlue >> 8)};
    }
    void SetRgb(const Rgb& rgb);

    BigEndianBuffer& LoadObject(BigEndianBuffer& buffer);
    BigEndianBuffer& SaveObject(BigEndianBuffer& buffer) const;

    bool mLuminescent = false;
    std::uint8_t mValue = 0; // what importing a picture writes; drawing goes by position instead
    std::uint16_t mRed = 0;
    std::uint16_t mGreen = 0;
    std::uint16_t mBlue = 0;
};
