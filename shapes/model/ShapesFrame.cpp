/*
 * Converts a frame to and from its 36-byte record, compares frames and derives the scaled
 * rectangle. Two arrays of member pointers fix the order of the 16-bit fields, and loading, saving
 * and comparing all walk them. Loading and saving treat the rectangle as plain numbers, so after a
 * change of point or scale it stays as it was until ComputeScaledRectangle is called.
 */
#include "shapes/model/ShapesFrame.h"

#include "common/Numbers.h"
#include "shapes/model/PatchTags.h"
#include "shapes/model/ShapesBitmap.h"

#include <wx/log.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Only these three bits survive a load and save: 0xC001 is read as both mirrors and written as
// 0xC000.
constexpr std::uint16_t kXMirrorFlag = 0x8000;
constexpr std::uint16_t kYMirrorFlag = 0x4000;
constexpr std::uint16_t kKeypointObscuredFlag = 0x2000;
// Two bytes of flags, four of lightness and eleven 16-bit numbers make 28; these complete the 36.
constexpr std::uint32_t kPaddingSize = 8;

// The record's 16-bit numbers, in its order.
constexpr std::array kPlacementFields{&ShapesFrame::mBitmapIndex, &ShapesFrame::mOriginX,
                                      &ShapesFrame::mOriginY, &ShapesFrame::mKeypointX,
                                      &ShapesFrame::mKeypointY};
constexpr std::array kRectangleFields{&ShapesFrame::mScaledLeft,    &ShapesFrame::mScaledRight,
                                      &ShapesFrame::mScaledTop,     &ShapesFrame::mScaledBottom,
                                      &ShapesFrame::mScaledOriginX, &ShapesFrame::mScaledOriginY};

bool AgreeIn(const auto& fields, const ShapesFrame& one, const ShapesFrame& other)
{
    return std::all_of(fields.begin(), fields.end(),
                       [&](auto field) { return one.*field == other.*field; });
}

} // namespace

bool ShapesFrame::operator==(const ShapesFrame& other) const
{
    // The scale factor counts although the record lacks it, so a frame fresh from LoadObject may
    // differ from the one saved until its factor is derived.
    return mXMirror == other.mXMirror && mYMirror == other.mYMirror &&
           mKeypointObscured == other.mKeypointObscured &&
           mMinimumLightness == other.mMinimumLightness && mScaleFactor == other.mScaleFactor &&
           AgreeIn(kPlacementFields, *this, other);
}

bool ShapesFrame::HasSameRectangle(const ShapesFrame& other) const
{
    return AgreeIn(kRectangleFields, *this, other);
}

int ShapesFrame::LightnessPercent() const
{
    // Fixed-point values can fall just short of a whole percentage, which truncation would lower
    // by one.
    return static_cast<int>(std::lround(mMinimumLightness * 100));
}

void ShapesFrame::SetLightnessPercent(int percent)
{
    // Rounded as the file will round it, so that the frame equals itself once saved and reopened.
    mMinimumLightness = FixedToReal(RealToFixed(percent / 100.0).value_or(0));
}

void ShapesFrame::ComputeScaledRectangle(const ShapesBitmap& bitmap)
{
    // Multiplied in 64 bits, then cut to the low 16 that the field holds: 40000 becomes -25536.
    const auto scaled = [this](std::int64_t pixels) {
        return static_cast<std::int16_t>(mScaleFactor * pixels);
    };
    // Distances are taken from the origin, and y is flipped to grow upwards. With scale 2, origin
    // (10, 30) and a 40 by 32 bitmap, left is -20, right 60, top 60 and bottom -4.
    mScaledLeft = scaled(-mOriginX);
    mScaledRight = scaled(bitmap.Width() - mOriginX);
    mScaledTop = scaled(mOriginY);
    mScaledBottom = scaled(mOriginY - bitmap.Height());
    mScaledOriginX = scaled(mKeypointX - mOriginX);
    mScaledOriginY = scaled(mOriginY - mKeypointY);
}

BigEndianBuffer& ShapesFrame::LoadObject(BigEndianBuffer& buffer, std::int64_t offset,
                                         DecodeBudget& budget)
{
    // This one test covers the 28 bytes read below.
    if (!buffer.Holds(offset, RecordSize() - kPaddingSize)) {
        wxLogError("[ShapesFrame] Frame runs past the end of the data");
        return buffer;
    }
    buffer.Position(offset);
    const std::uint16_t flags = buffer.ReadUShort();
    mXMirror = flags & kXMirrorFlag;
    mYMirror = flags & kYMirrorFlag;
    mKeypointObscured = flags & kKeypointObscuredFlag;
    mMinimumLightness = FixedToReal(buffer.ReadLong());
    for (const auto field : kPlacementFields)
        this->*field = buffer.ReadShort();
    for (const auto field : kRectangleFields)
        this->*field = buffer.ReadShort();
    mGoodData = budget.Spend(DecodedSize());
    return buffer;
}

BigEndianBuffer& ShapesFrame::SaveObject(BigEndianBuffer& buffer) const
{
    buffer.WriteUShort((mXMirror ? kXMirrorFlag : 0) | (mYMirror ? kYMirrorFlag : 0) |
                       (mKeypointObscured ? kKeypointObscuredFlag : 0));
    buffer.WriteFixed(mMinimumLightness);
    for (const auto field : kPlacementFields)
        buffer.WriteShort(this->*field);
    for (const auto field : kRectangleFields)
        buffer.WriteShort(this->*field);
    // Written even though loading can do without it, since RecordSize counts it.
    buffer.WriteZeroes(kPaddingSize);
    return buffer;
}

void ShapesFrame::SavePatch(BigEndianBuffer& buffer, int index) const
{
    // Tag and index are the 8 bytes that SizeInPatch adds. No length follows, as the record's size
    // is fixed.
    buffer.WriteULong(kFrameTag);
    buffer.WriteLong(index);
    SaveObject(buffer);
}
