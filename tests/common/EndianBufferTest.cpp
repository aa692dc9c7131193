/*
 * Checks big-endian and little-endian buffers that read and write numbers at a moving position in
 * memory owned by the caller. The tests cover byte order, requests that do not fit, rounding to
 * fixed point and the checksum.
 */
#include "common/BigEndianBuffer.h"
#include "common/LittleEndianBuffer.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

template <typename Buffer>
void ExpectByteOrder(const Bytes& expected)
{
    // The expected bytes set the size, so they must number ten: two for the short, four for the
    // long and four for the characters, whose order is the same in both buffers.
    Bytes memory(expected.size());
    Buffer buffer(memory.data(), memory.size());
    buffer.WriteShort(-2);
    buffer.WriteLong(0x11223344);
    buffer.Write4CharCode('s', 'n', 'd', '2');
    EXPECT_EQ(memory, expected);

    buffer.Position(0);
    EXPECT_EQ(buffer.ReadShort(), -2);
    EXPECT_EQ(buffer.ReadULong(), 0x11223344u);
    buffer.Position(0);
    EXPECT_EQ(buffer.ReadUShort(), 65534);
}

TEST(EndianBuffer, KeepsItsByteOrder)
{
    ExpectByteOrder<BigEndianBuffer>(Bytes{0xFF, 0xFE, 0x11, 0x22, 0x33, 0x44}.Text("snd2"));
    ExpectByteOrder<LittleEndianBuffer>(Bytes{0xFE, 0xFF, 0x44, 0x33, 0x22, 0x11}.Text("snd2"));
}

TEST(EndianBuffer, RefusesWhatDoesNotFitAndChangesNothing)
{
    Bytes memory{1, 2, 3};
    BigEndianBuffer buffer(memory.data(), 3);
    testing::internal::CaptureStderr();
    // A refused read gives 0 and does not move the position, so ReadUChar below still gets the
    // first byte.
    EXPECT_EQ(buffer.ReadLong(), 0);
    buffer.WriteFixed(1.0);
    EXPECT_EQ(buffer.ReadUChar(), 1);
    // From position 1, this count would wrap to 0 in a 32-bit sum and seem to fit.
    buffer.WriteZeroes(0xFFFFFFFF);
    // Seeking to the end is refused, although reading may arrive there: the short that follows
    // comes from position 1 and leaves the position at 3.
    buffer.Position(3);
    EXPECT_EQ(buffer.ReadShort(), 0x0203);
    buffer.WriteBlock(0, nullptr);
    LittleEndianBuffer(0).Position(0);

    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "BigEndianBuffer: attempted read beyond buffer limits\n"
              "BigEndianBuffer: attempted write beyond buffer limits\n"
              "GenericEndianBuffer: attempted write beyond buffer limits\n"
              "GenericEndianBuffer: attempted to position beyond buffer limits (3/2)\n"
              "GenericEndianBuffer: attempted to position beyond buffer limits (0/4294967295)\n");
    EXPECT_EQ(memory, (Bytes{1, 2, 3}));
    EXPECT_EQ(buffer.Position(), 3u);
    // An empty range at the very end still fits.
    EXPECT_TRUE(buffer.Holds(3, 0));
    EXPECT_FALSE(buffer.Holds(2, 0xFFFFFFFF));
    EXPECT_FALSE(buffer.Holds(-1, 1));
}

TEST(EndianBuffer, WritesFixedPointWithHalvesGoingUp)
{
    // Values are scaled by 65536: -0.1 gives -6553.6, rounded to -6554, or 0xFFFFE666. Halves go
    // up, so 2.5 becomes 3 but -2.5 becomes -2. Values out of range on either side, and NaN, give
    // 0x80000000.
    const std::pair<double, std::uint32_t> cases[] = {
        {1.0, 0x00010000},          {-0.1, 0xFFFFE666},    {2.5 / 65536, 3},
        {-2.5 / 65536, 0xFFFFFFFE}, {32768.0, 0x80000000}, {-1e30, 0x80000000},
        {std::nan(""), 0x80000000},
    };
    for (const auto& [value, bits] : cases) {
        Bytes memory(4);
        BigEndianBuffer(memory.data(), 4).WriteFixed(value);
        EXPECT_EQ(memory, Bytes().U32({bits})) << value;
    }
}

TEST(EndianBuffer, ChecksumIsTheStandardOneOverEveryByte)
{
    Bytes memory = Bytes().Text("123456789");
    BigEndianBuffer buffer(memory.data(), memory.size());
    // Moved off the start to show that the checksum covers all nine bytes wherever the position
    // is.
    buffer.Position(4);
    EXPECT_EQ(buffer.CalculateCRC(), 0xCBF43926);
    EXPECT_EQ(BigEndianBuffer(0).CalculateCRC(), 0u);
}

} // namespace
