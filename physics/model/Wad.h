#pragma once

// The container of a physics file, which knows nothing of records: a header, a wad (a chain of
// tagged chunks), and a directory whose one entry says where the wad starts.

#include "common/BigEndianBuffer.h"

#include <wx/string.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

using WadName = std::array<std::uint8_t, 64>;

// Where a chunk's data lies, which is always inside the file.
struct WadChunk {
    std::uint32_t tag;
    std::int64_t offset;
    std::uint32_t length;
};

struct WadIndex {
    WadName name;
    std::vector<WadChunk> chunks; // in the order of the chain
};

// Follows the whole chain through the file's bytes without reading any chunk's data, and keeps the
// chunks of the given tags, as a chain may hold millions of others. Logs why if it yields nothing.
std::optional<WadIndex> ReadWadIndex(const BigEndianBuffer& file,
                                     std::span<const std::uint32_t> tags);

void LogLoadError(const wxString& reason);

// The size of a file that holds `dataLength` bytes in that many chunks.
std::uint32_t WadFileSize(std::uint32_t chunkCount, std::uint32_t dataLength);

// A file is written into a buffer of exactly its size: the header, each chunk's header followed by
// its data, and then the directory with the checksum.
void WriteWadHeader(BigEndianBuffer& file, const WadName& name);
void WriteChunkHeader(BigEndianBuffer& file, std::uint32_t tag, std::uint32_t length);
void FinishWad(BigEndianBuffer& file);
