#include "physics/model/Wad.h"

#include <wx/log.h>

#include <algorithm>

namespace {

constexpr std::uint32_t kHeaderSize = 128;
constexpr std::uint32_t kChecksumField = 68;
constexpr std::uint32_t kChunkHeaderSize = 16;
constexpr std::uint32_t kDirectorySize = 10;
constexpr std::int16_t kVersion = 2;
constexpr std::int16_t kDataVersion = 0;

std::nullopt_t Refuse(const wxString& reason)
{
    LogLoadError(reason);
    return std::nullopt;
}

// Whether the file holds `length` bytes from `offset`; logs that the file is too short if not.
bool WadHolds(const BigEndianBuffer& file, std::int64_t offset, std::int64_t length)
{
    if (file.Holds(offset, length))
        return true;
    LogLoadError("the file is shorter than it claims");
    return false;
}

// A borrowed window on `length` bytes of the file from `offset`, which the caller has checked.
BigEndianBuffer Window(const BigEndianBuffer& file, std::int64_t offset, std::uint32_t length)
{
    return {file.Data() + offset, length};
}

std::optional<std::int32_t> ReadWadOffset(const BigEndianBuffer& file, std::int32_t directoryOffset)
{
    if (directoryOffset < 0)
        return Refuse("the directory offset is negative");
    if (!WadHolds(file, directoryOffset, kDirectorySize))
        return std::nullopt;
    BigEndianBuffer directory = Window(file, directoryOffset, kDirectorySize);
    const std::int32_t wadOffset = directory.ReadLong();
    directory.Skip(4); // the wad's length
    if (directory.ReadShort() != 0)
        return Refuse("first wad index must be 0");
    return wadOffset;
}

std::optional<std::vector<WadChunk>> ReadChain(const BigEndianBuffer& file, std::int64_t wadOffset,
                                               std::int16_t headerSize,
                                               std::span<const std::uint32_t> tags)
{
    if (headerSize < 0)
        return Refuse("the entry header size is negative");
    const std::int64_t fileSize = file.Size();

    std::vector<WadChunk> chunks;
    // A bit for each place in the file where a header may start, as a chain can hold a header
    // every few bytes.
    std::vector<bool> visited(fileSize + 1);
    std::int32_t next = 0;
    do {
        const std::int64_t start = wadOffset + next;
        const std::int64_t dataOffset = start + headerSize;
        if (start < 0 || dataOffset > fileSize)
            return Refuse("a chunk header lies outside the file");
        if (visited[start])
            return Refuse("the chain of chunks loops");
        visited[start] = true;

        // The fields that a shorter header lacks read as 0.
        BigEndianBuffer header =
            Window(file, start, std::min<std::uint32_t>(headerSize, kChunkHeaderSize));
        const std::uint32_t tag = header.ReadULong();
        next = header.ReadLong();
        const std::int32_t length = header.ReadLong();
        if (length < 0 || dataOffset + length > fileSize)
            return Refuse(wxString::Format("a chunk's length (%i) does not fit the file", length));
        if (std::ranges::find(tags, tag) != tags.end())
            chunks.push_back({tag, dataOffset, static_cast<std::uint32_t>(length)});
    } while (next != 0);
    return chunks;
}

} // namespace

std::optional<WadIndex> ReadWadIndex(const BigEndianBuffer& file,
                                     std::span<const std::uint32_t> tags)
{
    if (!WadHolds(file, 0, kHeaderSize))
        return std::nullopt;
    BigEndianBuffer header = Window(file, 0, kHeaderSize);
    const int version = header.ReadShort();
    const int dataVersion = header.ReadShort();
    if (version < 1 || version > 2 || dataVersion < 0 || dataVersion > 1)
        return Refuse(
            wxString::Format("Incorrect version/data version (%i/%i)", version, dataVersion));

    WadName name;
    header.ReadBlock(name.size(), name.data());
    header.Skip(4); // the checksum
    const std::int32_t directoryOffset = header.ReadLong();
    if (header.ReadShort() != 1)
        return Refuse("wad count must be 1");
    header.Skip(2); // the size of the application's own directory data
    const std::int16_t chunkHeaderSize = header.ReadShort();

    const auto wadOffset = ReadWadOffset(file, directoryOffset);
    if (!wadOffset)
        return std::nullopt;
    auto chunks = ReadChain(file, *wadOffset, chunkHeaderSize, tags);
    if (!chunks)
        return std::nullopt;
    return WadIndex{name, std::move(*chunks)};
}

void LogLoadError(const wxString& reason)
{
    wxLogError("[PhysicsDocument] Error loading: %s", reason);
}

std::uint32_t WadFileSize(std::uint32_t chunkCount, std::uint32_t dataLength)
{
    return kHeaderSize + chunkCount * kChunkHeaderSize + dataLength + kDirectorySize;
}

void WriteWadHeader(BigEndianBuffer& file, const WadName& name)
{
    file.WriteShort(kVersion);
    file.WriteShort(kDataVersion);
    file.WriteBlock(name.size(), name.data());
    file.WriteULong(0); // the checksum, which is computed with 0 in its own place
    file.WriteULong(file.Size() - kDirectorySize);
    file.WriteShort(1); // the number of wads
    file.WriteShort(0); // the size of the application's own directory data
    file.WriteShort(kChunkHeaderSize);
    file.WriteShort(kDirectorySize);
    file.WriteZeroes(kHeaderSize - file.Position());
}

void WriteChunkHeader(BigEndianBuffer& file, std::uint32_t tag, std::uint32_t length)
{
    const std::uint32_t end = file.Position() + kChunkHeaderSize + length;
    const bool isLast = end == file.Size() - kDirectorySize;
    file.WriteULong(tag);
    file.WriteULong(isLast ? 0 : end - kHeaderSize);
    file.WriteULong(length);
    file.WriteULong(0); // the data offset
}

void FinishWad(BigEndianBuffer& file)
{
    const std::uint32_t wadLength = file.Position() - kHeaderSize;
    file.WriteULong(kHeaderSize);
    file.WriteULong(wadLength);
    file.WriteShort(0); // the wad's index

    const std::uint32_t checksum = file.CalculateCRC();
    file.Position(kChecksumField);
    file.WriteULong(checksum);
}
