/*
 * Reads and writes a sound header followed by its samples, in three layouts told apart by the
 * encode byte. LoadObject checks that the header fits, reads the common fields, lets ReadFormat
 * interpret the rest, and takes the samples last, because their size depends on the format.
 * SaveObject writes the same fields in the same order, but picks the layout from the format held
 * in memory, not from the one that was loaded. A change to one direction has to be matched in the
 * other.
 */
#include "sounds/model/AppleSoundHeader.h"

#include "common/BigEndianBuffer.h"
#include "common/Files.h"

#include <wx/log.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The common fields add up to this: five of 4 bytes, then the encode byte at offset 20 and the
// base frequency.
constexpr std::uint32_t kStandardHeaderSize = 22;
// Both long layouts end here: 22 common bytes, 4 for the frame count and a gap of 14 make 40, and
// the 24 that follow are 8 + 2 + 14 when extended, or 4 + 12 + 2 + 4 + 2 when compressed.
constexpr std::uint32_t kLongHeaderSize = 64;
constexpr std::uint32_t kEncodeOffset = 20;
constexpr std::uint8_t kMiddleC = 60;

// The one "compression" that is understood: none, with signed samples.
constexpr std::string_view kSignedFormat = "twos";
constexpr std::int16_t kFixedCompression = -1;

// The reserved bytes between the fields that follow the frame count.
constexpr std::size_t kGapAfterFrameCount = 14;
constexpr std::size_t kCompressedGapAfterFormat = 12;
constexpr std::size_t kCompressedGapAfterId = 4;
constexpr std::size_t kExtendedGapBeforeBits = 8;
constexpr std::size_t kExtendedGapAfterBits = 14;

bool HoldsHeader(const BigEndianBuffer& buffer, std::uint32_t size)
{
    if (buffer.Remaining() >= size)
        return true;
    wxLogError("[AppleSoundHeader] The file ends inside a sound header.");
    return false;
}

} // namespace

BigEndianBuffer& AppleSoundHeader::LoadObject(BigEndianBuffer& buffer)
{
    // Stays false on every early return, and turns true only once the samples have been read.
    mGoodData = false;
    if (!HoldsHeader(buffer, kStandardHeaderSize))
        return buffer;
    // Looks ahead without moving the read position, since this byte decides how long the header
    // is. The first size check makes the look possible, and the second covers the fields of a long
    // header.
    const Encode encode{buffer.Data()[buffer.Position() + kEncodeOffset]};
    if (encode != Encode::Standard && encode != Encode::Compressed && encode != Encode::Extended) {
        wxLogError("[AppleSoundHeader] Unknown header type %.2x.", static_cast<unsigned>(encode));
        return buffer;
    }
    if (!HoldsHeader(buffer, HeaderSize(encode)))
        return buffer;

    buffer.ReadULong(); // the sample pointer
    // A standard header has its frame count here. The other two have the number of channels, and
    // their frame count comes after the base frequency.
    const std::int32_t lengthOrChannels = buffer.ReadLong();
    mSampleRate = buffer.ReadULong();
    mLoopStart = buffer.ReadLong();
    mLoopEnd = buffer.ReadLong();
    buffer.ReadUChar(); // the encode byte
    mBaseFrequency = buffer.ReadUChar();
    const std::int32_t frames = encode == Encode::Standard ? lengthOrChannels : buffer.ReadLong();

    if (const auto format = ReadFormat(buffer, encode, lengthOrChannels == 2)) {
        SetFormat(*format);
        mGoodData = ReadSamples(buffer, frames);
    }
    return buffer;
}

std::optional<AppleSoundHeader::Format> AppleSoundHeader::ReadFormat(BigEndianBuffer& buffer,
                                                                     Encode encode, bool stereo)
{
    // A standard header has no format fields, so it is mono unsigned 8-bit and nothing more is
    // read.
    if (encode == Encode::Standard)
        return Format{};

    buffer.Skip(kGapAfterFrameCount);
    if (encode == Encode::Extended) {
        buffer.Skip(kExtendedGapBeforeBits);
        const bool sixteenBit = buffer.ReadShort() == 16;
        buffer.Skip(kExtendedGapAfterBits);
        return Format{.sixteenBit = sixteenBit, .stereo = stereo};
    }

    const auto code = buffer.ReadSpan(kSignedFormat.size());
    buffer.Skip(kCompressedGapAfterFormat);
    // ReadShort stands first so that the field is consumed whatever the format code says.
    if (buffer.ReadShort() != kFixedCompression || !std::ranges::equal(code, kSignedFormat)) {
        wxLogError("[AppleSoundHeader] Unsupported compression format '%.4s.'",
                   wxString::From8BitData(reinterpret_cast<const char*>(code.data()), code.size()));
        return std::nullopt;
    }
    buffer.Skip(kCompressedGapAfterId);
    // The signed flag is set for 16-bit samples too, but EncodeForSaving looks at the sample size
    // first, so such a sound is saved with an extended header.
    return Format{.sixteenBit = buffer.ReadShort() == 16, .stereo = stereo, .signedEightBit = true};
}

