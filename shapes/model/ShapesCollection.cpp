/*
 * Reads and writes a collection's header, the chunks it points at and the collection's entries in
 * a patch. Header and chunks are saved by separate calls, which have to go through the versions in
 * the same order. A patch entry consists of the collection's index, a depth that selects the
 * version, the chunk's section if it differs, and an end tag.
 */
#include "shapes/model/ShapesCollection.h"

#include "common/Files.h"
#include "shapes/model/PatchTags.h"

#include <wx/log.h>

#include <algorithm>

namespace {

constexpr std::int32_t kAbsent = -1;
// Fills the header up to kHeaderSize: 4 bytes of status and flags, two places of 8 bytes and these
// 12 make 32.
constexpr std::uint32_t kReservedSize = 12;
// The collection's index, the depth and the end tag, at 4 bytes each.
constexpr std::int64_t kEmptyEntrySize = 12;

// By version.
constexpr std::array kDepths{8, 16};
constexpr std::array kDepthNames{"8-bit", "16/32-bit"};

// 64 bits wide, so that the sum of two 32-bit values from a file cannot overflow.
struct Place {
    std::int64_t offset;
    std::int64_t length;
};

} // namespace

std::istream& ShapesCollection::LoadObject(std::istream& stream, DecodeBudget& budget)
{
    BigEndianBuffer header(kHeaderSize);
    if (!ReadBuffer(stream, stream.tellg(), header))
        return stream;
    const std::int64_t fileLength = StreamLength(stream).value_or(0);

    mStatus = header.ReadShort();
    mFlags = header.ReadUShort();
    std::array<Place, kVersionCount> places{};
    for (Place& place : places) {
        // A braced list is evaluated from left to right, so the offset is read before the length.
        place = {header.ReadLong(), header.ReadLong()};
        if (place.length < 0 || place.offset < kAbsent || place.offset + place.length > fileLength)
            return stream;
    }

    for (unsigned v = 0; v < kVersionCount; ++v) {
        if (places[v].offset == kAbsent)
            continue;
        BigEndianBuffer buffer(places[v].length);
        auto chunk = std::make_unique<ShapesChunk>(mVerbose);
        if (ReadBuffer(stream, places[v].offset, buffer))
            chunk->LoadObject(buffer, budget);
        if (!chunk->IsGood()) {
            wxLogError("[ShapesCollection] Error loading %s chunk... Dropped", kDepthNames[v]);
            return stream;
        }
        mChunks[v] = std::move(chunk);
    }
    mGoodData = true;
    return stream;
}

void ShapesCollection::SaveHeader(BigEndianBuffer& buffer, std::int64_t& offset) const
{
    buffer.WriteShort(mStatus);
    buffer.WriteUShort(mFlags);
    for (unsigned v = 0; v < kVersionCount; ++v) {
        const std::int64_t size = SizeInFile(v);
        // An absent version has size 0 and does not move the offset. Starting at 1000 with only an
        // 8-bit chunk of 500 bytes, the loop writes 1000, 500, -1 and 0, and leaves the offset at
        // 1500.
        buffer.WriteLong(Defined(v) ? offset : kAbsent);
        buffer.WriteLong(size);
        offset += size;
    }
    buffer.WriteZeroes(kReservedSize);
}

std::ostream& ShapesCollection::SaveObject(std::ostream& stream) const
{
    for (const auto& chunk : mChunks) {
        if (chunk)
            chunk->SaveObject(stream);
    }
    return stream;
}

void ShapesCollection::SavePatch(std::ostream& stream, const ShapesCollection& base, unsigned c,
                                 unsigned v) const
{
    const ShapesChunk* chunk = GetChunk(v);
    const ShapesChunk* original = base.GetChunk(v);
    // An unchanged or absent version still gets an entry, but one without a definition.
    const bool differs = chunk && (!original || *chunk != *original);
    const std::int64_t size = kEmptyEntrySize + (differs ? chunk->SizeInPatch(original) : 0);
    if (size > kMaxFileSize) {
        wxLogError("[ShapesCollection] Collection %u is too large for a patch", c);
        stream.setstate(std::ios::failbit);
        return;
    }

    BigEndianBuffer entry(size);
    entry.WriteULong(c);
    entry.WriteLong(kDepths[v]);
    if (differs)
        chunk->SavePatch(entry, original);
    entry.WriteULong(kEndTag);
    WriteBuffer(stream, entry);
}

bool ShapesCollection::LoadPatch(BigEndianBuffer& buffer, DecodeBudget& budget)
{
    const auto depth = std::find(kDepths.begin(), kDepths.end(), buffer.ReadLong());
    if (depth == kDepths.end()) {
        wxLogError("[ShapesCollection] Error loading patch chunk; invalid depth");
        mGoodData = false;
        return false;
    }

    std::unique_ptr<ShapesChunk>& version = mChunks[depth - kDepths.begin()];
    // An absent version is patched as a new chunk, which is kept only if the patch defined it. An
    // entry without a definition thus adds no version.
    auto added = version ? nullptr : std::make_unique<ShapesChunk>(mVerbose);
    ShapesChunk& chunk = version ? *version : *added;
    const ShapesChunk::PatchEffect effect = chunk.LoadPatch(buffer, budget);
    mGoodData = chunk.IsGood();
    if (added && effect.defined) {
        version = std::move(added);
        return true;
    }
    return effect.changed;
}
