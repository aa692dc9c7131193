#pragma once

#include "common/OrderedBuffer.h"

#include <string_view>

// Most significant byte first: the form of every game file, patch and clipboard payload.
class BigEndianBuffer : public OrderedBuffer<std::endian::big> {
public:
    using OrderedBuffer::OrderedBuffer;

    // Writes 16.16 fixed point; a value that it cannot hold becomes 80 00 00 00.
    void WriteFixed(double value);
};

// The number that ReadULong yields for a tag such as "snd2".
constexpr std::uint32_t FourCharCode(std::string_view tag)
{
    std::uint32_t code = 0;
    for (const char letter : tag)
        code = code << 8 | static_cast<std::uint8_t>(letter);
    return code;
}
