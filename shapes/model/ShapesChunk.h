#pragma once

#include "shapes/model/ChunkDefinition.h"
#include "shapes/model/ShapesBitmap.h"
#include "shapes/model/ShapesColorTable.h"
#include "shapes/model/ShapesFrame.h"
#include "shapes/model/ShapesSequence.h"

#include <functional>
#include <memory>
#include <vector>

// Never holds an empty slot. An element keeps its address until it is deleted or replaced.
template <typename Element>
using ElementTable = std::vector<std::unique_ptr<Element>>;

// One version (8-bit or true colour) of a collection: its colour tables, which all have the same
// number of colours, its bitmaps, the frames that place them and the sequences of those frames.
class ShapesChunk : public ShapesElement {
public:
    static constexpr std::size_t kMaxElements = 32767;

    explicit ShapesChunk(bool verbose = false) : ShapesElement(verbose) {}
    ShapesChunk(std::int16_t type, std::int16_t scaleFactor)
        : mType(type), mScaleFactor(scaleFactor)
    {
    }

    bool operator==(const ShapesChunk& other) const;
    void Clear();

    int Version() const { return mVersion; }
    int Type() const { return mType; }
    int Flags() const { return mFlags; }
    int ScaleFactor() const { return mScaleFactor; }

    unsigned ColorTableCount() const { return mColorTables.size(); }
    unsigned BitmapCount() const { return mBitmaps.size(); }
    unsigned FrameCount() const { return mFrames.size(); }
    unsigned SequenceCount() const { return mSequences.size(); }
    int ColorsPerTable() const { return mColorTables.empty() ? 0 : mColorTables[0]->ColorCount(); }

    // Null when there is no such element, as for an index of -1.
    ShapesColorTable* GetColorTable(unsigned index) const { return At(mColorTables, index); }
    ShapesBitmap* GetBitmap(unsigned index) const { return At(mBitmaps, index); }
    ShapesFrame* GetFrame(unsigned index) const { return At(mFrames, index); }
    ShapesSequence* GetSequence(unsigned index) const { return At(mSequences, index); }

    // Each appends and returns the element, or logs an error and returns null if its table is full.
    // A colour table of another size than the others has the shorter ones padded with black.
    ShapesColorTable* InsertColorTable(std::unique_ptr<ShapesColorTable> table);
    ShapesBitmap* InsertBitmap(std::unique_ptr<ShapesBitmap> bitmap);
    ShapesFrame* InsertFrame(std::unique_ptr<ShapesFrame> frame);
    ShapesSequence* InsertSequence(std::unique_ptr<ShapesSequence> sequence);

    // Each destroys the element. What referred to it gets -1; references to later ones move down.
    void DeleteColorTable(unsigned index);
    void DeleteBitmap(unsigned index);
    void DeleteFrame(unsigned index);
    void DeleteSequence(unsigned index);

    // A frame for InsertFrame, showing the bitmap of its own index if there is one.
    std::unique_ptr<ShapesFrame> MakeNextFrame() const;
    // Recomputes the frame's scaled rectangle, if it has a bitmap.
    void UpdateScaledRectangle(ShapesFrame& frame) const;
    // The same for all frames of one bitmap, after its size has changed.
    void UpdateScaledRectangles(int bitmapIndex);

    std::int64_t SizeInFile() const;
    // Whether loading the chunk as it stands would stay within the budget.
    bool FitsBudget(DecodeBudget& budget) const;
    // The buffer holds exactly the chunk, and its cursor is at 0.
    BigEndianBuffer& LoadObject(BigEndianBuffer& buffer, DecodeBudget& budget);
    BigEndianBuffer& SaveObject(BigEndianBuffer& buffer) const;
    // The same bytes, record by record: fresh memory for all of them costs more than writing them.
    std::ostream& SaveObject(std::ostream& stream) const;

    // The section of a patch that turns `base`, which may be null, into this chunk.
    std::int64_t SizeInPatch(const ShapesChunk* base) const;
    void SavePatch(BigEndianBuffer& buffer, const ShapesChunk* base) const;

    struct PatchEffect {
        bool defined = false; // the section held a definition
        bool changed = false;
    };
    // Applies a section up to its end tag: all of it, or nothing and IsGood turns false.
    PatchEffect LoadPatch(BigEndianBuffer& buffer, DecodeBudget& budget);

    void ClipboardCopy() const;
    // If the clipboard holds a chunk that loads: calls `beforeReplacing`, for the caller to let go
    // of the old elements, becomes that chunk and returns true.
    bool ClipboardPaste(const std::function<void()>& beforeReplacing);

private:
    class PatchSection;

    template <typename Element>
    static Element* At(const ElementTable<Element>& table, unsigned index)
    {
        return index < table.size() ? table[index].get() : nullptr;
    }

    // Calls `visit` with a pointer to each of the four table members, in the file's order.
    static void ForEachTable(const auto& visit)
    {
        visit(&ShapesChunk::mColorTables);
        visit(&ShapesChunk::mSequences);
        visit(&ShapesChunk::mFrames);
        visit(&ShapesChunk::mBitmaps);
    }

    void ForEachDifference(const ShapesChunk* base, const auto& visit) const;
    void EmitPieces(const auto& emit) const;
    std::int64_t ColorTablesEnd() const;

    // Without the size and the offsets of the three offset tables.
    ChunkDefinition Definition() const;
    // True if that changed anything.
    bool TakeHeader(const ChunkDefinition& definition);
    void DeriveScaleFactor(ShapesFrame& frame) const;
    bool LoadColorTables(BigEndianBuffer& buffer, const ChunkDefinition& definition,
                         DecodeBudget& budget);

    std::int16_t mVersion = ChunkDefinition::kVersion;
    std::int16_t mType = 0;
    std::uint16_t mFlags = 0;
    std::int16_t mScaleFactor = 0;
    ElementTable<ShapesColorTable> mColorTables;
    ElementTable<ShapesSequence> mSequences;
    ElementTable<ShapesFrame> mFrames;
    ElementTable<ShapesBitmap> mBitmaps;
};
