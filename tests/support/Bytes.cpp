/*
 * Numbers go in through one path: Numbers grows the buffer with zeros and Put fills them in,
 * highest byte first. Reads and overwrites use at(), so an offset past the end throws
 * std::out_of_range.
 */
#include "tests/support/Bytes.h"

Bytes& Bytes::Text(std::string_view text)
{
    insert(end(), text.begin(), text.end());
    return *this;
}

Bytes& Bytes::Append(const Bytes& other)
{
    insert(end(), other.begin(), other.end());
    return *this;
}

Bytes& Bytes::PadTo(std::size_t length)
{
    resize(length);
    return *this;
}

std::int16_t Bytes::Get16(std::size_t offset) const
{
    return static_cast<std::int16_t>(at(offset) << 8 | at(offset + 1));
}

std::int32_t Bytes::Get32(std::size_t offset) const
{
    // The low half is taken unsigned, or its sign would spoil the sum: FF FF FF FE gives -1 *
    // 65536 + 65534 = -2.
    return Get16(offset) * 65536 + static_cast<std::uint16_t>(Get16(offset + 2));
}

Bytes Bytes::Slice(std::size_t offset, std::size_t length) const
{
    Bytes slice;
    for (std::size_t i = 0; i < length; ++i)
        slice.push_back(at(offset + i));
    return slice;
}

Bytes& Bytes::Numbers(int width, std::initializer_list<std::int64_t> values)
{
    for (const std::int64_t value : values) {
        Zeros(width);
        Put(size() - width, width, value);
    }
    return *this;
}

Bytes& Bytes::Put(std::size_t offset, int width, std::int64_t value)
{
    for (int i = 0; i < width; ++i)
        at(offset + i) = static_cast<std::uint8_t>(value >> 8 * (width - 1 - i));
    return *this;
}
