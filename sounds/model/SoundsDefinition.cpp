/*
 * Converts one sound class between its 64-byte big-endian record and memory. Loading reads the
 * fixed fields, then follows the record's offsets to the sample data elsewhere in the same buffer.
 * Saving is split in two: SaveObject writes the record with offsets worked out from the
 * permutations' sizes, and SavePermutations later writes the data itself. The two must go through
 * the definitions in the same order, or the offsets point at the wrong samples. Pitches and chance
 * are kept in memory only in forms that the record can express.
 */
#include "sounds/model/SoundsDefinition.h"

#include "common/BigEndianBuffer.h"

#include <wx/log.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr std::int16_t kMaxBehavior = 3;
constexpr std::size_t kUnusedRecordBytes = 8;
constexpr double kPitchUnits = 65536;

// Spreads the ten choices over 0 to 32768, rounding down: index 1 gives 3276, index 5 gives 16384
// and index 9 gives 29491, the highest code that LoadObject accepts.
constexpr std::uint16_t ChanceCode(int index)
{
    return index * 32768 / SoundsDefinition::kChanceCount;
}

constexpr std::uint16_t kMaxChanceCode = ChanceCode(SoundsDefinition::kChanceCount - 1);

// Inverse of the division in LoadObject: 1.5 becomes 98304. The pitch must already be in the range
// that NearestPitch accepts, since the cast does not check it.
std::uint32_t PitchBits(double pitch)
{
    return static_cast<std::uint32_t>(std::llround(pitch * kPitchUnits));
}

} // namespace

BigEndianBuffer& SoundsDefinition::LoadObject(BigEndianBuffer& buffer)
{
    // Cleared first, so that each early return below leaves the definition marked as bad.
    mGoodData = false;
    mPermutations.clear();

    mClassId = buffer.ReadShort();
    mBehavior = buffer.ReadShort();
    mSoundFlags = buffer.ReadUShort();
    mChance = buffer.ReadUShort();
    if (mBehavior > kMaxBehavior || mChance > kMaxChanceCode) {
        wxLogError("[SoundsDefinition] incorrect Behavior/Chance (%d/%d)", mBehavior, mChance);
        return buffer;
    }
    mLowPitch = buffer.ReadULong() / kPitchUnits;
    mHighPitch = buffer.ReadULong() / kPitchUnits;

    const std::int16_t count = buffer.ReadShort();
    // This has to come before the offsets are used: the span taken from them below may not be
    // longer than the array of five.
    if (count < 0 || std::cmp_greater(count, kMaxPermutations)) {
        wxLogError("[SoundsDefinition] incorrect permutation count : %d", count);
        return buffer;
    }
    mPreservedShort = buffer.ReadUShort();
    const std::int32_t groupOffset = buffer.ReadLong();
    buffer.ReadULong(); // the first permutation's length
    const std::uint32_t totalLength = buffer.ReadULong();
    std::array<std::int32_t, kMaxPermutations> offsets{};
    // The record has room for five offsets whatever the count is, so all are read to bring the
    // cursor to the field after them.
    for (std::int32_t& offset : offsets)
        offset = buffer.ReadLong();
    mPreservedLong = buffer.ReadULong();

    // A negative group offset means no permutations, whatever the count says.
    if (groupOffset < 0 || count == 0)
        mGoodData = true;
    else if (buffer.Holds(groupOffset, totalLength))
        mGoodData = LoadPermutations(buffer, groupOffset, std::span(offsets).first(count));
    else
        wxLogError("[SoundsDefinition] incorrect group offset / total length (%d/%d)", groupOffset,
                   static_cast<std::int32_t>(totalLength));
    return buffer;
}

// Loads each permutation from its own offset, counted from the start of the group, and puts the
// cursor back behind the record fields when all succeed. On failure the permutations read so far
// stay in the list, and the caller leaves the good flag unset.
bool SoundsDefinition::LoadPermutations(BigEndianBuffer& buffer, std::int64_t groupOffset,
                                        std::span<const std::int32_t> offsets)
{
    const std::uint32_t position = buffer.Position();
    for (const std::int32_t offset : offsets) {
        // The group offset is 64 bits wide, so adding a 32-bit offset from the file cannot
        // overflow.
        if (!buffer.Holds(groupOffset + offset, 1)) {
            wxLogError("[SoundsDefinition] incorrect permutation offset : %d", offset);
            return false;
        }
        buffer.Position(groupOffset + offset);
        AppleSoundHeader& permutation = mPermutations.emplace_back(mVerbose);
        permutation.LoadObject(buffer);
        if (!permutation.IsGood())
            return false;
    }
    buffer.Position(position);
    return true;
}

