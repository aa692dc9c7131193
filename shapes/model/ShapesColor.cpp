/*
 * Converts one colour between its fields, 8-bit RGB and its 8-byte record. Loading does not test
 * whether the bytes are there; the colour table does that for all its records beforehand.
 */
#include "shapes/model/ShapesColor.h"

namespace {

constexpr std::uint8_t kLuminescentFlag = 0x80;

} // namespace

ShapesColor::ShapesColor(unsigned red, unsigned green, unsigned blue, unsigned value,
                         bool luminescent, bool verbose)
    : ShapesElement(verbose), mLuminescent(luminescent), mValue(value), mRed(red), mGreen(green),
      mBlue(blue)
{
}

bool ShapesColor::operator==(const ShapesColor& other) const
{
    return mLuminescent == other.mLuminescent && mValue == other.mValue && mRed == other.mRed &&
           mGreen == other.mGreen && mBlue == other.mBlue;
}

// Clears the low bytes: 0xAB is stored as 0xAB00, from which GetRgb() gives 0xAB again.
void ShapesColor::SetRgb(const Rgb& rgb)
{
    mRed = rgb[0] << 8;
    mGreen = rgb[1] << 8;
    mBlue = rgb[2] << 8;
}

BigEndianBuffer& ShapesColor::LoadObject(BigEndianBuffer& buffer)
{
    // Only the top bit counts, so a first byte of 0x81 is saved again as 0x80.
    mLuminescent = buffer.ReadUChar() & kLuminescentFlag;
    mValue = buffer.ReadUChar();
    mRed = buffer.ReadUShort();
    mGreen = buffer.ReadUShort();
    mBlue = buffer.ReadUShort();
    mGoodData = true;
    return buffer;
}

BigEndianBuffer& ShapesColor::SaveObject(BigEndianBuffer& buffer) const
{
    buffer.WriteUChar(mLuminescent ? kLuminescentFlag : 0);
    buffer.WriteUChar(mValue);
    buffer.WriteUShort(mRed);
    buffer.WriteUShort(mGreen);
    buffer.WriteUShort(mBlue);
    return buffer;
}
