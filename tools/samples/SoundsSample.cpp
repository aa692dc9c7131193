/*
 * Turns formulas into sampled sounds and saves them as a sounds document. Each row of kClasses
 * pairs a voice with its length, number of permutations and behaviour. WriteSoundsSample adds a
 * definition for a row, then for each source calls Fill, which has Synthesise sample the voice
 * once per permutation. Voices depend on time alone, so sample rates, permutations and stereo
 * channels can each evaluate them at their own moments.
 */
#include "tools/samples/SoundsSample.h"

#include "sounds/model/SoundsDocument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

using Format = AppleSoundHeader::Format;

// A sine wave's level after so many cycles.
double Sine(double cycles)
{
    return std::sin(2 * std::numbers::pi * cycles);
}

double Decay(double time, double rate)
{
    return std::exp(-rate * time);
}

// Noise with nothing much above `hertz`, the same on every machine.
double Noise(double time, double hertz)
{
    // Hashes a whole step to a level from -1 to just below 1. Adding 1 keeps step 0 from hashing
    // to itself.
    const auto randomLevel = [](std::uint32_t step) {
        for (int round = 0; round < 3; ++round)
            step = (step ^ step >> 15) * 0x9E3779B1 + 1;
        return step / 0x1p31 - 1;
    };
    const auto step = static_cast<std::uint32_t>(time * hertz);
    // Blends the levels of neighbouring steps: at 900 hertz, time 0.0015 is 1.35 steps, so 35% of
    // the way from step 1 to step 2. Time must not be negative.
    return std::lerp(randomLevel(step), randomLevel(step + 1), time * hertz - step);
}

// Each voice gives its level, from -1 to 1, at a time in seconds.

double Bell(double t)
{
    return 0.6 * Sine(660 * t) * Decay(t, 4) + 0.4 * Sine(1822 * t) * Decay(t, 7);
}

double Zap(double t)
{
    // The frequency is the slope of the cycle count: 1980 hertz at the start, then falling.
    return Sine(220 * (1 - Decay(t, 9))) * Decay(t, 8);
}

double Blast(double t)
{
    return (0.7 * Noise(t, 900) + 0.3 * Sine(48 * t)) * Decay(t, 4);
}

double Footstep(double t)
{
    return 0.5 * Noise(t, 2500) * Decay(t, 45) + 0.5 * Sine(95 * t) * Decay(t, 25);
}

double Drip(double t)
{
    // The quadratic term raises the pitch, 600 + 7000t hertz, to 2350 by 0.25 seconds.
    return Sine(600 * t + 3500 * t * t) * Decay(t, 22);
}

double Siren(double t)
{
    return 0.6 * Sine(700 * t + 20 * Sine(1.5 * t));
}

double Arpeggio(double t)
{
    constexpr double kNotes[] = {523, 659, 784, 1047};
    constexpr double kNoteSeconds = 0.1;
    // The last note rings on: at 0.5 seconds it is still note 3, with an age of 0.2.
    const int note = std::min(static_cast<int>(t / kNoteSeconds), 3);
    const double age = t - note * kNoteSeconds;
    return 0.8 * Sine(kNotes[note] * age) * Decay(age, 14);
}

double Clang(double t)
{
    return Sine(310 * t + 0.8 * Decay(t, 5) * Sine(437 * t)) * Decay(t, 5);
}

double Chirp(double t)
{
    return 0.6 * Sine(2200 * t + 9 * Sine(11 * t)) * std::abs(Sine(5.5 * t));
}

double Motor(double t)
{
    return 0.5 * Sine(70 * t + 25 * t * t + 0.4 * Sine(140 * t)) + 0.15 * Noise(t, 3000);
}

double Wind(double t)
{
    return Noise(t, 1100) * (0.45 + 0.3 * Sine(0.6 * t));
}

double Hum(double t)
{
    // The two low tones are 2 hertz apart, so they beat twice a second.
    return 0.3 * Sine(110 * t) + 0.25 * Sine(112 * t) + 0.15 * Sine(330 * t);
}

constexpr std::uint16_t kCannotBeRestarted = 1 << 0;
constexpr std::uint16_t kCannotChangePitch = 1 << 3;
constexpr std::uint16_t kAmbient = 1 << 6;

struct SoundClass {
    double (*voice)(double time);
    double seconds;
    int permutations;
    std::int16_t volume;
    std::uint16_t flags = 0;
    int chance = 0;
    bool stereo = false;
};

