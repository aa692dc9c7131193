/*
 * Builds sounds files byte by byte, so that tests can state the expected layout themselves. The
 * sound builders make one permutation each, SoundsFile packs permutations behind the records that
 * point to them, and tests then overwrite single fields at their offsets.
 */
#pragma once

// Sounds files and their parts, laid out by hand.

#include "common/BigEndianBuffer.h"
#include "sounds/model/AppleSoundHeader.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

inline constexpr std::int64_t kRate22050 = 22050 << 16;

inline constexpr std::size_t RecordAt(std::size_t record)
{
    return 260 + 64 * record;
}

// Bytes in which neighbours differ, so that a swap or a shift shows.
inline Bytes Samples(std::size_t count)
{
    // The odd step of 37 gives all 256 values before one repeats, and i / 256 shifts the next run:
    // byte 0 is 1, byte 256 is 2.
    Bytes samples;
    for (std::size_t i = 0; i < count; ++i)
        samples.push_back(static_cast<std::uint8_t>(1 + i * 37 + i / 256));
    return samples;
}

inline Bytes StandardSound(const Bytes& samples)
{
    return Bytes().U32({0, std::ssize(samples), kRate22050, 0, 0}).U8({0x00, 60}).Append(samples);
}

inline Bytes ExtendedSound(int channels, int bits, const Bytes& samples)
{
    Bytes header = Bytes().U32({0, channels, kRate22050, 0, 0}).U8({0xFF, 60});
    // A count of frames, not bytes: 8 bytes of 16-bit stereo make 2.
    header.U32({std::ssize(samples) / (channels * bits / 8)}).PadTo(48).U16({bits});
    return header.PadTo(64).Append(samples);
}

inline Bytes CompressedSound(int channels, int bits, const Bytes& samples)
{
    // PadTo also shortens: here it cuts the samples off again, before the fields from 40 on are
    // written.
    Bytes header = ExtendedSound(channels, bits, samples).Put8(20, 0xFE).PadTo(40);
    return header.Text("twos").PadTo(56).U16({-1}).PadTo(62).U16({bits}).Append(samples);
}

// The header's two counts, and each record's permutations. Every setting is 0.
inline Bytes SoundsFile(int first, int second, const std::vector<std::vector<Bytes>>& records)
{
    Bytes file = Bytes().U32({1}).Text("snd2").U16({first, second}).PadTo(RecordAt(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::size_t record = RecordAt(i);
        const std::int64_t group = std::ssize(file);
        // Offsets count from the start of the group: sounds of 30 and 31 bytes get 0 and 30, with
        // a total of 61.
        for (std::size_t slot = 0; slot < records[i].size(); ++slot)
            file.Put32(record + 32 + 4 * slot, std::ssize(file) - group).Append(records[i][slot]);
        file.Put16(record + 16, std::ssize(records[i])).Put32(record + 20, group);
        file.Put32(record + 24, records[i].empty() ? 0 : std::ssize(records[i][0]));
        file.Put32(record + 28, std::ssize(file) - group);
    }
    return file;
}

inline AppleSoundHeader PermutationOf(Bytes bytes)
{
    BigEndianBuffer buffer(bytes.data(), bytes.size());
    AppleSoundHeader permutation;
    permutation.LoadObject(buffer);
    EXPECT_TRUE(permutation.IsGood());
    return permutation;
}
