#include "sounds/model/Playback.h"

#include <wx/log.h>

// On GTK, wxSound may be built for the obsolete OSS device alone, and then reports success without
// playing anything.
#ifdef __WXGTK__

#include "common/Files.h"

#include <SDL.h>

#include <bit>
#include <memory>

namespace {

constexpr unsigned kBuffersPerSecond = 40;
constexpr Uint32 kPollMilliseconds = 10;
// When the queue is empty, the end of the sound is still on its way to the speaker.
constexpr Uint32 kDrainMilliseconds = 100;

bool PlayToEnd(const wxString& path)
{
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(NativePath(path).c_str(), &format, &samples, &length))
        return false;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(samples, SDL_FreeWAV);

    format.samples = std::bit_ceil(format.freq / kBuffersPerSecond);
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (device == 0)
        return false;
    const bool queued = SDL_QueueAudio(device, samples, length) == 0;
    SDL_PauseAudioDevice(device, SDL_FALSE);
    while (SDL_GetQueuedAudioSize(device) > 0 &&
           SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING)
        SDL_Delay(kPollMilliseconds);
    SDL_Delay(kDrainMilliseconds);
    SDL_CloseAudioDevice(device);
    return queued;
}

} // namespace

void PlayWaveFile(const wxString& path)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || !PlayToEnd(path))
        wxLogError("The sound could not be played on any audio device: %s",
                   wxString::FromUTF8(SDL_GetError()));
    SDL_Quit();
}

#else

#include <wx/sound.h>

void PlayWaveFile(const wxString& path)
{
    const wxSound sound(path);
    if (!sound.IsOk() || !sound.Play(wxSOUND_SYNC))
        wxLogError("The sound could not be played on any audio device.");
}

#endif
