/*
 * Carries the changes between two states of a chunk as a patch section, a run of tagged records.
 * Loading goes through PatchSection, which parses the records into one TableChanges per table,
 * checks that the result would be complete, and only then commits, so a refused patch leaves the
 * chunk's header and tables alone. Saving writes the definition and then the elements that
 * ForEachDifference finds.
 */
#include "shapes/model/PatchTags.h"
#include "shapes/model/ShapesChunk.h"

#include <wx/log.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr std::uint32_t kWordSize = 4;

bool Refuse(const wxString& reason)
{
    wxLogError("[ShapesChunk] %s", reason);
    return false;
}

template <typename Element>
bool SavesAlike(const Element& one, const Element& other)
{
    return one == other;
}

// Tells whether a commit changes anything. A frame that differs in nothing but its rectangle
// counts as changed here, though Differs may leave it out of a patch.
bool SavesAlike(const ShapesFrame& one, const ShapesFrame& other)
{
    return one == other && one.HasSameRectangle(other);
}

template <typename Element>
bool Differs(const Element& element, const Element& original, const ShapesChunk&,
             const ShapesChunk&)
{
    return element != original;
}

// A scaled rectangle is no difference by itself. But one that has followed its bitmap to another
// size must travel with it, or the patched frame would show the new picture at the old one's size.
bool Differs(const ShapesFrame& frame, const ShapesFrame& original, const ShapesChunk& chunk,
             const ShapesChunk& base)
{
    const ShapesBitmap* now = chunk.GetBitmap(frame.mBitmapIndex);
    const ShapesBitmap* before = base.GetBitmap(frame.mBitmapIndex);
    // A bitmap that the base lacks counts as resized; a frame without a bitmap does not. If bitmap
    // 3 grew from 64 by 64 to 128 by 128, an otherwise equal frame on it travels only if its
    // rectangle changed too.
    const bool resized =
        now && (!before || now->Width() != before->Width() || now->Height() != before->Height());
    return frame != original || (resized && !frame.HasSameRectangle(original));
}

// What a patch does to one table, kept aside until its whole section has proved good.
template <typename Element>
class TableChanges {
public:
    explicit TableChanges(ElementTable<Element>& table)
        : mTable(table), mKept(table.size()), mCount(table.size())
    {
    }

    std::size_t Count() const { return mCount; }
    const auto& Records() const { return mRecords; }
    // For a slot without a record this reads the old table, so it is valid for every index only
    // once FillsEverySlot() holds.
    const Element& At(std::size_t index) const
    {
        const auto record = mRecords.find(index);
        return record != mRecords.end() ? *record->second : *mTable[index];
    }

    // Shrinking and growing again does not bring old elements back. A table of 10, resized to 6
    // and then to 8, keeps 6, so slots 6 and 7 need new records.
    void Resize(std::size_t count)
    {
        mCount = count;
        mKept = std::min(mKept, count);
        mRecords.erase(mRecords.lower_bound(count), mRecords.end());
    }

    // A later record for the same index replaces the earlier one. The index must be below Count().
    void Put(std::size_t index, std::unique_ptr<Element> element)
    {
        mRecords[index] = std::move(element);
    }

    // Records below mKept replace old elements and are not counted. With 6 kept out of 8 and
    // records 2, 6 and 7, the sum is 6 + 2 = 8, and every slot is filled.
    bool FillsEverySlot() const
    {
        return mKept + std::distance(mRecords.lower_bound(mKept), mRecords.end()) == mCount;
    }

    // True if the table changed.
    bool Commit()
    {
        bool changed = mTable.size() != mCount;
        mTable.resize(mCount);
        for (auto& [index, element] : mRecords) {
            // Growing leaves null slots in the table, but then `changed` is already true, and the
            // || keeps them from being dereferenced.
            changed = changed || !SavesAlike(*mTable[index], *element);
            mTable[index] = std::move(element);
        }
        return changed;
    }

private:
    ElementTable<Element>& mTable;
    std::size_t mKept; // how many of the old elements outlive every resize
    std::size_t mCount;
    std::map<std::size_t, std::unique_ptr<Element>> mRecords;
};

} // namespace

