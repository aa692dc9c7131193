/*
 * Loads, checks, edits and saves a sequence, whose record is a fixed part followed by one row of
 * frame indexes per view. The rule to keep is that mFrameIndexes holds the actual number of views
 * times mFramesPerView; LoadFrameIndexes and the two grid setters each restore it. CheckNumbers
 * judges both loaded and edited numbers, so an edit cannot store what a load would refuse. The
 * setters work with row memory that the caller owns.
 */
#include "shapes/model/ShapesSequence.h"

#include "shapes/model/MacRoman.h"
#include "shapes/model/PatchTags.h"

#include <wx/log.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr std::uint32_t kMaxNameLength = 32;
constexpr std::uint32_t kNameFieldSize = 33;
// Type and flags take 4 bytes, the name and its length 34 and the eleven numbers 22; with these 28
// that makes the 88 of kFixedSize.
constexpr std::uint32_t kPaddingSize = 28;
// The most that the 16-bit mFramesPerView can hold.
constexpr std::int32_t kMaxFramesPerView = 32767;
// Within reach only of an unknown views code, which may stand for thousands of views.
constexpr std::int64_t kMaxEditedCells = 1 << 24;

// Logs nothing, so that LoadFrameIndexes can ask whether a code is known before it decides about a
// warning.
std::optional<int> KnownNumberOfViews(int code)
{
    switch (code) {
    case 1:
    case 10:
        return 1;
    case 3:
    case 4:
        return 4;
    case 9:
    case 11:
        return 5;
    case 2:
    case 5:
    case 8:
        return 8;
    default:
        return std::nullopt;
    }
}

bool RefuseTruncated()
{
    wxLogError("[ShapesSequence] Sequence runs past the end of the data");
    return false;
}

} // namespace

int ActualNumberOfViews(int code)
{
    if (const auto views = KnownNumberOfViews(code))
        return *views;
    wxLogError("[ShapesSequence] Unknown sequence type %d, don't know the number of views", code);
    return code;
}

// Loading, saving and comparing walk this list, so its order is the file format. The first two are
// private: callers of SetNumber cannot name them and so cannot resize the grid without its
// indexes.
const ShapesSequence::Number ShapesSequence::kNumbers[] = {
    &ShapesSequence::mNumberOfViews,   &ShapesSequence::mFramesPerView,
    &ShapesSequence::mTicksPerFrame,   &ShapesSequence::mKeyFrame,
    &ShapesSequence::mTransferMode,    &ShapesSequence::mTransferModePeriod,
    &ShapesSequence::mFirstFrameSound, &ShapesSequence::mKeyFrameSound,
    &ShapesSequence::mLastFrameSound,  &ShapesSequence::mScaleFactor,
    &ShapesSequence::mLoopFrame,
};

bool ShapesSequence::operator==(const ShapesSequence& other) const
{
    const auto agree = [&](Number number) { return this->*number == other.*number; };
    return mType == other.mType && mFlags == other.mFlags && mName == other.mName &&
           std::all_of(std::begin(kNumbers), std::end(kNumbers), agree) &&
           mFrameIndexes == other.mFrameIndexes;
}

void ShapesSequence::SetName(const wxString& name)
{
    // MacRoman takes one byte per character, so the name stays within the length that LoadFields
    // accepts.
    mName = name.Left(kMaxNameLength);
}

bool ShapesSequence::SetNumber(Number number, std::int32_t value)
{
    // The number is stored first because CheckNumbers looks at the members, and is put back if
    // they fail. Only the low 16 bits count: 65535 becomes -1, which a sound accepts.
    const std::int16_t previous = std::exchange(this->*number, static_cast<std::int16_t>(value));
    const wxLogNull quiet;
    if (CheckNumbers())
        return true;
    this->*number = previous;
    return false;
}

void ShapesSequence::SetNumberOfViews(std::int16_t code, RowMemory& memory)
{
    const std::size_t views = ActualNumberOfViews(code);
    mNumberOfViews = code;
    // Rows lie one after another, so resizing at the end touches only the last views. Going from 8
    // views of 3 frames to 4 keeps the first 12 indexes.
    mFrameIndexes.resize(views * mFramesPerView, -1);
    // Rows of dropped views are forgotten, so views added again later start empty.
    memory.resize(views);
}

bool ShapesSequence::SetFramesPerView(std::int32_t count, RowMemory& memory)
{
    if (count == mFramesPerView)
        return true;
    const int views = ActualNumberOfViews(mNumberOfViews);
    // The count is limited before it is multiplied: with both factors at most 32767, the product
    // fits an int.
    if (count < 0 || count > kMaxFramesPerView || views * count > kMaxEditedCells)
        return false;

    memory.resize(views);
    std::vector<std::int16_t> repacked;
    for (int view = 0; view < views; ++view) {
        std::vector<std::int16_t>& row = memory[view];
        // The remembered row only grows, and the current cells then overwrite its start, so edits
        // win over memory. If 5 6 7 is cut to 5, edited to 9 and lengthened to three, it becomes 9
        // 6 7.
        row.resize(std::max<int>({static_cast<int>(row.size()), mFramesPerView, count}), -1);
        std::copy_n(mFrameIndexes.begin() + view * mFramesPerView, mFramesPerView, row.begin());
        repacked.insert(repacked.end(), row.begin(), row.begin() + count);
    }
    mFrameIndexes = std::move(repacked);
    // Must come last, since the loop finds the old rows by the old length.
    mFramesPerView = count;
    return true;
}