bool AppleSoundHeader::ReadSamples(BigEndianBuffer& buffer, std::int32_t frames)
{
    if (frames < 0) {
        wxLogError("[AppleSoundHeader] Negative sound length %d.", frames);
        return false;
    }
    // Needs mBytesPerFrame, so SetFormat has to come first. Rounding down drops a partial frame:
    // with 10 bytes left and 4 to a frame, 2 frames fit, and a header that claims 3 yields 8 bytes
    // and sets mCutShort.
    const std::int64_t framesLeft = buffer.Remaining() / mBytesPerFrame;
    mCutShort = frames > framesLeft;
    // The product is formed in 64 bits, where a 32-bit frame count times at most 4 bytes cannot
    // overflow.
    const auto samples =
        buffer.ReadSpan(std::min<std::int64_t>(frames, framesLeft) * mBytesPerFrame);
    mData.assign(samples.begin(), samples.end());
    return true;
}

std::ostream& AppleSoundHeader::SaveObject(std::ostream& stream) const
{
    const Encode encode = EncodeForSaving();
    BigEndianBuffer buffer(HeaderSize(encode));
    buffer.WriteULong(0); // the sample pointer
    // The same double use of this field as in LoadObject: frames in a standard header, channels in
    // the others.
    buffer.WriteLong(encode == Encode::Standard ? FrameCount() : GetFormat().Channels());
    buffer.WriteULong(mSampleRate);
    buffer.WriteLong(mLoopStart);
    buffer.WriteLong(mLoopEnd);
    buffer.WriteUChar(static_cast<std::uint8_t>(encode));
    buffer.WriteUChar(mBaseFrequency);
    if (encode != Encode::Standard) {
        buffer.WriteLong(FrameCount());
        WriteFormat(buffer, encode);
    }
    WriteBuffer(stream, buffer);
    return stream.write(reinterpret_cast<const char*>(mData.data()), std::ssize(mData));
}

void AppleSoundHeader::WriteFormat(BigEndianBuffer& buffer, Encode encode) const
{
    const std::int16_t bits = mSixteenBit ? 16 : 8;
    buffer.WriteZeroes(kGapAfterFrameCount);
    if (encode == Encode::Extended) {
        buffer.WriteZeroes(kExtendedGapBeforeBits);
        buffer.WriteShort(bits);
        buffer.WriteZeroes(kExtendedGapAfterBits);
    } else {
        buffer.WriteULong(FourCharCode(kSignedFormat));
        buffer.WriteZeroes(kCompressedGapAfterFormat);
        buffer.WriteShort(kFixedCompression);
        buffer.WriteZeroes(kCompressedGapAfterId);
        buffer.WriteShort(bits);
    }
}

std::uint32_t AppleSoundHeader::Size() const
{
    // Asks EncodeForSaving just as SaveObject does, so the size and the bytes written agree on the
    // layout.
    return HeaderSize(EncodeForSaving()) + static_cast<std::uint32_t>(mData.size());
}

void AppleSoundHeader::SetSound(Format format, std::uint16_t hertz,
                                std::vector<std::uint8_t> samples)
{
    SetFormat(format);
    // Puts whole hertz into the upper half of the 16.16 number: 22050 becomes 22050 * 65536 =
    // 1445068800. The unsigned type matters, as 44100 shifted this far exceeds a signed 32-bit
    // integer.
    mSampleRate = std::uint32_t{hertz} << 16;
    mLoopStart = 0;
    mLoopEnd = 0;
    mBaseFrequency = kMiddleC;
    mData = std::move(samples);
    mCutShort = false;
}

bool AppleSoundHeader::operator==(const AppleSoundHeader& other) const
{
    // Compares only what describes the sound itself; mCutShort tells how loading went and is left
    // out, and mBytesPerFrame follows from the format.
    return mSixteenBit == other.mSixteenBit && mStereo == other.mStereo &&
           mSignedEightBit == other.mSignedEightBit && mSampleRate == other.mSampleRate &&
           mLoopStart == other.mLoopStart && mLoopEnd == other.mLoopEnd &&
           mBaseFrequency == other.mBaseFrequency && mData == other.mData;
}

std::uint32_t AppleSoundHeader::HeaderSize(Encode encode)
{
    return encode == Encode::Standard ? kStandardHeaderSize : kLongHeaderSize;
}

// Chooses the plainest layout that can express the format. Only mono unsigned 8-bit fits a
// standard header, which has no field for channels or sample size; signed 8-bit needs the
// compressed one, and the rest go into the extended one.
AppleSoundHeader::Encode AppleSoundHeader::EncodeForSaving() const
{
    if (mSixteenBit)
        return Encode::Extended;
    if (mSignedEightBit)
        return Encode::Compressed;
    return mStereo ? Encode::Extended : Encode::Standard;
}

void AppleSoundHeader::SetFormat(Format format)
{
    mSixteenBit = format.sixteenBit;
    mStereo = format.stereo;
    mSignedEightBit = format.signedEightBit;
    // Kept in step with the three flags here, and at least 1, so that ReadSamples and FrameCount
    // can divide by it.
    mBytesPerFrame = format.BytesPerFrame();
}

std::int32_t AppleSoundHeader::FrameCount() const
{
    return static_cast<std::int32_t>(mData.size() / mBytesPerFrame);
}
