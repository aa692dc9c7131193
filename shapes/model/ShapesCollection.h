#pragma once

#include "shapes/model/ShapesChunk.h"

#include <array>
#include <iosfwd>

// One of a file's 32 collections, in up to two versions: 0 is 8-bit and 1 is true colour. Asked
// about a version that is absent, it answers 0, false or null and changes nothing.
class ShapesCollection : public ShapesElement {
public:
    static constexpr unsigned kVersionCount = 2;
    static constexpr std::uint32_t kHeaderSize = 32;

    explicit ShapesCollection(bool verbose = false) : ShapesElement(verbose) {}

    int Status() const { return mStatus; }
    int Flags() const { return mFlags; }

    ShapesChunk* GetChunk(unsigned v) const
    {
        return v < kVersionCount ? mChunks[v].get() : nullptr;
    }
    bool Defined(unsigned v) const { return GetChunk(v) != nullptr; }

    int Version(unsigned v) const { return With(v, &ShapesChunk::Version); }
    int Type(unsigned v) const { return With(v, &ShapesChunk::Type); }
    int Flags(unsigned v) const { return With(v, &ShapesChunk::Flags); }
    int ScaleFactor(unsigned v) const { return With(v, &ShapesChunk::ScaleFactor); }

    unsigned ColorTableCount(unsigned v) const { return With(v, &ShapesChunk::ColorTableCount); }
    unsigned BitmapCount(unsigned v) const { return With(v, &ShapesChunk::BitmapCount); }
    unsigned FrameCount(unsigned v) const { return With(v, &ShapesChunk::FrameCount); }
    unsigned SequenceCount(unsigned v) const { return With(v, &ShapesChunk::SequenceCount); }

    ShapesColorTable* GetColorTable(unsigned v, unsigned i) const
    {
        return With(v, &ShapesChunk::GetColorTable, i);
    }
    ShapesBitmap* GetBitmap(unsigned v, unsigned i) const
    {
        return With(v, &ShapesChunk::GetBitmap, i);
    }
    ShapesFrame* GetFrame(unsigned v, unsigned i) const
    {
        return With(v, &ShapesChunk::GetFrame, i);
    }
    ShapesSequence* GetSequence(unsigned v, unsigned i) const
    {
        return With(v, &ShapesChunk::GetSequence, i);
    }

    ShapesColorTable* InsertColorTable(std::unique_ptr<ShapesColorTable> table, unsigned v)
    {
        return With(v, &ShapesChunk::InsertColorTable, std::move(table));
    }
    ShapesBitmap* InsertBitmap(std::unique_ptr<ShapesBitmap> bitmap, unsigned v)
    {
        return With(v, &ShapesChunk::InsertBitmap, std::move(bitmap));
    }
    ShapesFrame* InsertFrame(std::unique_ptr<ShapesFrame> frame, unsigned v)
    {
        return With(v, &ShapesChunk::InsertFrame, std::move(frame));
    }
    ShapesSequence* InsertSequence(std::unique_ptr<ShapesSequence> sequence, unsigned v)
    {
        return With(v, &ShapesChunk::InsertSequence, std::move(sequence));
    }

    void DeleteColorTable(unsigned v, unsigned i) { With(v, &ShapesChunk::DeleteColorTable, i); }
    void DeleteBitmap(unsigned v, unsigned i) { With(v, &ShapesChunk::DeleteBitmap, i); }
    void DeleteFrame(unsigned v, unsigned i) { With(v, &ShapesChunk::DeleteFrame, i); }
    void DeleteSequence(unsigned v, unsigned i) { With(v, &ShapesChunk::DeleteSequence, i); }

    std::int64_t SizeInFile(unsigned v) const { return With(v, &ShapesChunk::SizeInFile); }
    // The stream stands at the collection's header.
    std::istream& LoadObject(std::istream& stream, DecodeBudget& budget);
    // Places the chunks at `offset`, which it moves on behind them.
    void SaveHeader(BigEndianBuffer& buffer, std::int64_t& offset) const;
    // Writes the chunks.
    std::ostream& SaveObject(std::ostream& stream) const;

    // Writes the patch entry for one version of this collection, whose index is c.
    void SavePatch(std::ostream& stream, const ShapesCollection& base, unsigned c,
                   unsigned v) const;
    // Applies the rest of an entry, whole or not at all: IsGood tells. True if anything changed.
    bool LoadPatch(BigEndianBuffer& buffer, DecodeBudget& budget);

private:
    // Calls one of the chunk's operations, if that version is there.
    template <typename Operation, typename... Arguments,
              typename Result = std::invoke_result_t<Operation, ShapesChunk*, Arguments...>>
    Result With(unsigned v, Operation operation, Arguments&&... arguments) const
    {
        return Defined(v) ? (GetChunk(v)->*operation)(std::forward<Arguments>(arguments)...)
                          : Result();
    }

    std::int16_t mStatus = 0;
    std::uint16_t mFlags = 0;
    std::array<std::unique_ptr<ShapesChunk>, kVersionCount> mChunks;
};