BigEndianBuffer& ShapesSequence::LoadObject(BigEndianBuffer& buffer, std::int64_t offset,
                                            DecodeBudget& budget)
{
    // The order matters: LoadFrameIndexes multiplies two numbers that CheckNumbers has found not
    // to be negative.
    mGoodData = LoadFields(buffer, offset) && CheckNumbers() && LoadFrameIndexes(buffer, budget);
    return buffer;
}

bool ShapesSequence::LoadFields(BigEndianBuffer& buffer, std::int64_t offset)
{
    if (!buffer.Holds(offset, kFixedSize - kPaddingSize))
        return RefuseTruncated();
    buffer.Position(offset);
    mType = buffer.ReadShort();
    mFlags = buffer.ReadUShort();
    const std::uint8_t nameLength = buffer.ReadUChar();
    if (nameLength > kMaxNameLength) {
        wxLogError("[ShapesSequence] Sequence name too long (%d/32)", nameLength);
        return false;
    }
    // The whole field is consumed however short the name is, which brings the cursor to the
    // numbers.
    mName = DecodeMacRoman(buffer.ReadSpan(kNameFieldSize).first(nameLength));
    for (const Number number : kNumbers)
        this->*number = buffer.ReadShort();
    return true;
}

bool ShapesSequence::CheckNumbers() const
{
    // Zero is allowed for both and gives a sequence without indexes.
    if (mNumberOfViews < 0 || mFramesPerView < 0) {
        wxLogError(
            "[ShapesSequence] Invalid sequence type parameters: numberOfViews=%d, framesPerView=%d",
            mNumberOfViews, mFramesPerView);
        return false;
    }
    // -1 is the lowest value accepted; neither number is compared with mFramesPerView.
    if (mKeyFrame < -1 || mLoopFrame < -1) {
        wxLogError("[ShapesSequence] Invalid key/loop frame values in sequence data: keyFrame=%d, "
                   "loopFrame=%d",
                   mKeyFrame, mLoopFrame);
        return false;
    }
    if (mFirstFrameSound < -1 || mKeyFrameSound < -1 || mLastFrameSound < -1) {
        wxLogError("[ShapesSequence] Invalid sound values in sequence data: firstFrameSound=%d, "
                   "keyFrameSound=%d, lastFrameSound=%d",
                   mFirstFrameSound, mKeyFrameSound, mLastFrameSound);
        return false;
    }
    return true;
}

// The padding before the indexes and the terminator behind them carry nothing, and may be missing
// at the end of the data.
bool ShapesSequence::LoadFrameIndexes(BigEndianBuffer& buffer, DecodeBudget& budget)
{
    buffer.Skip(std::min(kPaddingSize, buffer.Remaining()));
    // A warning is spent only on an unknown code. Once they run out, the code is used directly,
    // which is the value ActualNumberOfViews would return after logging.
    const bool quiet = !KnownNumberOfViews(mNumberOfViews) && !budget.SpendWarning();
    const int views = quiet ? mNumberOfViews : ActualNumberOfViews(mNumberOfViews);
    const std::int64_t count = views * mFramesPerView;
    // Both tests precede the resize, so a count that the data or the budget cannot cover allocates
    // nothing. Code 5 with 6 frames gives 48 indexes: 96 bytes must remain, and 696 are spent.
    if (2 * count > buffer.Remaining())
        return RefuseTruncated();
    if (!budget.Spend(kDecodedFixedSize + 2 * count))
        return false;
    mFrameIndexes.resize(count);
    for (std::int16_t& index : mFrameIndexes)
        index = buffer.ReadShort();
    buffer.Skip(std::min(2U, buffer.Remaining()));
    return true;
}

BigEndianBuffer& ShapesSequence::SaveObject(BigEndianBuffer& buffer) const
{
    buffer.WriteShort(mType);
    buffer.WriteUShort(mFlags);
    const std::vector<std::uint8_t> name = EncodeMacRoman(mName);
    buffer.WriteUChar(name.size());
    buffer.WriteBlock(name.size(), name.data());
    // Fills the field to 33 bytes so that the numbers start at a fixed place; a name of 12 gets 21
    // zeroes.
    buffer.WriteZeroes(kNameFieldSize - name.size());
    for (const Number number : kNumbers)
        buffer.WriteShort(this->*number);
    buffer.WriteZeroes(kPaddingSize);
    for (const std::int16_t index : mFrameIndexes)
        buffer.WriteShort(index);
    // The terminator, which SizeInFile counts as its last 2 bytes.
    buffer.WriteShort(0);
    return buffer;
}

void ShapesSequence::SavePatch(BigEndianBuffer& buffer, int index) const
{
    buffer.WriteULong(kSequenceTag);
    buffer.WriteLong(index);
    // The size is written because it varies: 48 indexes make a record of 186 bytes, and 198 with
    // the 12 in front.
    buffer.WriteULong(RecordSize());
    SaveObject(buffer);
}
