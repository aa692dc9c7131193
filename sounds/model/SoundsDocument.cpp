/*
 * Loads and saves a whole sounds file: a 260-byte header, a table of fixed-size records with all
 * classes of the first source before those of the second, then the sample data. Loading builds
 * everything in local variables and hands it to the document only once the header and each record
 * have been accepted. Saving fills the table in memory while working out where the samples will
 * lie, then streams the samples in the same order. The source and sound counts must match the
 * lengths of the definition lists, because lookups, edits and the table size rely on them.
 */
#include "sounds/model/SoundsDocument.h"

#include "common/BatchingStream.h"
#include "common/Files.h"

#include <wx/log.h>

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(SoundsDocument, wxDocument);

namespace {

constexpr std::uint32_t kHeaderSize = 260;
constexpr std::uint32_t kMaxVersion = 1;
constexpr int kMaxSoundCount = std::numeric_limits<std::int16_t>::max();

// Record 3, for example, starts at 260 + 3 * 64 = 452.
std::uint32_t RecordOffset(int record)
{
    return kHeaderSize + SoundsDefinition::kRecordSize * record;
}

// Records may share a permutation, and each gets a copy of its own. This leaves room for plenty of
// honest sharing, but not for a small file that would fill the memory.
std::int64_t MaxLoadedSize(std::int64_t fileSize)
{
    constexpr std::int64_t kGrowthFactor = 4;
    constexpr std::int64_t kAllowance = 64 << 20;
    // A file of 10 MB may grow to 4 * 10 + 64 = 104 MB, counted as if each definition were saved
    // with its own samples.
    return std::min(kGrowthFactor * fileSize + kAllowance, kMaxFileSize);
}

int CountCutShort(const SoundsDefinition& definition)
{
    int count = 0;
    for (unsigned i = 0; i < definition.GetPermutationCount(); ++i)
        count += definition.GetPermutation(i)->IsCutShort() ? 1 : 0;
    return count;
}

} // namespace

bool SoundsDocument::DoOpenDocument(const wxString& path)
{
    // Both tests are needed: LoadObject reports a file with bad contents through the good flag and
    // does not mark the stream as failed.
    if (BinaryDocument::DoOpenDocument(path) && mGoodData)
        return true;
    wxLogError("[SoundsDocument] There was an error while loading, see log");
    return false;
}

std::istream& SoundsDocument::LoadObject(std::istream& stream)
{
    mGoodData = false;
    // A stream whose length cannot be found is given an empty buffer.
    BigEndianBuffer file(StreamLength(stream).value_or(0));
    if (ReadBuffer(stream, 0, file))
        mGoodData = LoadFile(file);
    else
        wxLogError("[SoundsDocument] Error loading : The file could not be read");
    return stream;
}

bool SoundsDocument::LoadFile(BigEndianBuffer& file)
{
    const std::int32_t version = file.ReadLong();
    const std::uint32_t tag = file.ReadULong();
    // As an unsigned number a negative version becomes huge, so one comparison refuses it along
    // with those above 1.
    if (static_cast<std::uint32_t>(version) > kMaxVersion || tag != mTag) {
        wxLogError("[SoundsDocument] Error loading : Incorrect version/tag, (%d/%x)", version, tag);
        return false;
    }

    std::int16_t sourceCount = file.ReadShort();
    std::int16_t soundCount = file.ReadShort();
    // With a second count of zero, the first one counts classes and may exceed two: (120, 0) means
    // one source with 120 classes, while (2, 120) means two sources with 120 each.
    const bool singleSource = soundCount == 0;
    if (soundCount < 0 || sourceCount < 0 || (!singleSource && sourceCount > kMaxSources)) {
        wxLogError("[SoundsDocument] Error loading : Incorrect Sound/Source count (%d/%d)",
                   soundCount, sourceCount);
        return false;
    }
    if (singleSource) {
        soundCount = sourceCount;
        sourceCount = 1;
    } else if (sourceCount == 0) {
        // No sources are read as two empty ones, whatever sound count the header gives.
        soundCount = 0;
        sourceCount = kMaxSources;
    }

    // The table is loaded before any count is stored, so a refused file leaves the old counts
    // together with the old definitions.
    if (!LoadTable(file, sourceCount, soundCount))
        return false;
    mVersion = version;
    mSourceCount = sourceCount;
    mSoundCount = soundCount;
    mSingleSource = singleSource;
    return true;
}

// Reads the records into a local table and swaps it in at the end. The caller has limited the
// counts, so the record count stays below 65536 and its offset fits in 32 bits.
bool SoundsDocument::LoadTable(BigEndianBuffer& file, int sourceCount, int soundCount)
{
    const int recordCount = sourceCount * soundCount;
    // This gives LoadObject the record inside the file that it requires.
    if (RecordOffset(recordCount) > file.Size()) {
        wxLogError("[SoundsDocument] Error loading : The file ends before its definitions do");
        return false;
    }

    std::array<Source, kMaxSources> sources;
    std::int64_t loadedSize = kHeaderSize;
    int cutShort = 0;
    for (int record = 0; record < recordCount; ++record) {
        auto definition = std::make_unique<SoundsDefinition>(mVerbose);
        // Positioned anew each time, because loading a definition stops before the unused bytes
        // that end its record.
        file.Position(RecordOffset(record));
        definition->LoadObject(file);
        if (!definition->IsGood()) {
            wxLogError("[SoundsDocument] Error loading sound definition. Skipping...");
            return false;
        }
        loadedSize += definition->GetSizeInFile();
        // Checked after each definition, so that loading stops soon after the limit is passed and
        // not when all copies have been made.
        if (loadedSize > MaxLoadedSize(file.Size())) {
            wxLogError("[SoundsDocument] Error loading : Too many sounds share the same samples");
            return false;
        }
        cutShort += CountCutShort(*definition);
        // With 100 classes, record 130 goes to source 1 and becomes its class 30. A sound count of
        // zero never gets here, as there are then no records.
        sources[record / soundCount].push_back(std::move(definition));
    }

    if (cutShort > 0)
        wxLogWarning("[SoundsDocument] The file ends before the samples of %d of its sounds do. "
                     "What is there has been kept.",
                     cutShort);
    // The previous definitions are destroyed here, and pointers to them with them.
    mSoundDefinitions = std::move(sources);
    return true;
}