BigEndianBuffer& SoundsDefinition::SaveObject(BigEndianBuffer& buffer, std::uint32_t& offset) const
{
    // Offsets are running totals from the start of the group. Sizes of 100, 250 and 40 give
    // offsets 0, 100 and 350 and a total of 390; unused slots stay 0.
    std::array<std::uint32_t, kMaxPermutations> offsets{};
    std::uint32_t totalLength = 0;
    for (std::size_t i = 0; i < mPermutations.size(); ++i) {
        offsets[i] = totalLength;
        totalLength += mPermutations[i].Size();
    }

    buffer.WriteShort(mClassId);
    buffer.WriteShort(mBehavior);
    buffer.WriteUShort(mSoundFlags);
    buffer.WriteUShort(mChance);
    buffer.WriteULong(PitchBits(mLowPitch));
    buffer.WriteULong(PitchBits(mHighPitch));
    buffer.WriteUShort(GetPermutationCount());
    buffer.WriteUShort(mPreservedShort);
    buffer.WriteULong(offset);
    buffer.WriteULong(mPermutations.empty() ? 0 : mPermutations.front().Size());
    buffer.WriteULong(totalLength);
    for (const std::uint32_t permutationOffset : offsets)
        buffer.WriteULong(permutationOffset);
    buffer.WriteULong(mPreservedLong);
    buffer.WriteZeroes(kUnusedRecordBytes);

    // The next definition's group starts where this one ends.
    offset += totalLength;
    return buffer;
}

void SoundsDefinition::SavePermutations(std::ostream& stream) const
{
    for (const AppleSoundHeader& permutation : mPermutations)
        permutation.SaveObject(stream);
}

// Summed in 64 bits, so that a total too large for the file's 32-bit offsets is still seen as too
// large.
std::int64_t SoundsDefinition::GetSizeInFile() const
{
    std::int64_t size = kRecordSize;
    for (const AppleSoundHeader& permutation : mPermutations)
        size += permutation.Size();
    return size;
}

// Looks for an exact match: 16384 gives 5, while 16385 gives -1.
int SoundsDefinition::GetChance() const
{
    for (int index = 0; index < kChanceCount; ++index) {
        if (ChanceCode(index) == mChance)
            return index;
    }
    return -1;
}

void SoundsDefinition::SetChance(int index)
{
    // Any other code would make a file that the loader refuses.
    if (index >= 0 && index < kChanceCount)
        mChance = ChanceCode(index);
}

// Rounds to a multiple of 1/65536, so 0.1 becomes 6554/65536, about 0.100006. The range is checked
// before the conversion to an integer; 65536 is just too large, and NaN fails the first
// comparison.
std::optional<double> SoundsDefinition::NearestPitch(double pitch)
{
    const double units = std::round(pitch * kPitchUnits);
    if (pitch >= 0 && units <= std::numeric_limits<std::uint32_t>::max())
        return PitchBits(pitch) / kPitchUnits;
    return std::nullopt;
}

const AppleSoundHeader* SoundsDefinition::GetPermutation(unsigned index) const
{
    return index < mPermutations.size() ? &mPermutations[index] : nullptr;
}

const AppleSoundHeader* SoundsDefinition::AddPermutation(AppleSoundHeader permutation)
{
    if (mPermutations.size() >= kMaxPermutations)
        return nullptr;
    return &mPermutations.emplace_back(std::move(permutation));
}

const AppleSoundHeader* SoundsDefinition::NewPermutation(const wxString& path)
{
    AppleSoundHeader permutation(mVerbose);
    // Fullness is tested first, so that no file is imported for a definition that has no room for
    // it.
    if (mPermutations.size() >= kMaxPermutations || !permutation.LoadFromFile(path))
        return nullptr;
    return AddPermutation(std::move(permutation));
}

// Later permutations move down by one index. An index past the end is ignored.
void SoundsDefinition::DeletePermutation(unsigned index)
{
    if (index < mPermutations.size())
        mPermutations.erase(mPermutations.begin() + index);
}

// The two preserved fields are left out, so definitions that differ only there count as equal,
// also for operator==. Exact comparison suits the pitches, as loaded ones are whole multiples of
// 1/65536.
bool SoundsDefinition::HaveSameAttributesAs(const SoundsDefinition& other) const
{
    return mClassId == other.mClassId && mBehavior == other.mBehavior &&
           mSoundFlags == other.mSoundFlags && mChance == other.mChance &&
           mLowPitch == other.mLowPitch && mHighPitch == other.mHighPitch;
}

// The number and the order of the permutations count as well as their contents.
bool SoundsDefinition::HaveSameSoundsAs(const SoundsDefinition& other) const
{
    return mPermutations == other.mPermutations;
}

bool SoundsDefinition::operator==(const SoundsDefinition& other) const
{
    return HaveSameAttributesAs(other) && HaveSameSoundsAs(other);
}