// Reads one section of a patch without touching the chunk, and then applies it in one go.
class ShapesChunk::PatchSection {
public:
    PatchSection(ShapesChunk& chunk, BigEndianBuffer& buffer, DecodeBudget& budget)
        : mChunk(chunk), mBuffer(buffer), mBudget(budget), mColorTables(chunk.mColorTables),
          mSequences(chunk.mSequences), mFrames(chunk.mFrames), mBitmaps(chunk.mBitmaps)
    {
    }

    // Succeeds only at an end tag; running out of data before one is refused.
    bool Read()
    {
        while (Need(kWordSize)) {
            const std::uint32_t tag = mBuffer.ReadULong();
            if (tag == kEndTag)
                return CheckOutcome();
            if (!ReadTagged(tag))
                break;
        }
        return false;
    }

    PatchEffect Commit()
    {
        bool changed = mDefinition && mChunk.TakeHeader(*mDefinition);
        // With `|=` instead of `||`, each table is committed even after a change has been found.
        changed |= mColorTables.Commit();
        changed |= mSequences.Commit();
        changed |= mBitmaps.Commit();
        // Has to precede the frames' own commit, which moves the records out and leaves null
        // pointers behind. The new header and bitmaps are in place by now.
        for (const auto& record : mFrames.Records())
            mChunk.DeriveScaleFactor(*record.second);
        changed |= mFrames.Commit();
        return {mDefinition.has_value(), changed};
    }

private:
    bool Need(std::uint32_t bytes) const
    {
        return mBuffer.Remaining() >= bytes ||
               Refuse("The patch ends in the middle of a collection");
    }

    bool ReadTagged(std::uint32_t tag)
    {
        switch (tag) {
        case kDefinitionTag:
            return ReadDefinition();
        case kColorTableTag:
            return ReadRecord(mColorTables, "Invliad 'ctab' index");
        case kSequenceTag:
            return ReadRecord(mSequences, "Invalid 'hlsh' index");
        case kFrameTag:
            return ReadRecord(mFrames, "Invalid 'llsh' index");
        case kBitmapTag:
            return ReadRecord(mBitmaps, "Invalid 'bmap' index");
        default:
            // Anything unknown is skipped one word at a time, until a known tag turns up.
            return true; // such as the padding of a frame
        }
    }

    bool ReadDefinition()
    {
        if (!Need(ChunkDefinition::kSize))
            return false;
        const ChunkDefinition definition = ChunkDefinition::Read(mBuffer);
        if (definition.version != ChunkDefinition::kVersion)
            return Refuse(
                wxString::Format("Unknown 'cldf' version %d in patch", definition.version));
        // Has to precede the resizing, where a negative count would convert to a huge unsigned
        // one.
        if (definition.HasNegativeCount())
            return Refuse("Invalid object counts in patch");
        mColorTables.Resize(definition.colorTables.count);
        mSequences.Resize(definition.sequences.count);
        mFrames.Resize(definition.frames.count);
        mBitmaps.Resize(definition.bitmaps.count);
        mDefinition = definition;
        return true;
    }

    template <typename Element>
    bool ReadRecord(TableChanges<Element>& changes, const char* badIndexMessage)
    {
        if (!Need(kWordSize))
            return false;
        // Read as unsigned, so an index of -1 becomes a huge number and fails the same test as one
        // that is too high.
        const std::uint32_t index = mBuffer.ReadULong();
        if (index >= changes.Count())
            return Refuse(badIndexMessage);
        auto element = std::make_unique<Element>(mChunk.mVerbose);
        if (!ReadElement(*element))
            return false;
        changes.Put(index, std::move(element));
        return true;
    }