std::ostream& SoundsDocument::SaveObject(std::ostream& stream)
{
    // Must come first: the offsets written below are 32 bits wide, and this keeps their sums from
    // wrapping. The failed stream state tells the caller that nothing was written.
    if (GetSizeInFile() > kMaxFileSize) {
        wxLogError("[SoundsDocument] The sounds take more than the 2 GB that a file can hold");
        stream.setstate(std::ios::failbit);
        return stream;
    }

    const auto definitions = DefinitionsInTableOrder();
    BigEndianBuffer table(RecordOffset(mSourceCount * mSoundCount));
    SaveHeader(table);
    // Samples begin right behind the table. With two sources of one class that is 260 + 2 * 64 =
    // 388; if the first definition has 390 bytes of samples, the second one's start at 778.
    std::uint32_t dataOffset = table.Size();
    for (const SoundsDefinition* definition : definitions)
        definition->SaveObject(table, dataOffset);

    // Laying the whole file out in memory first would take many times as long as writing it.
    BatchingStream file(stream);
    WriteBuffer(file, table);
    for (const SoundsDefinition* definition : definitions)
        definition->SavePermutations(file);
    file.flush();
    return stream;
}

// Writes the counts in the forms that LoadFile tells apart. The buffer must be at its start, since
// the padding that brings the first record to offset 260 is measured from the cursor.
void SoundsDocument::SaveHeader(BigEndianBuffer& file) const
{
    file.WriteLong(mVersion);
    file.WriteULong(mTag);
    if (mSingleSource) {
        file.WriteShort(mSoundCount);
        file.WriteShort(0);
    } else if (mSoundCount > 0) {
        file.WriteShort(mSourceCount);
        file.WriteShort(mSoundCount);
    } else {
        // (2, 0) would read as two classes in the single-source form. (0, 1) reads as two empty
        // sources, and (0, 0) as one.
        file.WriteShort(0);
        file.WriteShort(mSourceCount == kMaxSources ? 1 : 0);
    }
    file.WriteZeroes(kHeaderSize - file.Position());
}

std::int64_t SoundsDocument::GetSizeInFile() const
{
    std::int64_t size = kHeaderSize;
    for (const SoundsDefinition* definition : DefinitionsInTableOrder())
        size += definition->GetSizeInFile();
    return size;
}

// The order is the one LoadTable expects. The pointers own nothing and last only as long as the
// definitions do.
std::vector<const SoundsDefinition*> SoundsDocument::DefinitionsInTableOrder() const
{
    std::vector<const SoundsDefinition*> definitions;
    for (const Source& source : mSoundDefinitions) {
        for (const auto& definition : source)
            definitions.push_back(definition.get());
    }
    return definitions;
}

SoundsDefinition* SoundsDocument::GetSoundDefinition(std::uint16_t source,
                                                     std::uint16_t index) const
{
    // The source is checked against the file's own count, since the second list is empty when
    // there is only one source.
    if (source >= mSourceCount || index >= mSoundCount)
        return nullptr;
    return mSoundDefinitions[source][index].get();
}

SoundsDefinition* SoundsDocument::Get8BitSoundDefinition(std::uint16_t index) const
{
    return GetSoundDefinition(kEightBitSource, index);
}

SoundsDefinition* SoundsDocument::Get16BitSoundDefinition(std::uint16_t index) const
{
    return GetSoundDefinition(kSixteenBitSource, index);
}

// Lists of different lengths are unequal, so a file with one source agrees only when it has no
// classes. Permutations are not compared.
bool SoundsDocument::SourcesAgree() const
{
    return std::ranges::equal(
        mSoundDefinitions[kEightBitSource], mSoundDefinitions[kSixteenBitSource],
        [](const auto& first, const auto& second) { return first->HaveSameAttributesAs(*second); });
}

bool SoundsDocument::AddSoundDefinition()
{
    // The header stores the count as a signed 16-bit number, so 32767 is the most it can hold.
    if (mSoundCount == kMaxSoundCount) {
        wxLogError("[SoundsDocument] A file cannot hold more than %d sound classes",
                   kMaxSoundCount);
        return false;
    }
    // Each source in use gets an entry, which keeps the lists as long as the sound count. The list
    // may move its pointers as it grows, but the definitions stay where they are.
    for (Source& source : std::span(mSoundDefinitions).first(mSourceCount))
        source.push_back(std::make_unique<SoundsDefinition>());
    ++mSoundCount;
    Modify(true);
    return true;
}

// Removes the class from each source in use, and later classes move down by one index. An index
// past the end is ignored and does not mark the document as modified.
void SoundsDocument::DeleteSoundDefinition(unsigned index)
{
    if (std::cmp_greater_equal(index, mSoundCount))
        return;
    for (Source& source : std::span(mSoundDefinitions).first(mSourceCount))
        source.erase(source.begin() + index);
    --mSoundCount;
    Modify(true);
}
