#pragma once

#include "common/BigEndianBuffer.h"
#include "shapes/model/DecodeBudget.h"
#include "shapes/model/ShapesElement.h"

class ShapesBitmap;

// Places one bitmap in the game's world. Any combination of its fields can be saved.
class ShapesFrame : public ShapesElement {
public:
    explicit ShapesFrame(bool verbose = false) : ShapesElement(verbose) {}

    // Leaves the scaled rectangle out.
    bool operator==(const ShapesFrame& other) const;
    bool HasSameRectangle(const ShapesFrame& other) const;

    int LightnessPercent() const;
    void SetLightnessPercent(int percent);

    // Derives the scaled rectangle from the bitmap's size, the two points and the scale factor.
    void ComputeScaledRectangle(const ShapesBitmap& bitmap);

    static constexpr std::int64_t RecordSize() { return 36; }
    static constexpr std::int64_t DecodedSize() { return 0; }
    // Leaves the cursor before the record's padding, which may be missing.
    BigEndianBuffer& LoadObject(BigEndianBuffer& buffer, std::int64_t offset, DecodeBudget& budget);
    BigEndianBuffer& SaveObject(BigEndianBuffer& buffer) const;
    static constexpr std::int64_t SizeInPatch() { return 8 + RecordSize(); }
    void SavePatch(BigEndianBuffer& buffer, int index) const;

    bool mXMirror = false;
    bool mYMirror = false;
    bool mKeypointObscured = false;
    double mMinimumLightness = 0; // 1 is 100 %; a double holds every bit of the file's number
    std::int16_t mBitmapIndex = -1;
    std::int32_t mScaleFactor = 0; // not in the file: loading derives it from the rectangle
    std::int16_t mOriginX = 0;
    std::int16_t mOriginY = 0;
    std::int16_t mKeypointX = 0;
    std::int16_t mKeypointY = 0;
    std::int16_t mScaledLeft = 0;
    std::int16_t mScaledRight = 0;
    std::int16_t mScaledTop = 0;
    std::int16_t mScaledBottom = 0;
    std::int16_t mScaledOriginX = 0;
    std::int16_t mScaledOriginY = 0;
};
