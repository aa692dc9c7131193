// Where each editable member lies in its record is tested through the forms.

#include "physics/model/PhysicsDocument.h"
#include "tests/support/Bytes.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Short input is padded to the size of the record. The load must end exactly at the record's end,
// so a field left out of it fails here, before any value is compared.
template <typename Record>
Record Loaded(Bytes bytes)
{
    BigEndianBuffer buffer(bytes.PadTo(Record::kSize).data(), Record::kSize);
    Record record;
    EXPECT_EQ(record.LoadObject(buffer).Remaining(), 0);
    EXPECT_TRUE(record.IsGood());
    return record;
}

// The bytes start as 0xEE, so one that SaveObject passes over without writing doesn't look like a
// saved zero.
template <typename Record>
Bytes Written(const Record& record)
{
    Bytes bytes(Record::kSize, 0xEE);
    BigEndianBuffer buffer(bytes.data(), Record::kSize);
    record.SaveObject(buffer);
    return bytes;
}

// The dump of a record in which every 16-bit word holds its own offset.
template <typename Record>
std::string DumpOfOffsets()
{
    Bytes bytes;
    // A fixed-point number spans two such words: at offset 4 it reads 4 + 6 / 65536, which is
    // dumped as 4.00009.
    while (bytes.size() < Record::kSize)
        bytes.U16({std::ssize(bytes)});
    return (std::ostringstream() << Loaded<Record>(bytes)).str();
}

TEST(PhysicsRecords, ACollectionWordKeepsOnlyItsLowByteUnlessItMeansNone)
{
    // The low five bits are the collection and the next three the colour table: 0x34 is 1 * 32 +
    // 20. With all eight bits set, the word means none and is written as -1. 0x7F has collection
    // 31 too, but colour table 3, so it stays.
    const struct {
        int read, collection, colorTable, written;
    } cases[] = {
        {0xFFFF, 31, 7, -1},   {0x00FF, 31, 7, -1},  {0x1234, 20, 1, 0x34},
        {0x007F, 31, 3, 0x7F}, {0x00E5, 5, 7, 0xE5},
    };
    for (const auto& [read, collection, colorTable, written] : cases) {
        const auto effect = Loaded<EffectDefinition>(Bytes().U16({read}));
        EXPECT_EQ(effect.mCollection, collection) << read;
        EXPECT_EQ(effect.mColorTable, colorTable) << read;
        EXPECT_EQ(Written(effect).Get16(0), written) << read;
    }
}

TEST(PhysicsRecords, AnAngleIsHeldInDegreesAndSavedAsTheNearestStep)
{
    auto attack = Loaded<AttackDefinition>(Bytes().U16({0, 0, -128}));
    EXPECT_EQ(attack.mError, -90);
    // A step is 360 / 512 = 0.703125 degrees. 1.0 is 1.42 steps and goes to 1, while 1.1 is 1.56
    // steps and goes to 2. -0.3515625 is exactly half a step and goes to 0, not -1.
    for (const auto& [degrees, angle] :
         {std::pair{1.0, 1}, {1.1, 2}, {-0.3515625, 0}, {-0.4, -1}}) {
        attack.mError = degrees;
        EXPECT_EQ(Written(attack).Get16(4), angle) << degrees;
    }
}

TEST(PhysicsRecords, AWeaponsUnusedWordIsSavedAsMinusOne)
{
    const Bytes weapon = Bytes(134, 0).Put16(46, 7);
    EXPECT_EQ(Written(Loaded<WeaponDefinition>(weapon)), Bytes(weapon).Put16(46, -1));
}

TEST(PhysicsRecords, DumpsGiveALineForEachFieldAndSetSubRecordsOff)
{
    EXPECT_EQ(DumpOfOffsets<EffectDefinition>(),
              "Collection: 0\nColor Table: 0\nShape: 2\nSound Pitch: 4.00009\nFlags: 8\n"
              "Delay: 10\nDelay Sound: 12\n");
    // The error at offset 144 holds 144 steps, which are dumped as 144 * 360 / 512 = 101.25
    // degrees.
    EXPECT_THAT(DumpOfOffsets<MonsterDefinition>(),
                AllOf(HasSubstr("\nmHalfVisualArc: 72\nmHalfVerticalVisualArc: 74\n"),
                      HasSubstr("\nmShrapnelDamage: \nType: 92\nFlags: 94\nBase: 96\nRandom: 98\n"
                                "Scale: 100.002\n\nmHitShapes: 104\n"),
                      EndsWith("\n\nmRangedAttack: \nType: 140\nRepetitions: 142\nError: 101.25\n"
                               "Range: 146\nAttack Shape: 148\ndx: 150\ndy: 152\ndz: 154\n\n")));
    EXPECT_THAT(DumpOfOffsets<ProjectileDefinition>(),
                AllOf(HasSubstr("\nmDamage\nType: 20\n"), HasSubstr("\nScale: 28.0005\nmFlags: ")));
    // The dump goes from 44 straight to 48, as the word at 46 isn't shown.
    EXPECT_THAT(DumpOfOffsets<WeaponDefinition>(),
                AllOf(StartsWith("mItemType: 0\nmPowerupType: 2\n"),
                      HasSubstr("\nmHorizontalAmplitude: 34.0005\n"),
                      HasSubstr("\nmReloadingShape: 44\nmChargingShape: 48\n"),
                      HasSubstr("\nmPowerupTicks: 60\nmPrimaryTrigger: mRoundsPerMagazine: 62\n"),
                      EndsWith("\nmBurstCount: 132\n\n")));
    EXPECT_THAT(DumpOfOffsets<PhysicsConstants>(),
                HasSubstr("\nEternal Angular Deceleration: 68.0011\n"));
}

} // namespace
