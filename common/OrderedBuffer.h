/*
 * Adds wider integers to the byte buffer, with the byte order fixed at compile time by the
 * template argument. Each call hands its type and order to the base class templates, which move
 * the cursor by the integer's size or refuse the access whole.
 */
#pragma once

#include "common/GenericEndianBuffer.h"

// The 16- and 32-bit accesses that BigEndianBuffer and LittleEndianBuffer share.
template <std::endian order>
class OrderedBuffer : public GenericEndianBuffer {
public:
    using GenericEndianBuffer::GenericEndianBuffer;

    // The bytes FF FE read as -2 in big-endian order and as -257 in little-endian.
    std::int16_t ReadShort() { return ReadInteger<std::int16_t, order>(kClassName); }
    std::uint16_t ReadUShort() { return ReadInteger<std::uint16_t, order>(kClassName); }
    std::int32_t ReadLong() { return ReadInteger<std::int32_t, order>(kClassName); }
    std::uint32_t ReadULong() { return ReadInteger<std::uint32_t, order>(kClassName); }

    void WriteShort(std::int16_t value) { WriteInteger<std::int16_t, order>(kClassName, value); }
    void WriteUShort(std::uint16_t value) { WriteInteger<std::uint16_t, order>(kClassName, value); }
    void WriteLong(std::int32_t value) { WriteInteger<std::int32_t, order>(kClassName, value); }
    void WriteULong(std::uint32_t value) { WriteInteger<std::uint32_t, order>(kClassName, value); }

private:
    static constexpr const char* kClassName =
        order == std::endian::big ? "BigEndianBuffer" : "LittleEndianBuffer";
};
