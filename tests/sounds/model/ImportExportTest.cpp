// SoX makes the files that are imported, and judges the ones that are exported.

#include "common/Files.h"
#include "sounds/model/SoundsDefinition.h"
#include "tests/sounds/SoundsBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <bit>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// More than two blocks, and odd, so that an 8-bit mono file needs a padding byte.
constexpr int kFrames = 20'001;

// How SoX is told of samples as a sounds file holds them.
std::string Raw(int bits)
{
    return bits == 8 ? " -t raw -b 8 -e unsigned " : " -t raw -b 16 -e signed -B ";
}

// A Sun audio file, the simplest that libsndfile reads.
Bytes SunHeader(int encoding, int channels)
{
    // The header is 24 bytes long, and -1 leaves the length of the samples open, so any amount may
    // follow.
    return Bytes().Text(".snd").U32({24, -1, encoding, 22050, channels});
}

class ImportExport : public testing::Test {
protected:
    Bytes Imported(const std::string& name)
    {
        // Saving turns the import into the bytes of a permutation, header included, which can be
        // compared with what the builders make.
        AppleSoundHeader permutation;
        EXPECT_TRUE(permutation.LoadFromFile(mFolder.Path(name)));
        return Saved(permutation);
    }

    TempFolder mFolder;
    LogCapture mLog;
};

TEST_F(ImportExport, ImportsEveryEncodingWithItsSamples)
{
    const struct {
        const char* encoding;
        std::string name;
        int bits;
    } cases[] = {
        {"-b 8 -e unsigned", "a.wav", 8}, {"-b 8 -e signed", "a.aif", 8},   {"-b 16", "a.wav", 16},
        {"-b 16", "a.aif", 16},           {"-b 24", "a.wav", 16},           {"-b 24", "a.aif", 16},
        {"-b 32 -e float", "a.wav", 16},  {"-b 32 -e float", "a.aifc", 16},
    };
    for (const auto& [encoding, name, bits] : cases) {
        for (const int channels : {1, 2}) {
            const Bytes samples = Samples(kFrames * channels * bits / 8);
            mFolder.Write("raw", samples);
            // -D turns off dithering, which would alter samples. The 24-bit and float files are
            // made from 16-bit samples, so the import must give back exactly those.
            const std::string command = "sox -D -r 22050 -c " + std::to_string(channels) +
                                        Raw(bits) + "raw " + encoding + " " + name;
            mFolder.Run(command);
            // Mono 8-bit sounds get the short header, the others the extended one.
            const Bytes expected = bits == 8 && channels == 1
                                       ? StandardSound(samples)
                                       : ExtendedSound(channels, bits, samples);
            const Bytes imported = Imported(name);
            // EXPECT_EQ would print both sides, up to 80,004 bytes of samples each.
            EXPECT_TRUE(imported == expected)
                << command << ": " << imported.size() << " bytes for " << expected.size();
        }
    }
    EXPECT_THAT(mLog.Take(), IsEmpty());
}

TEST_F(ImportExport, FloatsKeepTheirLevelAndClipAboveFullScale)
{
    Bytes file = SunHeader(6, 1);
    // Full scale is 32768, so 0.5 becomes 16384, while 1.0 would be 32768 and is cut to 32767. NAN
    // must become silence.
    for (const float level : {0.5F, -0.25F, 1.0F, -1.0F, 3.0F, -1e30F, NAN})
        file.U32({std::bit_cast<std::uint32_t>(level)});
    mFolder.Write("loud.au", file);
    EXPECT_EQ(Imported("loud.au"),
              ExtendedSound(1, 16, Bytes().U16({16384, -8192, 32767, -32768, 32767, -32768, 0})));
}

TEST_F(ImportExport, AHighRateIsRelabelledWithoutResampling)
{
    mFolder.Write("raw", Samples(100));
    mFolder.Run("sox -r 48000 -c 1" + Raw(8) + "raw fast.wav");
    // 0xAC44 is 44100: the label changes, the 100 samples do not.
    EXPECT_EQ(Imported("fast.wav"), StandardSound(Samples(100)).Put32(8, 0xAC440000));
}

