#pragma once

// Physics files laid out by hand, with none of the program's code.

#include "tests/support/Bytes.h"

enum Table { kMonsters, kEffects, kShots, kConstants, kWeapons };
inline constexpr std::size_t kRecordSizes[] = {156, 14, 48, 104, 134};

struct Chunk {
    std::string tag;
    Bytes data;
};
using Chunks = std::vector<Chunk>;

// The five tables in the order of Table, with `count` records each (but two sets of constants).
// Their bytes are random, except where a save would normalise them.
Chunks RandomChunks(int count, unsigned seed = 1);

// The whole file, with zlib's checksum.
Bytes PhysicsFile(const Chunks& chunks, int chunkHeaderSize = 16);
