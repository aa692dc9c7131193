// Import, export and playback.

#include "common/BigEndianBuffer.h"
#include "common/Files.h"
#include "sounds/model/AppleSoundHeader.h"
#include "sounds/model/Playback.h"
#include "sounds/model/sf_adapter.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Format = AppleSoundHeader::Format;

constexpr int kMaxChannels = 2;
constexpr int kMaxImportHertz = 44100;
constexpr sf_count_t kBlockFrames = 8192;
// More than the headers around one sound take, in a sounds file or in an exported one.
constexpr sf_count_t kHeaderRoom = 1024;

int RawFormat(Format format)
{
    const int eightBit = format.signedEightBit ? SF_FORMAT_PCM_S8 : SF_FORMAT_PCM_U8;
    return SF_FORMAT_RAW | SF_ENDIAN_BIG | (format.sixteenBit ? SF_FORMAT_PCM_16 : eightBit);
}

int ExportFormat(Format format, bool aiff)
{
    // AIFF has no unsigned samples: libsndfile would write a variant that few programs read.
    const int eightBit = aiff ? SF_FORMAT_PCM_S8 : SF_FORMAT_PCM_U8;
    return (aiff ? SF_FORMAT_AIFF : SF_FORMAT_WAV) |
           (format.sixteenBit ? SF_FORMAT_PCM_16 : eightBit);
}

// libsndfile counts the byte that pads an odd number of samples as one more frame, a click.
void UncountAiffPadding(std::vector<std::uint8_t>& file, std::uint32_t frames,
                        std::uint32_t sampleBytes)
{
    constexpr std::uint32_t kFirstChunk = 12;
    constexpr std::uint32_t kChunkHeaderSize = 8;
    constexpr std::uint32_t kBytesBeforeSamples = 8;

    BigEndianBuffer chunks(file.data(), file.size());
    for (std::uint32_t start = kFirstChunk; chunks.Holds(start, kChunkHeaderSize);) {
        chunks.Position(start);
        const std::uint32_t tag = chunks.ReadULong();
        if (tag == FourCharCode("SSND")) {
            chunks.WriteULong(kBytesBeforeSamples + sampleBytes);
            return;
        }
        start += kChunkHeaderSize + chunks.ReadULong();
        if (tag == FourCharCode("COMM")) {
            chunks.ReadShort(); // the number of channels
            chunks.WriteULong(frames);
        }
    }
}

SNDFILE_ptr OpenSoundFile(const wxString& path, SF_INFO& info)
{
    // A pipe would keep libsndfile waiting for ever.
    if (!OpenFile(path))
        return nullptr;
#ifdef _WIN32
    return SNDFILE_ptr(sf_wchar_open(NativePath(path).c_str(), SFM_READ, &info));
#else
    return SNDFILE_ptr(sf_open(NativePath(path).c_str(), SFM_READ, &info));
#endif
}

// Full scale is 1 on one side and 2^31 on the other, so an integer sample comes through exactly.
int ToIntegerSample(double level)
{
    constexpr double kFullScale = 0x1p31;
    if (std::isnan(level))
        return 0;
    return static_cast<int>(std::clamp(level * kFullScale, -kFullScale, kFullScale - 1));
}

enum class Copy { Done, ReadError, WriteError };

// Copies the frames and closes the target. They are read as reals because libsndfile, asked for
// integers, does not scale floating-point samples and so yields silence.
Copy CopyFrames(const SNDFILE_ptr& source, SNDFILE_ptr target, sf_count_t frames, int channels)
{
    if (!source)
        return Copy::ReadError;
    if (!target)
        return Copy::WriteError;

    std::vector<double> levels(kBlockFrames * channels);
    std::vector<int> block(levels.size());
    for (; frames > 0; frames -= kBlockFrames) {
        const sf_count_t count = std::min(frames, kBlockFrames);
        if (sf_readf_double(source.get(), levels.data(), count) != count)
            return Copy::ReadError;
        std::ranges::transform(levels, block.begin(), ToIntegerSample);
        if (sf_writef_int(target.get(), block.data(), count) != count)
            return Copy::WriteError;
    }
    return sf_close(target.release()) == 0 ? Copy::Done : Copy::WriteError;
}

wxString Describe(Copy failure)
{
    return failure == Copy::ReadError ? "libsndfile read error" : "libsndfile write error";
}

} // namespace

bool AppleSoundHeader::LoadFromFile(const wxString& path)
try {
    SF_INFO info{};
    const SNDFILE_ptr source = OpenSoundFile(path, info);
    if (!source) {
        wxLogError("[AppleSoundHeader] libsndfile could not open file.");
        return false;
    }
    if (info.channels > kMaxChannels) {
        wxLogError("[AppleSoundHeader] The file has %d channels; a sound is mono or stereo.",
                   info.channels);
        return false;
    }
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    const Format format{.sixteenBit = subtype != SF_FORMAT_PCM_S8 && subtype != SF_FORMAT_PCM_U8,
                        .stereo = info.channels > 1};
    if (info.frames > (kMaxFileSize - kHeaderRoom) / format.BytesPerFrame()) {
        wxLogError("[AppleSoundHeader] The sound is too long for a sounds file.");
        return false;
    }

    // A faster sound is only relabelled, and plays slower than it was recorded.
    const int hertz = std::min(info.samplerate, kMaxImportHertz);
    const sf_count_t frames = std::max<sf_count_t>(info.frames, 0);
    std::vector<std::uint8_t> samples;
    sf_adapter target(samples, frames * format.BytesPerFrame());
    const Copy result = CopyFrames(source, target.Open(RawFormat(format), info.channels, hertz),
                                   frames, info.channels);
    if (result != Copy::Done) {
        wxLogError("[AppleSoundHeader] %s.", Describe(result));
        return false;
    }
    SetSound(format, hertz, std::move(samples));
    return true;
} catch (const std::bad_alloc&) {
    wxLogError("[AppleSoundHeader] There is not enough memory to import the sound.");
    return false;
}

bool AppleSoundHeader::SaveToWaveOrAiff(const wxString& path, bool aiff) const
try {
    const Format format = GetFormat();
    const int channels = format.Channels();
    const auto hertz = static_cast<int>(mSampleRate >> 16);

    // The file is made in memory, since libsndfile goes back to its header and SaveFile cannot.
    std::vector<std::uint8_t> file;
    sf_adapter source(mData);
    sf_adapter target(file, std::ssize(mData) + kHeaderRoom);
    const Copy result = CopyFrames(source.Open(RawFormat(format), channels, hertz),
                                   target.Open(ExportFormat(format, aiff), channels, hertz),
                                   FrameCount(), channels);
    if (result != Copy::Done) {
        wxLogError("[AppleSoundHeader] %s", Describe(result));
        return false;
    }
    if (aiff)
        UncountAiffPadding(file, FrameCount(), mData.size());

    const std::error_code error = SaveFile(path, GenericEndianBuffer(file.data(), file.size()));
    if (error)
        wxLogError("[AppleSoundHeader] Could not write \"%s\": %s.", path,
                   wxString(error.message()));
    return !error;
} catch (const std::bad_alloc&) {
    wxLogError("[AppleSoundHeader] There is not enough memory to export the sound.");
    return false;
}

void AppleSoundHeader::PlaySound() const
{
    // The name is used as it was reserved: with ".wav" added it could be anybody's file.
    const wxString path = CreateTemporaryFile("sf");
    if (path.empty())
        return; // the framework has logged why
    if (SaveToWaveOrAiff(path, false))
        PlayWaveFile(path);
    wxRemoveFile(path);
}
