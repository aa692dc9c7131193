#pragma once

#include "sounds/model/SoundsElement.h"

#include <wx/string.h>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

class BigEndianBuffer;

// One permutation of a sound class: its samples, always whole frames, and how they are to be
// played.
class AppleSoundHeader : public SoundsElement {
public:
    // The default is mono unsigned 8-bit. 16-bit samples are signed and big-endian.
    struct Format {
        bool sixteenBit = false;
        bool stereo = false;
        bool signedEightBit = false;

        int Channels() const { return stereo ? 2 : 1; }
        int BytesPerFrame() const { return (sixteenBit ? 2 : 1) * Channels(); }
    };

    using SoundsElement::SoundsElement;

    // The header must lie inside the buffer. Of samples that run past its end, the whole frames are
    // kept and IsCutShort turns true.
    BigEndianBuffer& LoadObject(BigEndianBuffer& buffer);
    bool IsCutShort() const { return mCutShort; }

    std::ostream& SaveObject(std::ostream& stream) const;
    // The bytes that SaveObject writes.
    std::uint32_t Size() const;
    const std::uint8_t* Data() const { return mData.data(); }

    // Replaces the sound by one without a loop, whose base frequency is middle C.
    void SetSound(Format format, std::uint16_t hertz, std::vector<std::uint8_t> samples);

    // Imports any mono or stereo file that libsndfile reads. A failure is logged, and changes
    // nothing.
    bool LoadFromFile(const wxString& path);
    // A failure is logged, and leaves a file that was there as it was.
    bool SaveToWaveOrAiff(const wxString& path, bool aiff) const;
    // Returns when the sound has ended, or has logged why it cannot be heard.
    void PlaySound() const;

    bool operator==(const AppleSoundHeader& other) const;

private:
    // The byte that tells the three kinds of header apart.
    enum class Encode : std::uint8_t { Standard = 0x00, Compressed = 0xFE, Extended = 0xFF };

    static std::uint32_t HeaderSize(Encode encode);
    static std::optional<Format> ReadFormat(BigEndianBuffer& buffer, Encode encode, bool stereo);
    void WriteFormat(BigEndianBuffer& buffer, Encode encode) const;
    bool ReadSamples(BigEndianBuffer& buffer, std::int32_t frames);

    Encode EncodeForSaving() const;
    Format GetFormat() const { return {mSixteenBit, mStereo, mSignedEightBit}; }
    void SetFormat(Format format);
    std::int32_t FrameCount() const;

    bool mSixteenBit = false;
    bool mStereo = false;
    bool mSignedEightBit = false;
    std::int32_t mBytesPerFrame = 1;
    std::uint32_t mSampleRate = 0; // hertz, in 16.16 fixed point
    std::int32_t mLoopStart = 0;
    std::int32_t mLoopEnd = 0;
    std::uint8_t mBaseFrequency = 0;
    std::vector<std::uint8_t> mData;
    bool mCutShort = false;
};
