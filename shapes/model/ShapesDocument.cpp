/*
 * Reads and writes a shapes file, which is a row of collection headers followed by the data they
 * point at, and makes and applies patches between such files. Loading and saving share one test:
 * SaveHeaders works out how large the saved file would be, and WouldLoadAgain checks that a budget
 * of that size covers the chunks. LoadObject reports its verdict in mGoodData, which
 * DoOpenDocument reads.
 */
#include "shapes/model/ShapesDocument.h"

#include "common/BatchingStream.h"
#include "common/Files.h"

#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(ShapesDocument, wxDocument);

bool ShapesDocument::DoOpenDocument(const wxString& path)
{
    // LoadObject gives up without failing the stream, so mGoodData has to be asked as well.
    if (BinaryDocument::DoOpenDocument(path) && mGoodData)
        return true;
    wxLogError("[ShapesDocument] There was an error while loading, see log");
    return false;
}

std::istream& ShapesDocument::LoadObject(std::istream& stream)
{
    // Cleared first, so that each early return below leaves the document marked as bad.
    mGoodData = false;
    mCollections.clear();
    const std::uint32_t length = StreamLength(stream).value_or(0);
    if (length < kHeadersSize) {
        wxLogError("[ShapesDocument] File too small to be a Tolvaren shapes file");
        return stream;
    }

    DecodeBudget budget(length);
    for (unsigned c = 0; c < kCollectionCount; ++c) {
        ShapesCollection collection(mVerbose);
        // Seeking to each header makes the loop independent of where the previous collection's
        // load left the stream.
        collection.LoadObject(stream.seekg(c * ShapesCollection::kHeaderSize), budget);
        if (!collection.IsGood()) {
            wxLogError("[ShapesDocument] Could not find enough collections. This may not be a "
                       "Tolvaren Shapes file.");
            return stream;
        }
        mCollections.push_back(std::move(collection));
    }
    // Saving drops whatever no offset points at, and with it the budget that those bytes earned.
    BigEndianBuffer headers(kHeadersSize);
    // The headers are scratch space here; only the size that SaveHeaders returns is used.
    mGoodData = !budget.DependsOnInputSize() || WouldLoadAgain(SaveHeaders(headers));
    return stream;
}

std::ostream& ShapesDocument::SaveObject(std::ostream& stream)
{
    // The buffer needs its full size from the start, because SaveHeaders places the first data
    // right behind it. The test comes before the first write, so a refused save writes nothing.
    BigEndianBuffer headers(CollectionCount() * ShapesCollection::kHeaderSize);
    if (!WouldLoadAgain(SaveHeaders(headers))) {
        wxLogError("[ShapesDocument] The file would be too large to open again; delete its largest "
                   "bitmaps");
        stream.setstate(std::ios::failbit);
        return stream;
    }

    BatchingStream file(stream);
    WriteBuffer(file, headers);
    // The order must be that of SaveHeaders, whose offsets assume it.
    for (const ShapesCollection& collection : mCollections)
        collection.SaveObject(file);
    file.flush();
    return stream;
}

// Returns the size of the file that they describe.
std::int64_t ShapesDocument::SaveHeaders(BigEndianBuffer& headers) const
{
    std::int64_t offset = headers.Size();
    for (const ShapesCollection& collection : mCollections)
        collection.SaveHeader(headers, offset);
    return offset;
}

bool ShapesDocument::WouldLoadAgain(std::int64_t fileSize) const
{
    if (fileSize > kMaxFileSize) {
        wxLogError("[ShapesDocument] The shapes take more than the 2 GB that a file can hold");
        return false;
    }
    DecodeBudget budget(fileSize);
    for (const ShapesCollection& collection : mCollections) {
        for (unsigned v = 0; v < ShapesCollection::kVersionCount; ++v) {
            // Defined comes first because GetChunk gives null for an absent version. One budget
            // runs through all the chunks, so they must fit together and not just singly.
            if (collection.Defined(v) && !collection.GetChunk(v)->FitsBudget(budget))
                return false;
        }
    }
    return true;
}

std::ostream& ShapesDocument::SavePatch(std::ostream& stream, const ShapesDocument& base) const
{
    if (CollectionCount() != base.CollectionCount()) {
        wxLogError("[ShapesDocument] Shapes files must contain the same number of collections to "
                   "generate a patch");
        stream.setstate(std::ios::failbit);
        return stream;
    }
    // All the collections' entries for one version come before those for the next.
    for (unsigned v = 0; v < ShapesCollection::kVersionCount; ++v) {
        for (unsigned c = 0; c < CollectionCount(); ++c)
            mCollections[c].SavePatch(stream, base.mCollections[c], c, v);
    }
    return stream;
}

ShapesDocument::PatchResult ShapesDocument::LoadPatch(std::istream& stream)
{
    PatchResult result;
    const auto length = StreamLength(stream);
    // The 0 only lets the buffer be built; a missing length is caught by the next test.
    BigEndianBuffer buffer(length.value_or(0));
    if (!length || !ReadBuffer(stream, 0, buffer)) {
        wxLogError("[ShapesDocument] The patch could not be read");
        return result;
    }

    DecodeBudget budget(buffer.Size());
    while (buffer.Remaining() > 0) {
        // An entry starts with a four-byte collection index, so one to three leftover bytes cannot
        // be one.
        if (buffer.Remaining() < sizeof(std::uint32_t)) {
            wxLogError("[ShapesDocument] The patch ends with stray bytes");
            return result;
        }
        const std::uint32_t c = buffer.ReadULong();
        if (c >= CollectionCount()) {
            wxLogError("Shapes patches cannot add entire collections");
            return result;
        }
        // Gathered before the test below, so that an entry that fails still reports what it
        // changed, and a later one cannot erase an earlier true.
        result.changed |= mCollections[c].LoadPatch(buffer, budget);
        if (!mCollections[c].IsGood())
            return result;
    }
    result.complete = true;
    return result;
}
