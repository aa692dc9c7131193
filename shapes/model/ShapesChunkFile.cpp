/*
 * Reads a chunk from its big-endian file image and writes it back. Loading checks the definition
 * at the front, then follows its offsets to the colour tables, bitmaps, sequences and frames, and
 * stops at the first record that fails. Saving runs through EmitPieces, which works out the
 * offsets from the record sizes and hands out the pieces in file order, so that both versions of
 * SaveObject produce the same bytes. The size functions and the emitting ones describe one layout
 * and must change together.
 */
#include "common/Files.h"
#include "shapes/model/ShapesChunk.h"

#include <wx/log.h>

#include <tuple>

namespace {

// 64 bits wide, so that multiplying it by a 32-bit count cannot overflow.
constexpr std::int64_t kOffsetSize = 4;

void LogInvalid(const wxString& problem)
{
    wxLogError("[ShapesChunk] %s: this may not be a Tolvaren shapes file", problem);
}

// At least one byte must follow the offset, so one equal to the chunk's size is refused, as is one
// that points into the definition.
bool LiesBehindDefinition(std::int32_t offset, const BigEndianBuffer& chunk)
{
    return offset >= ChunkDefinition::kSize && chunk.Holds(offset, 1);
}

bool CheckDefinition(const ChunkDefinition& definition, const BigEndianBuffer& chunk)
{
    // An empty last table starts at the chunk's end, so its offset is not tested. Colour tables
    // without colours take no room, and count as empty too.
    const auto placed = [&](const ChunkDefinition::Table& table) {
        return table.count <= 0 || LiesBehindDefinition(table.offset, chunk);
    };
    // The first test that fails gives the message. Negative counts get past `placed`, which takes
    // them as empty, and are left to the last test.
    if (definition.version != ChunkDefinition::kVersion) {
        wxLogError("[ShapesChunk] Unknown collection version %d", definition.version);
    } else if (definition.size != std::int64_t{chunk.Size()}) {
        LogInvalid(wxString::Format("Chunk size mismatch (%d/%u)", definition.size, chunk.Size()));
    } else if ((definition.colorsPerTable != 0 && !placed(definition.colorTables)) ||
               !placed(definition.sequences) || !placed(definition.frames) ||
               !placed(definition.bitmaps)) {
        LogInvalid("Invalid offsets in collection definition");
    } else if (definition.HasNegativeCount()) {
        LogInvalid("Invalid object counts in collection definition");
    } else {
        return true;
    }
    return false;
}

// Loads the records that an offset table points at.
template <typename Element>
bool LoadRecords(BigEndianBuffer& chunk, const ChunkDefinition::Table& place, const wxString& kind,
                 bool verbose, DecodeBudget& budget, ElementTable<Element>& table)
{
    // The whole offset table must fit before the loop reads from it: 3 records at 1000 need the
    // bytes 1000 to 1011.
    if (place.count > 0 && !chunk.Holds(place.offset, kOffsetSize * place.count)) {
        LogInvalid("Incomplete table of " + kind + " offsets");
        return false;
    }
    for (int i = 0; i < place.count; ++i) {
        chunk.Position(place.offset + kOffsetSize * i);
        const std::int32_t offset = chunk.ReadLong();
        if (!LiesBehindDefinition(offset, chunk)) {
            LogInvalid("Invalid " + kind + " offset");
            return false;
        }
        auto element = std::make_unique<Element>(verbose);
        element->LoadObject(chunk, offset, budget);
        if (!element->IsGood()) {
            const bool numbered = !std::is_same_v<Element, ShapesSequence>;
            wxLogError("[ShapesDocument] Error loading %s... Dropped",
                       numbered ? wxString::Format("%s %d", kind, i) : kind);
            // Elements loaded before this one stay in the table; the chunk's mGoodData turns false
            // and tells that it is incomplete.
            return false;
        }
        table.push_back(std::move(element));
    }
    return true;
}

// The bytes of an offset table and its records.
template <typename Element>
std::int64_t SizeWithOffsets(const ElementTable<Element>& table)
{
    std::int64_t size = 0;
    for (const auto& element : table)
        size += kOffsetSize + element->RecordSize();
    return size;
}

template <typename Element>
void EmitRecords(const ElementTable<Element>& table, const auto& emit)
{
    for (const auto& element : table)
        emit(element->RecordSize(), [&](BigEndianBuffer& buffer) { element->SaveObject(buffer); });
}

template <typename Element>
void EmitWithOffsets(const ElementTable<Element>& table, std::int64_t start, const auto& emit)
{
    // The offsets come first and the records follow directly. With a start of 1000 and records of
    // 40 and 60 bytes, the offsets take 8 bytes and are 1008 and 1048, and the next table can
    // start at 1108.
    const std::int64_t size = kOffsetSize * table.size();
    emit(size, [&](BigEndianBuffer& buffer) {
        std::int64_t offset = start + size;
        for (const auto& element : table) {
            buffer.WriteLong(offset);
            offset += element->RecordSize();
        }
    });
    EmitRecords(table, emit);
}

} // namespace

