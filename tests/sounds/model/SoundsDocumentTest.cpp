/*
 * Loads hand-made sounds files, inspects or changes the document, and compares what it saves with
 * the expected bytes. Many cases take a file from OneSound or SoundsFile and overwrite single
 * fields, with kRecord and kSound as the bases of the offsets. Tests that loop mostly load into
 * the same mDocument again, so they also show that a load replaces the old content or, if refused,
 * leaves it alone.
 */
#include "sounds/model/SoundsDocument.h"

#include "tests/sounds/SoundsBytes.h"
#include "tests/support/LogCapture.h"
#include "tools/samples/SoundsSample.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// This is 260, and kSound is 324: with a single record the sounds begin right after it.
constexpr std::size_t kRecord = RecordAt(0);
// Where the permutation of OneSound starts.
constexpr std::size_t kSound = RecordAt(1);

Bytes OneSound(const Bytes& sound = StandardSound(Samples(10)))
{
    return SoundsFile(1, 1, {{sound}});
}

class SoundsFiles : public testing::Test {
protected:
    SoundsDocument mDocument;
    LogCapture mLog;
};

TEST_F(SoundsFiles, EveryFieldIsReadFromItsPlaceAndWrittenBack)
{
    const Bytes looped =
        StandardSound(Samples(1000)).Put32(8, 0x56EE8BA3).Put32(12, 7).Put32(16, 9);
    // Two sources of two classes: records 0 and 1 are the 8-bit classes, 2 and 3 the 16-bit ones.
    Bytes file = SoundsFile(2, 2,
                            {{looped, CompressedSound(2, 8, Samples(22))},
                             {},
                             {ExtendedSound(2, 16, Samples(600'000)).Put8(21, 72)},
                             {ExtendedSound(2, 8, Samples(6)), StandardSound({})}});
    file.Put16(kRecord, -7).Put16(kRecord + 2, 3).Put16(kRecord + 4, 0x8041);
    file.Put16(kRecord + 6, 29491).Put32(kRecord + 8, 0x18000).Put32(kRecord + 12, 0xFFFFFFFF);
    // These two have no check of their own below, but must survive saving.
    file.Put16(kRecord + 18, 0xBEEF).Put32(kRecord + 52, 0xCAFEF00D);
    file.Put16(RecordAt(1) + 2, -1).Put16(RecordAt(1) + 6, 100).Put32(RecordAt(1) + 8, 0x01000001);
    ASSERT_TRUE(Load(mDocument, file));

    const SoundsDefinition& first = *mDocument.Get8BitSoundDefinition(0);
    EXPECT_EQ(first.mClassId, -7);
    EXPECT_EQ(first.mBehavior, 3);
    EXPECT_EQ(first.mSoundFlags, 0x8041);
    // 29491 is nine tenths of 32768. The 100 in the next class is no such step, hence -1 there.
    EXPECT_EQ(first.GetChance(), 9);
    EXPECT_EQ(first.mLowPitch, 1.5);
    // 64 bytes of header and 22 of samples.
    EXPECT_EQ(first.GetPermutation(1)->Size(), 86u);
    EXPECT_EQ(first.GetPermutation(2), nullptr);
    EXPECT_EQ(mDocument.Get8BitSoundDefinition(1)->GetChance(), -1);
    EXPECT_EQ(mDocument.Get16BitSoundDefinition(0)->GetPermutation(0)->Size(), 600'064u);
    EXPECT_EQ(mDocument.GetSoundDefinition(0, 2), nullptr);
    EXPECT_EQ(mDocument.GetSoundDefinition(2, 0), nullptr);

    EXPECT_EQ(Saved(mDocument), file);
    EXPECT_THAT(mLog.Take(), IsEmpty());
}

TEST_F(SoundsFiles, AddingAClassKeepsTheHeaderForm)
{
    const std::vector<Bytes> sound{StandardSound(Samples(5))};
    // A new record goes to the end of its source, so with two sources the records of the second
    // move back. In the third file the second count is 0 and the first one counts the classes, and
    // saving must keep it that way.
    const std::pair<Bytes, Bytes> cases[] = {
        {SoundsFile(2, 1, {sound, sound}), SoundsFile(2, 2, {sound, {}, sound, {}})},
        {SoundsFile(1, 1, {sound}), SoundsFile(1, 2, {sound, {}})},
        {SoundsFile(3, 0, {{}, sound, {}}), SoundsFile(4, 0, {{}, sound, {}, {}})},
    };
    for (const auto& [before, after] : cases) {
        ASSERT_TRUE(Load(mDocument, before));
        EXPECT_EQ(Saved(mDocument), before);

        const int added = mDocument.GetSoundCount();
        mDocument.AddSoundDefinition();
        for (const int source : {0, 1}) {
            if (SoundsDefinition* definition = mDocument.GetSoundDefinition(source, added)) {
                // A new class has the id -1; setting it to 0 makes it equal to the empty records
                // of SoundsFile. In a file with one source there is no definition for source 1.
                EXPECT_EQ(std::exchange(definition->mClassId, 0), -1);
            }
        }
        EXPECT_EQ(Saved(mDocument), after);
    }
}

TEST_F(SoundsFiles, ADocumentWithoutClassesReopensWithItsSources)
{
    for (const Bytes& file : {SoundsFile(2, 1, {{}, {}}), OneSound(), SoundsFile(1, 0, {{}})}) {
        ASSERT_TRUE(Load(mDocument, file));
        // Asked before the deletion, after which no definition is left to tell.
        const bool twoSources = mDocument.Get16BitSoundDefinition(0) != nullptr;
        mDocument.DeleteSoundDefinition(0);

        SoundsDocument reopened;
        ASSERT_TRUE(Load(reopened, Saved(mDocument)));
        EXPECT_EQ(reopened.GetSoundCount(), 0);
        EXPECT_EQ(Saved(reopened), Saved(mDocument));
        // A class has to be added before the number of sources shows again.
        reopened.AddSoundDefinition();
        EXPECT_EQ(reopened.Get16BitSoundDefinition(0) != nullptr, twoSources);
    }
}

TEST_F(SoundsFiles, AClassThatTheHeaderCouldNotCountIsRefused)
{
    const Bytes full = SoundsFile(1, 32767, std::vector<std::vector<Bytes>>(32767));
    ASSERT_TRUE(Load(mDocument, full));
    // The count is a signed 16-bit field, in which 32768 would read back as -32768.
    EXPECT_FALSE(mDocument.AddSoundDefinition());
    EXPECT_THAT(mLog.Take(), ElementsAre(HasSubstr("32767")));
    EXPECT_FALSE(mDocument.IsModified());
    EXPECT_TRUE(Saved(mDocument) == full);
}

TEST_F(SoundsFiles, SavingTidiesWhatHasNoMeaning)
{
    const Bytes a = StandardSound(Samples(3));
    // The first sound takes 25 bytes and this one 72, so swapping the offsets to 25 and 0 makes
    // this one the first permutation.
    const Bytes b = ExtendedSound(1, 16, Samples(8));
    const Bytes none = SoundsFile(1, 1, {{}});
    // Saving gives the plain form: stray bytes vanish, permutations follow the order of their
    // slots, 16-bit twos gets an extended header, and a sound with a count of three channels is
    // saved as mono.
    const struct {
        const char* what;
        Bytes file;
        Bytes saved;
    } cases[] = {
        {"unused bytes",
         OneSound().Put32(100, -1).Put32(kRecord + 60, -1).Put32(kSound, -1).Zeros(9), OneSound()},
        {"another order", SoundsFile(1, 1, {{a, b}}).Put32(kRecord + 32, 25).Put32(kRecord + 36, 0),
         SoundsFile(1, 1, {{b, a}})},
        {"a negative group offset", OneSound().Put32(kRecord + 20, -1).Put32(kRecord + 28, -1),
         none},
        {"an empty group far away", Bytes(none).Put32(kRecord + 20, 1 << 30), none},
        {"16-bit twos", OneSound(CompressedSound(1, 16, Samples(8))), OneSound(b)},
        {"three channels", OneSound(b).Put32(kSound + 4, 3), OneSound(b)},
    };
    for (const auto& [what, file, saved] : cases) {
        ASSERT_TRUE(Load(mDocument, file)) << what;
        EXPECT_EQ(Saved(mDocument), saved) << what;
    }
}

TEST_F(SoundsFiles, ABadFileIsRefusedWithItsReasonAndChangesNothing)
{
    const Bytes extended = OneSound(ExtendedSound(1, 16, Samples(8)));
    const Bytes compressed = OneSound(CompressedSound(1, 8, Samples(8)));
    // Several values lie just past a limit: a chance of 29492 is one more than the 29491 accepted
    // above, a length of 33 is one more than the 32 bytes left at 324, offset -325 points one byte
    // before the file, and offset 11 leaves 21 bytes for a header of 22.
    const std::pair<Bytes, const char*> cases[] = {
        {Bytes(), "Incorrect version/tag, (0/0)"},
        {OneSound().Put32(0, 2), "Incorrect version/tag, (2/736e6432)"},
        {OneSound().Put32(0, -1), "Incorrect version/tag, (-1/736e6432)"},
        {OneSound().Put8(7, '3'), "Incorrect version/tag, (1/736e6433)"},
        {SoundsFile(-1, 3, {}), "Incorrect Sound/Source count (3/-1)"},
        {SoundsFile(3, 1, {{}, {}, {}}), "Incorrect Sound/Source count (1/3)"},
        {SoundsFile(2, 1, {{}, {}}).PadTo(RecordAt(2) - 1), "ends before its definitions"},
        {OneSound().Put16(kRecord + 2, 4), "incorrect Behavior/Chance (4/0)"},
        {OneSound().Put16(kRecord + 6, 29492), "incorrect Behavior/Chance (0/29492)"},
        {OneSound().Put16(kRecord + 16, 6), "incorrect permutation count : 6"},
        {OneSound().Put16(kRecord + 16, -1), "incorrect permutation count : -1"},
        {OneSound().Put32(kRecord + 28, 33), "incorrect group offset / total length (324/33)"},
        {OneSound().Put32(kRecord + 28, -300), "incorrect group offset / total length (324/-300)"},
        {OneSound().Put32(kRecord + 32, 0x7FFFFFFF), "incorrect permutation offset"},
        {OneSound().Put32(kRecord + 32, -325), "incorrect permutation offset"},
        {OneSound().Put32(kRecord + 32, 11), "ends inside a sound header"},
        {Bytes(extended).Put32(kRecord + 28, 0).PadTo(kSound + 63), "ends inside a sound header"},
        {OneSound().Put8(kSound + 20, 5), "Unknown header type 05."},
        {OneSound().Put32(kSound + 4, -1), "Negative sound length"},
        {Bytes(extended).Put32(kSound + 22, 0x80000001), "Negative sound length"},
        {Bytes(compressed).Put8(kSound + 43, 'x'), "Unsupported compression format 'twox.'"},
        {Bytes(compressed).Put16(kSound + 56, 0), "Unsupported compression format 'twos.'"},
    };
    // This content must still be there after each refusal.
    const Bytes good = SoundsFile(2, 0, {{StandardSound(Samples(4))}, {}});
    ASSERT_TRUE(Load(mDocument, good));
    for (const auto& [file, reason] : cases) {
        EXPECT_FALSE(Load(mDocument, file)) << reason;
        EXPECT_THAT(mLog.Take(), Contains(HasSubstr(reason)));
        EXPECT_EQ(Saved(mDocument), good) << reason;
    }
}

TEST_F(SoundsFiles, OfSamplesPastTheEndTheWholeFramesAreKept)
{
    const Bytes sound = ExtendedSound(2, 16, Samples(8));
    // A frame takes 4 bytes and 8 + 3 bytes are there, so two frames stay and the last 3 bytes go.
    ASSERT_TRUE(Load(mDocument, OneSound(sound).Put32(kSound + 22, 0x7FFFFFFF).U8({1, 2, 3})));
    EXPECT_THAT(mLog.Take(), ElementsAre(HasSubstr("ends before the samples of 1 of")));
    EXPECT_EQ(Saved(mDocument), OneSound(sound));
}

TEST_F(SoundsFiles, RecordsMayShareASoundButNotWithoutBound)
{
    const auto sharedBy = [](int classes) {
        Bytes file = SoundsFile(1, classes, std::vector<std::vector<Bytes>>(classes));
        // The group of an empty record starts where the records end, which is where the sound is
        // appended, and its slot offsets are 0. So the five slots of each class lead to the same
        // sound.
        for (int i = 0; i < classes; ++i)
            file.Put16(RecordAt(i) + 16, 5);
        return file.Append(StandardSound(Samples(100'000)));
    };
    ASSERT_TRUE(Load(mDocument, sharedBy(20)));
    EXPECT_EQ(mDocument.Get8BitSoundDefinition(19)->GetPermutation(4)->Size(), 100'022u);

    // The 100 permutations above come to about 10 MB; these 5000 would come to 500 MB.
    EXPECT_FALSE(Load(mDocument, sharedBy(1000)));
    EXPECT_THAT(mLog.Take(), ElementsAre(HasSubstr("share the same samples")));
}

TEST_F(SoundsFiles, TheSampleOpensQuietlyAndHasEveryKindOfHeader)
{
    const Bytes sample = Bytes::WrittenBy(WriteSoundsSample);
    ASSERT_TRUE(Load(mDocument, sample));
    EXPECT_TRUE(mDocument.SourcesAgree());
    EXPECT_THAT(mLog.Take(), IsEmpty());

    std::set<int> kinds;
    // The group offset is at 20 in the record, and the header type at 20 in the sound it leads to.
    for (int i = 0; i < mDocument.GetSoundCount(); ++i)
        kinds.insert(sample.at(sample.Get32(RecordAt(i) + 20) + 20));
    EXPECT_THAT(kinds, ElementsAre(0x00, 0xFE, 0xFF));
}

} // namespace
