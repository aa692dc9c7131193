#pragma once

#include "common/BigEndianBuffer.h"
#include "shapes/model/DecodeBudget.h"
#include "shapes/model/ShapesElement.h"

#include <wx/string.h>

#include <vector>

// The number of views that a views code stands for. An unknown code is logged and taken literally.
int ActualNumberOfViews(int code);

// A named animation: for each view (direction), a row of frame indexes, -1 meaning none.
class ShapesSequence : public ShapesElement {
public:
    using Number = std::int16_t ShapesSequence::*;
    // Each view's row at its longest so far, from which cells that were cut off can come back.
    using RowMemory = std::vector<std::vector<std::int16_t>>;

    explicit ShapesSequence(bool verbose = false) : ShapesElement(verbose) {}

    bool operator==(const ShapesSequence& other) const;

    const wxString& Name() const { return mName; }
    // Keeps as much as the record holds.
    void SetName(const wxString& name);

    // Stores the low 16 bits in one of the public numbers, unless the file would then not load.
    bool SetNumber(Number number, std::int32_t value);

    int NumberOfViews() const { return mNumberOfViews; }
    // Drops the last views, or adds empty ones.
    void SetNumberOfViews(std::int16_t code, RowMemory& memory);
    int FramesPerView() const { return mFramesPerView; }
    // Cuts or lengthens every row; false, with nothing changed, for a number that cannot be saved.
    bool SetFramesPerView(std::int32_t count, RowMemory& memory);

    // Row after row. Callers may change the entries, but not their number.
    std::vector<std::int16_t>& FrameIndexes() { return mFrameIndexes; }

    // The bytes that follow the record's fixed part.
    std::int64_t SizeInFile() const { return 2 * std::ssize(mFrameIndexes) + 2; }
    std::int64_t RecordSize() const { return kFixedSize + SizeInFile(); }
    std::int64_t DecodedSize() const { return kDecodedFixedSize + 2 * std::ssize(mFrameIndexes); }
    BigEndianBuffer& LoadObject(BigEndianBuffer& buffer, std::int64_t offset, DecodeBudget& budget);
    BigEndianBuffer& SaveObject(BigEndianBuffer& buffer) const;
    std::int64_t SizeInPatch() const { return 12 + RecordSize(); }
    void SavePatch(BigEndianBuffer& buffer, int index) const;

    std::int16_t mTicksPerFrame = 1;
    std::int16_t mKeyFrame = 0;
    std::int16_t mTransferMode = 0;
    std::int16_t mTransferModePeriod = 1;
    std::int16_t mFirstFrameSound = -1;
    std::int16_t mKeyFrameSound = -1;
    std::int16_t mLastFrameSound = -1;
    std::int16_t mScaleFactor = 0;
    std::int16_t mLoopFrame = 0;

private:
    static constexpr std::uint32_t kFixedSize = 88;
    static constexpr std::int64_t kDecodedFixedSize =
        600;                          // with its name, and its node in the tree
    static const Number kNumbers[11]; // in the record's order

    bool LoadFields(BigEndianBuffer& buffer, std::int64_t offset);
    bool CheckNumbers() const;
    bool LoadFrameIndexes(BigEndianBuffer& buffer, DecodeBudget& budget);

    std::int16_t mType = 0;
    std::uint16_t mFlags = 0;
    wxString mName = "new sequence";
    std::int16_t mNumberOfViews = 10; // a code: see ActualNumberOfViews
    std::int16_t mFramesPerView = 0;
    std::vector<std::int16_t> mFrameIndexes;
};
