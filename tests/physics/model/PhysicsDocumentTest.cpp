/*
 * Loads files built in memory into a PhysicsDocument and compares what it saves, or the reason it
 * logs when it refuses. The helpers start from RandomChunks(1) with its default seed, so files
 * built separately agree except for the change under test. A tolerated oddity must be saved as the
 * plain file, while a bad file must fail with one log entry.
 */
#include "physics/model/PhysicsDocument.h"

#include "tests/physics/PhysicsFile.h"
#include "tests/support/LogCapture.h"
#include "tools/samples/PhysicsSample.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// With one record in each table, the chunks lie at these offsets in the wad.
constexpr int kWad = 128;
// An offset adds the 16-byte header and the data of the chunk before: 16 + 156 = 172, then 172 +
// 16 + 14 = 202, 202 + 16 + 48 = 266 and 266 + 16 + 2 * 104 = 490.
constexpr int kEffectsAt = 172;
constexpr int kShotsAt = 202;
constexpr int kConstantsAt = 266;
constexpr int kWeaponsAt = 490;
// Counted from the start of the file: 128 + 490 + 16 + 134.
constexpr int kDirectory = 768;
constexpr int kNext = 4;
constexpr int kLength = 8;

Bytes Plain()
{
    return PhysicsFile(RandomChunks(1));
}

// Pads or cuts the table to `length` bytes; the length in the chunk's header follows, so the file
// stays consistent.
Bytes With(Table table, std::size_t length)
{
    Chunks chunks = RandomChunks(1);
    chunks[table].data.PadTo(length);
    return PhysicsFile(chunks);
}

Bytes Without(Table table)
{
    Chunks chunks = RandomChunks(1);
    chunks.erase(chunks.begin() + table);
    return PhysicsFile(chunks);
}

Bytes Inserting(std::ptrdiff_t position, const Chunk& chunk)
{
    Chunks chunks = RandomChunks(1);
    chunks.insert(chunks.begin() + position, chunk);
    return PhysicsFile(chunks);
}

Bytes Resaved(const Bytes& file)
{
    PhysicsDocument document;
    EXPECT_TRUE(Load(document, file));
    return Saved(document);
}

TEST(PhysicsDocument, SavesWhatItLoadedByteForByteWithZlibsChecksum)
{
    const Bytes file = PhysicsFile(RandomChunks(40));
    EXPECT_EQ(Resaved(file), file);
}

TEST(PhysicsDocument, SavesEveryLegalLayoutAsThePlainOne)
{
    // Loading drops what makes no whole record: 160 bytes hold one monster of 156. The backward
    // links visit monsters, weapons, effects, shots and constants, yet the save puts the tables in
    // the usual order.
    const std::pair<const char*, Bytes> cases[] = {
        {"old versions", Plain().Put16(0, 1).Put16(2, 1)},
        {"wrong checksum", Plain().Put32(68, 7)},
        {"wrong wad length", Plain().Put32(kDirectory + 4, -1)},
        {"short chunk headers", PhysicsFile(RandomChunks(1), 12)},
        {"long chunk headers", PhysicsFile(RandomChunks(1), 20)},
        {"unknown chunk", Inserting(2, {"what", Bytes(5, 1)})},
        {"table replaced by a later one", Inserting(0, {"FXpx", Bytes(42, 1)})},
        {"part of a record", With(kMonsters, 160)},
        {"third set of constants", With(kConstants, 312)},
        {"backward links", Plain()
                               .Put32(kWad + kNext, kWeaponsAt)
                               .Put32(kWad + kWeaponsAt + kNext, kEffectsAt)
                               .Put32(kWad + kConstantsAt + kNext, 0)},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(Resaved(file), Plain()) << name;
}

TEST(PhysicsDocument, ConstantsThatAChunkLacksStayAsTheyWere)
{
    Chunks chunks = RandomChunks(1);
    Bytes& constants = chunks[kConstants].data;
    // The later chunk has one set, so it replaces the first, and the second stays as the earlier
    // chunk gave it.
    constants = Bytes(104, 1).Append(constants.Slice(104, 104));
    EXPECT_EQ(Resaved(Inserting(5, {"PXpx", Bytes(104, 1)})), PhysicsFile(chunks));

    // With no chunk at all, both sets are zero.
    constants = Bytes(208, 0);
    EXPECT_EQ(Resaved(Without(kConstants)), PhysicsFile(chunks));
}

TEST(PhysicsDocument, RefusesABadFileAndSaysWhy)
{
    // The weapon data begin at 128 + 490 + 16 = 634 in a file of 778 bytes, which leaves 144, one
    // fewer than the 145 claimed. A shot table of 47 bytes, one short of a record, counts as
    // missing.
    const std::pair<Bytes, const char*> cases[] = {
        {Plain().Put16(0, 0), "Incorrect version/data version (0/0)"},
        {Plain().Put16(0, 3), "Incorrect version/data version (3/0)"},
        {Plain().Put16(2, 2), "Incorrect version/data version (2/2)"},
        {Plain().Put16(2, -1), "Incorrect version/data version (2/-1)"},
        {Plain().Put16(76, 2), "wad count must be 1"},
        {Plain().Put16(kDirectory + 8, 1), "first wad index must be 0"},
        {Plain().PadTo(127), "shorter than it claims"},
        {Plain().PadTo(kDirectory + 9), "shorter than it claims"},
        {Plain().Put32(72, -1), "directory offset is negative"},
        {Plain().Put16(80, -16), "header size is negative"},
        {Plain().Put16(80, 0x7FFF), "outside the file"},
        {Plain().Put32(kDirectory, -1), "outside the file"},
        {Plain().Put32(kWad + kNext, 0x7FFFFFFF), "outside the file"},
        {Plain().Put32(kWad + kLength, -156), "length (-156) does not fit"},
        {Plain().Put32(kWad + kLength, 0x7FFFFFFF), "does not fit"},
        {Plain().Put32(kWad + kWeaponsAt + kLength, 145), "does not fit"},
        {Plain().Put32(kWad + kWeaponsAt + kNext, kShotsAt), "loops"},
        {Plain().Put16(80, 0), "\"MNpx\" is missing"},
        {Without(kEffects), "\"FXpx\" is missing"},
        {With(kShots, 47), "\"PRpx\" is missing"},
        {With(kWeapons, 0), "\"WPpx\" is missing"},
    };
    LogCapture log;
    for (const auto& [file, reason] : cases) {
        PhysicsDocument document;
        EXPECT_FALSE(Load(document, file)) << reason;
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(reason)));
    }
}

TEST(PhysicsDocument, TheSampleHasARecordForEveryBuiltInName)
{
    PhysicsDocument document;
    ASSERT_TRUE(Load(document, Bytes::WrittenBy(WritePhysicsSample)));
    // The 218 bytes are the header of 128, five chunk headers of 16 and the directory of 10.
    EXPECT_EQ(document.SizeInFile(), 218 + 47 * 156 + 73 * 14 + 39 * 48 + 2 * 104 + 10 * 134);
}

} // namespace
