/*
 * Converts a collection header between its big-endian bytes and the struct one field at a time, so
 * that padding in the struct never reaches the data; reading and writing must keep the same order.
 */
#include "shapes/model/ChunkDefinition.h"

#include <algorithm>

namespace {

// The fields before it take 8 bytes, four tables of 6, then 2 and 4, which makes 38; with these
// 506 the header comes to kSize, 544.
constexpr std::uint32_t kReservedSize = 506;
// The order is that of the stored header, and both loops rely on it.
constexpr ChunkDefinition::Table ChunkDefinition::*kTables[] = {
    &ChunkDefinition::colorTables, &ChunkDefinition::sequences, &ChunkDefinition::frames,
    &ChunkDefinition::bitmaps};

} // namespace

ChunkDefinition ChunkDefinition::Read(BigEndianBuffer& buffer)
{
    ChunkDefinition definition;
    definition.version = buffer.ReadShort();
    definition.type = buffer.ReadShort();
    definition.flags = buffer.ReadUShort();
    definition.colorsPerTable = buffer.ReadShort();
    for (const auto table : kTables) {
        (definition.*table).count = buffer.ReadShort();
        (definition.*table).offset = buffer.ReadLong();
    }
    definition.scaleFactor = buffer.ReadShort();
    definition.size = buffer.ReadLong();
    // The reserved content is dropped, so a header written back has zeroes there.
    buffer.Skip(std::min(kReservedSize, buffer.Remaining()));
    return definition;
}

void ChunkDefinition::Write(BigEndianBuffer& buffer) const
{
    buffer.WriteShort(version);
    buffer.WriteShort(type);
    buffer.WriteUShort(flags);
    buffer.WriteShort(colorsPerTable);
    for (const auto table : kTables) {
        buffer.WriteShort((this->*table).count);
        buffer.WriteLong((this->*table).offset);
    }
    buffer.WriteShort(scaleFactor);
    buffer.WriteLong(size);
    buffer.WriteZeroes(kReservedSize);
}

bool ChunkDefinition::HasNegativeCount() const
{
    return std::min({colorsPerTable, colorTables.count, sequences.count, frames.count,
                     bitmaps.count}) < 0;
}
