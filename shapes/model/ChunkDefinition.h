#pragma once

#include "common/BigEndianBuffer.h"

// The header of a collection version, as files and patches hold it.
struct ChunkDefinition {
    static constexpr std::int32_t kSize = 544;
    static constexpr std::int16_t kVersion = 3;

    struct Table {
        std::int16_t count = 0;
        std::int32_t offset = 0;
    };

    std::int16_t version = 0;
    std::int16_t type = 0;
    std::uint16_t flags = 0;
    std::int16_t colorsPerTable = 0;
    Table colorTables;
    Table sequences;
    Table frames;
    Table bitmaps;
    std::int16_t scaleFactor = 0;
    std::int32_t size = 0;

    // The reserved bytes at its end may be missing.
    static ChunkDefinition Read(BigEndianBuffer& buffer);
    void Write(BigEndianBuffer& buffer) const;

    bool HasNegativeCount() const;
};
