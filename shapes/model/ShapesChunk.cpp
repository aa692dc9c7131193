/*
 * Edits a collection's tables while keeping the references between them valid. Frames name
 * bitmaps, and sequences name frames, by index. Inserting appends, so existing indexes hold;
 * deleting a bitmap or frame renumbers the table that refers to it. The rest fits a frame's
 * rectangle to its bitmap, or works out its scale factor from the two.
 */
#include "shapes/model/ShapesChunk.h"

#include <wx/log.h>

#include <algorithm>

namespace {

template <typename Element>
Element* Append(ElementTable<Element>& table, std::unique_ptr<Element> element, const char* kind)
{
    // With at most 32767 elements the last index is 32766, which fits the 16-bit references. A
    // refused element is destroyed on return.
    if (table.size() >= ShapesChunk::kMaxElements) {
        wxLogError("[ShapesChunk] A collection cannot hold more than %zu %s", table.size(), kind);
        return nullptr;
    }
    return table.emplace_back(std::move(element)).get();
}

template <typename Element>
bool Erase(ElementTable<Element>& table, unsigned index)
{
    if (index >= table.size())
        return false;
    table.erase(table.begin() + index);
    return true;
}

// After element 3 is deleted, 3 becomes -1 and 5 becomes 4, while 2 and -1 stay.
void FollowDeletion(std::int16_t& reference, int deleted)
{
    if (reference == deleted)
        reference = -1;
    else if (reference > deleted)
        --reference;
}

} // namespace

bool ShapesChunk::operator==(const ShapesChunk& other) const
{
    bool equal = mVersion == other.mVersion && mType == other.mType && mFlags == other.mFlags &&
                 mScaleFactor == other.mScaleFactor;
    ForEachTable([&](auto table) {
        const auto& ours = this->*table;
        const auto& theirs = other.*table;
        // Compares contents, not addresses. Once `equal` is false, the remaining tables are
        // skipped.
        equal = equal && std::equal(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                                    [](const auto& one, const auto& two) { return *one == *two; });
    });
    return equal;
}

// The version, type, flags and scale factor keep their values.
void ShapesChunk::Clear()
{
    ForEachTable([this](auto table) { (this->*table).clear(); });
    mGoodData = false;
}

ShapesColorTable* ShapesChunk::InsertColorTable(std::unique_ptr<ShapesColorTable> table)
{
    ShapesColorTable* inserted = Append(mColorTables, std::move(table), "color tables");
    if (inserted) {
        // The new table is already in the list, so a first one sets the count itself. Beside
        // tables of 32 colours, one of 40 pads the others to 40, and one of 16 is padded to 32.
        const int count = std::max(ColorsPerTable(), inserted->ColorCount());
        for (const auto& each : mColorTables)
            each->PadWithBlack(count);
    }
    return inserted;
}

ShapesBitmap* ShapesChunk::InsertBitmap(std::unique_ptr<ShapesBitmap> bitmap)
{
    return Append(mBitmaps, std::move(bitmap), "bitmaps");
}

ShapesFrame* ShapesChunk::InsertFrame(std::unique_ptr<ShapesFrame> frame)
{
    return Append(mFrames, std::move(frame), "frames");
}

ShapesSequence* ShapesChunk::InsertSequence(std::unique_ptr<ShapesSequence> sequence)
{
    return Append(mSequences, std::move(sequence), "sequences");
}

void ShapesChunk::DeleteColorTable(unsigned index)
{
    Erase(mColorTables, index);
}

void ShapesChunk::DeleteBitmap(unsigned index)
{
    // An index out of range deleted nothing, so the references must not move.
    if (!Erase(mBitmaps, index))
        return;
    for (const auto& frame : mFrames)
        FollowDeletion(frame->mBitmapIndex, index);
}

void ShapesChunk::DeleteFrame(unsigned index)
{
    if (!Erase(mFrames, index))
        return;
    for (const auto& sequence : mSequences) {
        for (std::int16_t& cell : sequence->FrameIndexes())
            FollowDeletion(cell, index);
    }
}

void ShapesChunk::DeleteSequence(unsigned index)
{
    Erase(mSequences, index);
}

std::unique_ptr<ShapesFrame> ShapesChunk::MakeNextFrame() const
{
    auto frame = std::make_unique<ShapesFrame>(mVerbose);
    frame->mScaleFactor = mScaleFactor;
    // With 5 bitmaps and 3 frames, the new frame will have index 3 and shows bitmap 3.
    if (BitmapCount() > FrameCount())
        frame->mBitmapIndex = FrameCount();
    UpdateScaledRectangle(*frame);
    return frame;
}

void ShapesChunk::UpdateScaledRectangle(ShapesFrame& frame) const
{
    // An index of -1 turns into a huge unsigned number, for which GetBitmap gives null, so such a
    // frame keeps its rectangle.
    if (const ShapesBitmap* bitmap = GetBitmap(frame.mBitmapIndex))
        frame.ComputeScaledRectangle(*bitmap);
}

void ShapesChunk::UpdateScaledRectangles(int bitmapIndex)
{
    for (const auto& frame : mFrames) {
        if (frame->mBitmapIndex == bitmapIndex)
            UpdateScaledRectangle(*frame);
    }
}

// Divides the rectangle's width by the bitmap's: from -40 to 60 over 20 pixels gives 5. Without a
// bitmap, or with one of width 0, there is nothing to divide by and the chunk's own factor is
// used.
void ShapesChunk::DeriveScaleFactor(ShapesFrame& frame) const
{
    const ShapesBitmap* bitmap = GetBitmap(frame.mBitmapIndex);
    frame.mScaleFactor = bitmap && bitmap->Width() > 0
                             ? (frame.mScaledRight - frame.mScaledLeft) / bitmap->Width()
                             : mScaleFactor;
}
