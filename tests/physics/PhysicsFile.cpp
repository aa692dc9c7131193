/*
 * Builds physics files in memory for the tests. RandomChunks fills the tables from a seeded
 * generator, so the same arguments give the same bytes, and PhysicsFile links them into a wad
 * between a 128-byte header and a 10-byte directory.
 */
#include "tests/physics/PhysicsFile.h"

#include <zlib.h>

#include <random>

namespace {

Bytes RandomRecord(Table table, std::mt19937& random)
{
    Bytes record;
    while (record.size() < kRecordSizes[table])
        record.push_back(random());
    // The remainder is at most 0xFE, so the word never means no collection and a save leaves it
    // alone.
    if (table != kConstants)
        record.Put16(table == kWeapons ? 38 : 0, random() % 0xFF); // the collection word
    if (table == kWeapons)
        record.Put16(46, -1); // unused
    return record;
}

} // namespace

Chunks RandomChunks(int count, unsigned seed)
{
    std::mt19937 random(seed);
    Chunks chunks = {{"MNpx", {}}, {"FXpx", {}}, {"PRpx", {}}, {"PXpx", {}}, {"WPpx", {}}};
    for (const Table table : {kMonsters, kEffects, kShots, kConstants, kWeapons}) {
        for (int i = 0; i < (table == kConstants ? 2 : count); ++i)
            chunks[table].data.Append(RandomRecord(table, random));
    }
    return chunks;
}

Bytes PhysicsFile(const Chunks& chunks, int chunkHeaderSize)
{
    Bytes wad;
    for (const Chunk& chunk : chunks) {
        const std::int64_t length = std::ssize(chunk.data);
        // An offset within the wad, or 0 for the last chunk.
        const std::int64_t next =
            &chunk == &chunks.back() ? 0 : std::ssize(wad) + chunkHeaderSize + length;
        wad.Text(chunk.tag).U32({next, length}).Zeros(chunkHeaderSize - 12).Append(chunk.data);
    }

    Bytes file;
    file.U16({2, 0}).Text("A name").PadTo(60).Text("and junk");
    file.U32({0, 128 + std::ssize(wad)}).U16({1, 0, chunkHeaderSize, 10}).PadTo(128);
    file.Append(wad).U32({128, std::ssize(wad)}).U16({0});
    // The checksum is taken while its own four bytes at 68 are still zero.
    return file.Put32(68, crc32(0, file.data(), file.size()));
}
