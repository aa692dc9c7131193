#pragma once

#include "sounds/model/AppleSoundHeader.h"
#include "sounds/model/SoundsElement.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// One sound class in one source: its settings and its permutations. A pointer to a permutation
// lasts until the next one is added or deleted.
class SoundsDefinition : public SoundsElement {
public:
    static constexpr std::uint32_t kRecordSize = 64;
    static constexpr unsigned kMaxPermutations = 5;
    static constexpr int kChanceCount = 10;

    using SoundsElement::SoundsElement;

    // The buffer is the whole file, positioned at a record that lies inside it.
    BigEndianBuffer& LoadObject(BigEndianBuffer& buffer);
    // Writes the record for permutations that will lie at `offset`, and moves that past them.
    BigEndianBuffer& SaveObject(BigEndianBuffer& buffer, std::uint32_t& offset) const;
    void SavePermutations(std::ostream& stream) const;
    std::int64_t GetSizeInFile() const;

    // From 0 for 100% to 9 for 10%; -1 if the stored code is none of the ten.
    int GetChance() const;
    void SetChance(int index);

    // The nearest pitch that the file can hold, unless the number is outside their range.
    static std::optional<double> NearestPitch(double pitch);

    unsigned GetPermutationCount() const { return static_cast<unsigned>(mPermutations.size()); }
    // Null if there is no such permutation.
    const AppleSoundHeader* GetPermutation(unsigned index) const;
    // Null if the definition is full.
    const AppleSoundHeader* AddPermutation(AppleSoundHeader permutation);
    // Imports a sound file; null if the definition is full or the import has logged a failure.
    const AppleSoundHeader* NewPermutation(const wxString& path);
    void DeletePermutation(unsigned index);

    bool HaveSameAttributesAs(const SoundsDefinition& other) const;
    bool HaveSameSoundsAs(const SoundsDefinition& other) const;
    bool operator==(const SoundsDefinition& other) const;

    std::int16_t mClassId = -1;
    std::int16_t mBehavior = 0; // 0 soft, 1 medium, 2 loud
    std::uint16_t mSoundFlags = 0;
    // Unsigned 16.16 fixed point in the file, every bit of which a double holds.
    double mLowPitch = 0;
    double mHighPitch = 0;

private:
    bool LoadPermutations(BigEndianBuffer& buffer, std::int64_t groupOffset,
                          std::span<const std::int32_t> offsets);

    std::uint16_t mChance = 0;
    std::uint16_t mPreservedShort = 0;
    std::uint32_t mPreservedLong = 0;
    std::vector<AppleSoundHeader> mPermutations;
};
