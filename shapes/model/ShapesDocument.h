#pragma once

#include "common/BinaryDocument.h"
#include "shapes/model/ShapesCollection.h"

#include <vector>

// A shapes file. Its elements are addressed by collection c, which must be below CollectionCount,
// version v and index i; the operations are the chunk's own, and give 0 or null for a version that
// is absent. Marking the document modified is left to the caller.
class ShapesDocument : public BinaryDocument, public ShapesElement {
public:
    static constexpr unsigned kCollectionCount = 32;
    static constexpr std::uint32_t kHeadersSize = kCollectionCount * ShapesCollection::kHeaderSize;

    unsigned CollectionCount() const { return mCollections.size(); }
    int CollectionStatus(unsigned c) const { return mCollections[c].Status(); }
    int CollectionFlags(unsigned c) const { return mCollections[c].Flags(); }
    bool CollectionDefined(unsigned c, unsigned v) const { return mCollections[c].Defined(v); }
    ShapesChunk* GetChunk(unsigned c, unsigned v) const { return mCollections[c].GetChunk(v); }

    int CollectionVersion(unsigned c, unsigned v) const { return mCollections[c].Version(v); }
    int CollectionType(unsigned c, unsigned v) const { return mCollections[c].Type(v); }
    int CollectionFlags(unsigned c, unsigned v) const { return mCollections[c].Flags(v); }
    int CollectionScaleFactor(unsigned c, unsigned v) const
    {
        return mCollections[c].ScaleFactor(v);
    }

    unsigned CollectionColorTableCount(unsigned c, unsigned v) const
    {
        return mCollections[c].ColorTableCount(v);
    }
    unsigned CollectionBitmapCount(unsigned c, unsigned v) const
    {
        return mCollections[c].BitmapCount(v);
    }
    unsigned CollectionFrameCount(unsigned c, unsigned v) const
    {
        return mCollections[c].FrameCount(v);
    }
    unsigned CollectionSequenceCount(unsigned c, unsigned v) const
    {
        return mCollections[c].SequenceCount(v);
    }

    ShapesColorTable* GetColorTable(unsigned c, unsigned v, unsigned i) const
    {
        return mCollections[c].GetColorTable(v, i);
    }
    ShapesBitmap* GetBitmap(unsigned c, unsigned v, unsigned i) const
    {
        return mCollections[c].GetBitmap(v, i);
    }
    ShapesFrame* GetFrame(unsigned c, unsigned v, unsigned i) const
    {
        return mCollections[c].GetFrame(v, i);
    }
    ShapesSequence* GetSequence(unsigned c, unsigned v, unsigned i) const
    {
        return mCollections[c].GetSequence(v, i);
    }

    ShapesColorTable* InsertColorTable(std::unique_ptr<ShapesColorTable> table, unsigned c,
                                       unsigned v)
    {
        return mCollections[c].InsertColorTable(std::move(table), v);
    }
    ShapesBitmap* InsertBitmap(std::unique_ptr<ShapesBitmap> bitmap, unsigned c, unsigned v)
    {
        return mCollections[c].InsertBitmap(std::move(bitmap), v);
    }
    ShapesFrame* InsertFrame(std::unique_ptr<ShapesFrame> frame, unsigned c, unsigned v)
    {
        return mCollections[c].InsertFrame(std::move(frame), v);
    }
    ShapesSequence* InsertSequence(std::unique_ptr<ShapesSequence> sequence, unsigned c, unsigned v)
    {
        return mCollections[c].InsertSequence(std::move(sequence), v);
    }

    void DeleteColorTable(unsigned c, unsigned v, unsigned i)
    {
        mCollections[c].DeleteColorTable(v, i);
    }
    void DeleteBitmap(unsigned c, unsigned v, unsigned i) { mCollections[c].DeleteBitmap(v, i); }
    void DeleteFrame(unsigned c, unsigned v, unsigned i) { mCollections[c].DeleteFrame(v, i); }
    void DeleteSequence(unsigned c, unsigned v, unsigned i)
    {
        mCollections[c].DeleteSequence(v, i);
    }

    bool DoOpenDocument(const wxString& path) override;
    std::istream& LoadObject(std::istream& stream) override;
    // Fails the stream rather than write a file that would not load.
    std::ostream& SaveObject(std::ostream& stream) override;

    // Writes the patch that turns `base` into this document, or fails the stream.
    std::ostream& SavePatch(std::ostream& stream, const ShapesDocument& base) const;

    struct PatchResult {
        bool complete = false;
        bool changed = false;
    };
    // Stops at the first bad entry; those before it stay applied.
    PatchResult LoadPatch(std::istream& stream);

private:
    std::int64_t SaveHeaders(BigEndianBuffer& headers) const;
    // Logs why not.
    bool WouldLoadAgain(std::int64_t fileSize) const;

    std::vector<ShapesCollection> mCollections;

    wxDECLARE_DYNAMIC_CLASS(ShapesDocument);
};
