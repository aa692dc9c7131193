#pragma once

#include "common/BigEndianBuffer.h"
#include "common/BinaryDocument.h"
#include "sounds/model/SoundsDefinition.h"
#include "sounds/model/SoundsElement.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// A sounds file: one definition per sound class in each source. Some files have only the 8-bit
// source. A definition stays at its address until it is deleted.
class SoundsDocument : public BinaryDocument, public SoundsElement {
    wxDECLARE_DYNAMIC_CLASS(SoundsDocument);

public:
    static constexpr std::uint16_t kEightBitSource = 0;
    static constexpr std::uint16_t kSixteenBitSource = 1;
    static constexpr std::int16_t kMaxSources = 2;

    SoundsDocument() : SoundsElement(true) {}

    bool DoOpenDocument(const wxString& path) override;
    // A load that fails logs why, and changes nothing but the good flag.
    std::istream& LoadObject(std::istream& stream) override;
    std::ostream& SaveObject(std::ostream& stream) override;
    std::int64_t GetSizeInFile() const;

    int GetSoundCount() const { return mSoundCount; }
    // These yield null if the source does not have that class.
    SoundsDefinition* GetSoundDefinition(std::uint16_t source, std::uint16_t index) const;
    SoundsDefinition* Get8BitSoundDefinition(std::uint16_t index) const;
    SoundsDefinition* Get16BitSoundDefinition(std::uint16_t index) const;
    // Whether every class is in both sources, with the same settings.
    bool SourcesAgree() const;

    // False, with the reason logged, if the file could not count another class.
    bool AddSoundDefinition();
    void DeleteSoundDefinition(unsigned index);

private:
    using Source = std::vector<std::unique_ptr<SoundsDefinition>>;

    bool LoadFile(BigEndianBuffer& file);
    bool LoadTable(BigEndianBuffer& file, int sourceCount, int soundCount);
    void SaveHeader(BigEndianBuffer& file) const;
    std::vector<const SoundsDefinition*> DefinitionsInTableOrder() const;

    std::int32_t mVersion = 0;
    std::uint32_t mTag = FourCharCode("snd2");
    std::int16_t mSourceCount = kMaxSources;
    std::int16_t mSoundCount = 0;
    std::array<Source, kMaxSources> mSoundDefinitions;
    // The header form that has only a class count, where the source count would be.
    bool mSingleSource = false;
};
