/*
 * Plays permutations into the file of a RecordingSpeaker and looks for their samples there.
 * TearDown fails a test that leaves a temporary file or an untaken log message behind, so a test
 * that expects a message has to take it itself.
 */
#include "tests/sounds/RecordingSpeaker.h"
#include "tests/sounds/SoundsBytes.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Playback : public testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_THAT(mSpeaker.Litter(), IsEmpty());
        EXPECT_THAT(mLog.Take(), IsEmpty());
    }

    LogCapture mLog;
    RecordingSpeaker mSpeaker;
};

TEST_F(Playback, EverySampleReachesTheSpeaker)
{
    const Bytes samples = Samples(20'000);
    PermutationOf(StandardSound(samples)).PlaySound();
    EXPECT_TRUE(mSpeaker.Heard(samples));
    // By way of a file in TMPDIR, though that folder's name is not ASCII.
    EXPECT_TRUE(mSpeaker.HeldATemporaryFile());

    // A WAV file's samples are little-endian.
    Bytes swapped = samples;
    for (std::size_t i = 0; i < swapped.size(); i += 2)
        std::swap(swapped[i], swapped[i + 1]);
    PermutationOf(ExtendedSound(2, 16, samples)).PlaySound();
    EXPECT_TRUE(mSpeaker.Heard(swapped));

    // An empty sound must pass without a message, which TearDown checks.
    PermutationOf(StandardSound({})).PlaySound();
}

TEST_F(Playback, NoAudioDeviceIsAnError)
{
    // Replaces the disk driver that the speaker's constructor set.
    wxSetEnv("SDL_AUDIODRIVER", "absent");
    PermutationOf(StandardSound(Samples(10))).PlaySound();
    EXPECT_THAT(mLog.Take(), ElementsAre(HasSubstr("audio device")));
}

TEST_F(Playback, IsSkippedAfterAFailedExport)
{
    {
        // The limit stops the temporary file at 100 bytes, so there is nothing whole to play.
        const FileSizeLimit fullDisk(100);
        PermutationOf(StandardSound(Samples(1000))).PlaySound();
    }
    EXPECT_THAT(mLog.Take(), ElementsAre(HasSubstr("Could not write")));
    EXPECT_FALSE(mSpeaker.WasUsed());
}

} // namespace