    bool ReadElement(ShapesColorTable& table)
    {
        if (!mDefinition)
            return Refuse("A 'ctab' record comes before the 'cldf' that gives its size");
        table.LoadObject(mBuffer, mBuffer.Position(), mDefinition->colorsPerTable, mBudget);
        return table.IsGood();
    }

    bool ReadElement(ShapesFrame& frame)
    {
        frame.LoadObject(mBuffer, mBuffer.Position(), mBudget);
        return frame.IsGood();
    }

    // Sequences and bitmaps state their size, and the patch goes on behind that.
    template <typename Element>
    bool ReadElement(Element& element)
    {
        if (!Need(kWordSize))
            return false;
        const std::int64_t size = mBuffer.ReadLong();
        const std::int64_t start = mBuffer.Position();
        // One more word must fit behind the record, since at least the end tag has to follow. A
        // record of 100 bytes at 500 needs the data to reach through byte 603.
        if (size <= 0 || !mBuffer.Holds(start + size, kWordSize))
            return Refuse("A record's size leads outside the patch");
        element.LoadObject(mBuffer, start, mBudget);
        // Goes on at the stated end, however much the loading read.
        mBuffer.Position(start + size);
        return element.IsGood();
    }

    bool CheckOutcome() const
    {
        if (!mColorTables.FillsEverySlot() || !mSequences.FillsEverySlot() ||
            !mFrames.FillsEverySlot() || !mBitmaps.FillsEverySlot())
            return Refuse(
                "The patch leaves elements missing: it may be meant for another base file");
        // Runs only if the patch brought colour tables; otherwise the old ones are left
        // unexamined.
        for (std::size_t i = 1; !mColorTables.Records().empty() && i < mColorTables.Count(); ++i) {
            if (mColorTables.At(i).ColorCount() != mColorTables.At(0).ColorCount())
                return Refuse("The patch leaves color tables of unequal size: it may be meant for "
                              "another base file");
        }
        return true;
    }

    ShapesChunk& mChunk;
    BigEndianBuffer& mBuffer;
    DecodeBudget& mBudget;
    std::optional<ChunkDefinition> mDefinition;
    TableChanges<ShapesColorTable> mColorTables;
    TableChanges<ShapesSequence> mSequences;
    TableChanges<ShapesFrame> mFrames;
    TableChanges<ShapesBitmap> mBitmaps;
};

ShapesChunk::PatchEffect ShapesChunk::LoadPatch(BigEndianBuffer& buffer, DecodeBudget& budget)
{
    PatchSection section(*this, buffer, budget);
    // A refused patch turns mGoodData false, although the old contents are still there.
    mGoodData = section.Read();
    return mGoodData ? section.Commit() : PatchEffect();
}

// Calls `visit` with each element, and its index, that the base lacks or has otherwise.
void ShapesChunk::ForEachDifference(const ShapesChunk* base, const auto& visit) const
{
    ForEachTable([&](auto table) {
        for (unsigned i = 0; i < (this->*table).size(); ++i) {
            const auto& element = *(this->*table)[i];
            const auto* original = base ? At(base->*table, i) : nullptr;
            // Without a base, `original` is null and the first test decides, so `*base` is not
            // reached. Elements that only the base has are not visited; the counts in the
            // definition are what shortens a table.
            if (!original || Differs(element, *original, *this, *base))
                visit(element, i);
        }
    });
}

std::int64_t ShapesChunk::SizeInPatch(const ShapesChunk* base) const
{
    // Leaves out the end tag, which the collection counts and writes.
    std::int64_t size = kWordSize + ChunkDefinition::kSize;
    ForEachDifference(base, [&](const auto& element, int) { size += element.SizeInPatch(); });
    return size;
}

void ShapesChunk::SavePatch(BigEndianBuffer& buffer, const ShapesChunk* base) const
{
    // The definition leads because reading checks indexes against its counts and takes the size of
    // colour tables from it.
    buffer.WriteULong(kDefinitionTag);
    Definition().Write(buffer);
    ForEachDifference(base,
                      [&](const auto& element, int index) { element.SavePatch(buffer, index); });
}