TEST_F(ImportExport, ARefusedImportSaysWhyAndAddsNothing)
{
    mFolder.Write("text.wav", Bytes().Text("This is no sound at all."));
    mFolder.Write("surround.au", SunHeader(3, 3).Zeros(600));
    // A gigabyte of companded samples, which would double. The file is a hole and takes no room.
    std::filesystem::resize_file(NativePath(mFolder.Write("long.au", SunHeader(1, 1))),
                                 24 + (1 << 30));
    // Nobody writes to the pipe, so an import that waited for its data would hang. The cut FLAC
    // still has its header and so opens, and fails only while its samples are read.
    mFolder.Run("mkfifo pipe.wav && sox -n -b 16 whole.flac synth 1 sine 440 && "
                "head -c 5000 whole.flac > cut.flac");

    // Doubled, long.au would need 2^31 bytes, one more than a signed 32-bit length holds.
    const std::pair<const char*, const char*> cases[] = {
        {"text.wav", "libsndfile could not open file."},
        {"pipe.wav", "libsndfile could not open file."},
        {"surround.au", "3 channels"},
        {"long.au", "too long"},
        {"cut.flac", "libsndfile read error."},
    };
    for (const auto& [name, reason] : cases) {
        SoundsDefinition definition;
        EXPECT_EQ(definition.NewPermutation(mFolder.Path(name)), nullptr) << name;
        EXPECT_EQ(definition.GetPermutationCount(), 0u) << name;
        // ElementsAre also insists on a single message for each file.
        EXPECT_THAT(mLog.Take(), ElementsAre(HasSubstr(reason)));
    }
}

TEST_F(ImportExport, ExportsReadBackTheSame)
{
    // Flipping the top bit turns unsigned samples into signed ones, 0x80 into 0, so the export has
    // to undo this to match Samples.
    Bytes signedSamples = Samples(kFrames);
    for (std::uint8_t& sample : signedSamples)
        sample ^= 0x80;
    const struct {
        Bytes sound;
        int channels;
        int bits;
    } cases[] = {
        {StandardSound(Samples(kFrames)).Put16(10, 0xFFFF), 1, 8}, // a rate with a fraction
        {CompressedSound(1, 8, signedSamples), 1, 8},
        {ExtendedSound(2, 8, Samples(2 * kFrames)), 2, 8},
        {ExtendedSound(1, 16, Samples(2 * kFrames)), 1, 16},
        {ExtendedSound(2, 16, Samples(4 * kFrames)), 2, 16},
    };
    for (const auto& [sound, channels, bits] : cases) {
        for (const bool aiff : {false, true}) {
            SCOPED_TRACE(testing::Message() << channels << " x " << bits << ", AIFF " << aiff);
            ASSERT_TRUE(PermutationOf(sound).SaveToWaveOrAiff(mFolder.Path("out"), aiff));
            // soxi gives type, rate, channels, bits and frames, in this order. The rate of
            // 22050.99998 must also come out as 22050, with its fraction dropped.
            EXPECT_EQ(mFolder.Run("for fact in t r c b s; do soxi -$fact out; done").String(),
                      wxString::Format("%s\n22050\n%d\n%d\n%d\n", aiff ? "aiff" : "wav", channels,
                                       bits, kFrames));
            const Bytes samples = Samples(kFrames * channels * bits / 8);
            EXPECT_TRUE(mFolder.Run("sox -D out" + Raw(bits) + "-") == samples);
            // Just the samples are compared, since the header may differ, as when the rate has
            // lost its fraction.
            EXPECT_TRUE(Imported("out").String().ends_with(samples.String()));
        }
    }
}

TEST_F(ImportExport, AFailedExportSaysSoAndKeepsTheOldFile)
{
    const wxString path = mFolder.Write("old.wav", Samples(3));
    // The three exports fail for different reasons: a rate of 0, a folder that does not exist, and
    // a limit of 100 bytes that stops the writing.
    const AppleSoundHeader withoutRate = PermutationOf(StandardSound({}).Put32(8, 0));
    EXPECT_FALSE(withoutRate.SaveToWaveOrAiff(path, false));
    const AppleSoundHeader empty = PermutationOf(StandardSound({}));
    EXPECT_FALSE(empty.SaveToWaveOrAiff(mFolder.Path("absent/new.wav"), false));
    {
        const FileSizeLimit fullDisk(100);
        EXPECT_FALSE(PermutationOf(StandardSound(Samples(1000))).SaveToWaveOrAiff(path, true));
    }
    EXPECT_EQ(mLog.Take().size(), 3u);
    // No half-written or temporary file may stay beside the old one.
    EXPECT_THAT(mFolder.List(), ElementsAre("old.wav"));
    EXPECT_EQ(mFolder.Read("old.wav"), Samples(3));
}

} // namespace