// Does not set the total size or the offsets of sequences, frames and bitmaps, which depend on the
// layout. EmitPieces fills them in; a patch is written without them.
ChunkDefinition ShapesChunk::Definition() const
{
    ChunkDefinition definition;
    definition.version = mVersion;
    definition.type = mType;
    definition.flags = mFlags;
    definition.scaleFactor = mScaleFactor;
    definition.colorsPerTable = ColorsPerTable();
    definition.colorTables.count = ColorTableCount();
    definition.colorTables.offset = ChunkDefinition::kSize;
    definition.sequences.count = SequenceCount();
    definition.frames.count = FrameCount();
    definition.bitmaps.count = BitmapCount();
    return definition;
}

bool ShapesChunk::TakeHeader(const ChunkDefinition& definition)
{
    const auto theirs =
        std::tie(definition.version, definition.type, definition.flags, definition.scaleFactor);
    auto ours = std::tie(mVersion, mType, mFlags, mScaleFactor);
    const bool changed = ours != theirs;
    // `ours` holds references, so this assigns the members themselves, and the comparison has to
    // come before it.
    ours = theirs;
    return changed;
}

std::int64_t ShapesChunk::ColorTablesEnd() const
{
    return ChunkDefinition::kSize +
           std::int64_t{ShapesColor::kRecordSize} * ColorsPerTable() * ColorTableCount();
}

// Must equal the sum of the sizes that EmitPieces hands out, as buffers are allocated and chunks
// placed in a file by it.
std::int64_t ShapesChunk::SizeInFile() const
{
    return ColorTablesEnd() + SizeWithOffsets(mSequences) + SizeWithOffsets(mFrames) +
           SizeWithOffsets(mBitmaps);
}

bool ShapesChunk::FitsBudget(DecodeBudget& budget) const
{
    bool fits = true;
    ForEachTable([&](auto table) {
        for (const auto& element : this->*table)
            fits = fits && budget.Spend(element->DecodedSize());
    });
    return fits;
}

BigEndianBuffer& ShapesChunk::LoadObject(BigEndianBuffer& buffer, DecodeBudget& budget)
{
    Clear();
    const ChunkDefinition definition = ChunkDefinition::Read(buffer);
    // The header is taken over before the checks, so it is set even when the chunk turns out bad.
    TakeHeader(definition);
    // Each step runs only if those before it succeeded, so the loaders can rely on a checked
    // definition.
    mGoodData =
        CheckDefinition(definition, buffer) && LoadColorTables(buffer, definition, budget) &&
        LoadRecords(buffer, definition.bitmaps, "bitmap", mVerbose, budget, mBitmaps) &&
        LoadRecords(buffer, definition.sequences, "sequence", mVerbose, budget, mSequences) &&
        LoadRecords(buffer, definition.frames, "frame", mVerbose, budget, mFrames);
    for (const auto& frame : mFrames)
        DeriveScaleFactor(*frame);
    return buffer;
}

bool ShapesChunk::LoadColorTables(BigEndianBuffer& buffer, const ChunkDefinition& definition,
                                  DecodeBudget& budget)
{
    // Colour tables have no offsets of their own: each starts where the one before it ended. With
    // 256 colours of 8 bytes, the second lies 2048 bytes behind the first.
    std::int64_t offset = definition.colorTables.offset;
    for (int i = 0; i < definition.colorTables.count; ++i) {
        auto table = std::make_unique<ShapesColorTable>(mVerbose);
        table->LoadObject(buffer, offset, definition.colorsPerTable, budget);
        if (!table->IsGood()) {
            wxLogError("[ShapesChunk] Error loading color table %d... Dropped", i);
            return false;
        }
        offset += table->RecordSize();
        mColorTables.push_back(std::move(table));
    }
    return true;
}

// Calls emit(size, write) for each piece of the chunk in turn; `write` puts it into a buffer.
void ShapesChunk::EmitPieces(const auto& emit) const
{
    ChunkDefinition definition = Definition();
    // Each table starts where the one before it ends, so the order here must match that of the
    // emit calls below.
    definition.sequences.offset = ColorTablesEnd();
    definition.frames.offset = definition.sequences.offset + SizeWithOffsets(mSequences);
    definition.bitmaps.offset = definition.frames.offset + SizeWithOffsets(mFrames);
    definition.size = definition.bitmaps.offset + SizeWithOffsets(mBitmaps);

    emit(ChunkDefinition::kSize, [&](BigEndianBuffer& buffer) { definition.Write(buffer); });
    EmitRecords(mColorTables, emit);
    EmitWithOffsets(mSequences, definition.sequences.offset, emit);
    EmitWithOffsets(mFrames, definition.frames.offset, emit);
    EmitWithOffsets(mBitmaps, definition.bitmaps.offset, emit);
}

BigEndianBuffer& ShapesChunk::SaveObject(BigEndianBuffer& buffer) const
{
    // The pieces go into the one buffer, one behind the other, so it needs room for SizeInFile()
    // bytes.
    EmitPieces([&](std::int64_t, const auto& write) { write(buffer); });
    return buffer;
}

std::ostream& ShapesChunk::SaveObject(std::ostream& stream) const
{
    EmitPieces([&](std::int64_t size, const auto& write) {
        BigEndianBuffer piece(size);
        write(piece);
        WriteBuffer(stream, piece);
    });
    return stream;
}
