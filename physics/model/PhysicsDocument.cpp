/*
 * Loads and saves the whole physics file in memory. Saving sizes a buffer exactly, then writes the
 * header, the five tables and the directory in turn. Loading first indexes the chunks by tag, then
 * fills the tables from them, with mGoodData telling whether the four resizable tables were all
 * found.
 */
#include "physics/model/PhysicsDocument.h"

#include "common/Files.h"

#include <wx/log.h>

#include <algorithm>
#include <span>

wxIMPLEMENT_DYNAMIC_CLASS(PhysicsDocument, wxDocument);

namespace {

constexpr const char* kMonsterTag = "MNpx";
constexpr const char* kEffectTag = "FXpx";
constexpr const char* kProjectileTag = "PRpx";
constexpr const char* kConstantsTag = "PXpx";
constexpr const char* kWeaponTag = "WPpx";
// Has to match the number of WriteTable calls in SaveObject: the buffer size depends on it, and
// the last chunk is recognized by ending just before the directory.
constexpr std::uint32_t kChunkCount = 5;

template <typename Record>
std::uint32_t LengthInFile(const std::vector<Record>& table)
{
    return table.size() * Record::kSize;
}

template <typename Record>
void WriteTable(BigEndianBuffer& file, const char* tag, const std::vector<Record>& table)
{
    WriteChunkHeader(file, FourCharCode(tag), LengthInFile(table));
    for (const Record& record : table)
        record.SaveObject(file);
}

// Loads the start of the table, as far as the chunk has whole records for it.
template <typename Record>
void ReadRecords(const BigEndianBuffer& file, const WadChunk& chunk, std::vector<Record>& table)
{
    const std::size_t count = std::min<std::size_t>(table.size(), chunk.length / Record::kSize);
    // The window ends with the last whole record, so leftover bytes of the chunk are not read.
    BigEndianBuffer data(file.Data() + chunk.offset,
                         static_cast<std::uint32_t>(count * Record::kSize));
    for (Record& record : std::span(table).first(count))
        record.LoadObject(data);
}

// A later chunk replaces an earlier one of the same tag, so only the last one is read.
template <typename Record>
bool ReadTable(const BigEndianBuffer& file, const WadIndex& wad, const char* tag,
               std::vector<Record>& table)
{
    const auto chunk = std::find_if(wad.chunks.rbegin(), wad.chunks.rend(), [&](const auto& each) {
        return each.tag == FourCharCode(tag);
    });
    // The test for rend() has to come first, as there is no chunk to look at otherwise.
    if (chunk == wad.chunks.rend() || chunk->length < Record::kSize) {
        LogLoadError(wxString::Format("the chunk \"%s\" is missing or holds no record", tag));
        return false;
    }
    // Resizing comes before reading because ReadRecords fills no more than the table already
    // holds. A chunk of 30 bytes gives two 14-byte effects and leaves 2 bytes unused.
    table.resize(chunk->length / Record::kSize);
    ReadRecords(file, *chunk, table);
    return true;
}

// The two sets of constants always exist: one that a chunk lacks stays as it was.
void ReadConstants(const BigEndianBuffer& file, const WadIndex& wad,
                   std::vector<PhysicsConstants>& table)
{
    // Goes forward through all matching chunks, so later ones win. A chunk of 104 bytes replaces
    // just the first set.
    for (const WadChunk& chunk : wad.chunks) {
        if (chunk.tag == FourCharCode(kConstantsTag))
            ReadRecords(file, chunk, table);
    }
}

} // namespace

// The counts must not be negative. The constants take no count, as their two sets come from the
// member's initializer.
PhysicsDocument::PhysicsDocument(int monsters, int effects, int projectiles, int weapons)
    : PhysicsElement(true), mMonsterDefinitions(monsters), mEffectDefinitions(effects),
      mProjectileDefinitions(projectiles), mWeaponDefinitions(weapons)
{
}

std::uint32_t PhysicsDocument::SizeInFile() const
{
    // With just the two sets of constants this is 128 + 5 * 16 + 208 + 10 = 426 bytes.
    return WadFileSize(kChunkCount,
                       LengthInFile(mMonsterDefinitions) + LengthInFile(mEffectDefinitions) +
                           LengthInFile(mProjectileDefinitions) + LengthInFile(mPhysicsConstants) +
                           LengthInFile(mWeaponDefinitions));
}

std::ostream& PhysicsDocument::SaveObject(std::ostream& stream)
{
    BigEndianBuffer file(SizeInFile());
    WriteWadHeader(file, mFileName);
    WriteTable(file, kMonsterTag, mMonsterDefinitions);
    WriteTable(file, kEffectTag, mEffectDefinitions);
    WriteTable(file, kProjectileTag, mProjectileDefinitions);
    WriteTable(file, kConstantsTag, mPhysicsConstants);
    WriteTable(file, kWeaponTag, mWeaponDefinitions);
    // Comes after all tables, since the checksum covers the finished buffer.
    FinishWad(file);
    WriteBuffer(stream, file);
    return stream;
}

std::istream& PhysicsDocument::LoadObject(std::istream& stream)
{
    // Cleared first, so that every early return leaves the document marked as bad.
    mGoodData = false;
    BigEndianBuffer file(StreamLength(stream).value_or(0));
    if (!ReadBuffer(stream, 0, file)) {
        LogLoadError("the file could not be read");
        return stream;
    }
    // Chunks with other tags are left out of the index, and so are lost when the document is
    // saved.
    constexpr std::uint32_t kTags[] = {FourCharCode(kMonsterTag), FourCharCode(kEffectTag),
                                       FourCharCode(kProjectileTag), FourCharCode(kConstantsTag),
                                       FourCharCode(kWeaponTag)};
    if (const auto wad = ReadWadIndex(file, kTags)) {
        mFileName = wad->name;
        // Stops at the first table that fails; the later ones keep their contents. Missing
        // constants do not make the document bad.
        mGoodData = ReadTable(file, *wad, kMonsterTag, mMonsterDefinitions) &&
                    ReadTable(file, *wad, kEffectTag, mEffectDefinitions) &&
                    ReadTable(file, *wad, kProjectileTag, mProjectileDefinitions) &&
                    ReadTable(file, *wad, kWeaponTag, mWeaponDefinitions);
        ReadConstants(file, *wad, mPhysicsConstants);
    }
    return stream;
}

bool PhysicsDocument::DoOpenDocument(const wxString& path)
{
    if (BinaryDocument::DoOpenDocument(path) && mGoodData)
        return true;
    wxLogError("[PhysicsDocument] There was an error while opening, see log");
    return false;
}