constexpr SoundClass kClasses[] = {
    {.voice = Bell, .seconds = 1.2, .permutations = 3, .volume = 1},
    {.voice = Zap, .seconds = 0.45, .permutations = 4, .volume = 2},
    {.voice = Blast, .seconds = 1.2, .permutations = 2, .volume = 2, .stereo = true},
    {.voice = Footstep, .seconds = 0.2, .permutations = 5, .volume = 0},
    {.voice = Drip, .seconds = 0.25, .permutations = 3, .volume = 0, .chance = 5},
    {.voice = Siren, .seconds = 1.4, .permutations = 1, .volume = 2, .flags = kCannotBeRestarted},
    {.voice = Arpeggio,
     .seconds = 0.6,
     .permutations = 2,
     .volume = 1,
     .flags = kCannotChangePitch},
    {.voice = Clang, .seconds = 0.9, .permutations = 3, .volume = 1},
    {.voice = Chirp, .seconds = 0.55, .permutations = 4, .volume = 0, .chance = 3},
    {.voice = Motor, .seconds = 1.2, .permutations = 2, .volume = 1, .flags = kCannotBeRestarted},
    {.voice = Wind,
     .seconds = 2,
     .permutations = 1,
     .volume = 0,
     .flags = kAmbient,
     .stereo = true},
    {.voice = Hum, .seconds = 1.5, .permutations = 1, .volume = 0, .flags = kAmbient},
};

// Each permutation is the voice played two semitones faster than the one before.
AppleSoundHeader Synthesise(const SoundClass& sound, int permutation, Format format)
{
    constexpr double kFadeSeconds = 0.005;
    constexpr double kRightChannelLead = 0.004;
    const std::uint16_t hertz = format.sixteenBit ? 22050 : 11025;
    // Two semitones are a sixth of an octave. Permutation 3 steps 1.41 times as far per frame, so
    // 1.2 seconds of voice last 0.85.
    const double step = std::exp2(permutation / 6.0) / hertz;

    std::vector<std::uint8_t> samples;
    for (int frame = 0; frame * step < sound.seconds; ++frame) {
        const double time = frame * step;
        // Both ends ramp over 5 milliseconds of voice time, so a voice cut off while still loud
        // does not end in a click.
        const double fade = std::min(1.0, std::min(time, sound.seconds - time) / kFadeSeconds);
        for (int channel = 0; channel < format.Channels(); ++channel) {
            // A peak of 24000 stays inside 16 bits. The right channel takes the voice 4
            // milliseconds ahead, which makes the two differ.
            const auto level =
                std::lround(24000 * fade * sound.voice(time + channel * kRightChannelLead));
            // Unsigned 8-bit samples are centred on 128, the other formats on 0: a level of -24000
            // has the high byte -94, stored as 34 or 162.
            const int bias = format.sixteenBit || format.signedEightBit ? 0 : 128;
            samples.push_back(static_cast<std::uint8_t>((level >> 8) + bias));
            if (format.sixteenBit)
                samples.push_back(static_cast<std::uint8_t>(level));
        }
    }
    AppleSoundHeader header;
    header.SetSound(format, hertz, std::move(samples));
    return header;
}

void Fill(SoundsDefinition& definition, const SoundClass& sound, Format format)
{
    definition.mBehavior = sound.volume;
    definition.mSoundFlags = sound.flags;
    definition.SetChance(sound.chance);
    const double pitchSpread = sound.flags & kCannotChangePitch ? 0 : 0.125;
    definition.mLowPitch = 1 - pitchSpread;
    definition.mHighPitch = 1 + pitchSpread;
    for (int permutation = 0; permutation < sound.permutations; ++permutation)
        definition.AddPermutation(Synthesise(sound, permutation, format));
}

} // namespace

void WriteSoundsSample(std::ostream& stream)
{
    SoundsDocument document;
    for (const SoundClass& sound : kClasses) {
        // The count before the addition is the index of the new definition.
        const int index = document.GetSoundCount();
        document.AddSoundDefinition();
        for (int source = 0; source < SoundsDocument::kMaxSources; ++source) {
            SoundsDefinition& definition = *document.GetSoundDefinition(source, index);
            // Both sources get the same id: 100, 110 and so on up to 210.
            definition.mClassId = static_cast<std::int16_t>(100 + 10 * index);
            Fill(definition, sound,
                 {.sixteenBit = source == SoundsDocument::kSixteenBitSource,
                  .stereo = sound.stereo,
                  .signedEightBit = index % 3 == 1});
        }
    }
    document.SaveObject(stream);
}
