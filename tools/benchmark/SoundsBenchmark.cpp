/*
 * Builds a large sounds document in memory, saves it to a string and hands that to the shared
 * comparison of loading and saving.
 */
#include "sounds/model/SoundsDocument.h"
#include "tools/benchmark/Measure.h"

#include <sstream>

namespace {

// 32 MB: 200 classes with four sounds of 21 KB in each source.
std::string LargeSoundsFile()
{
    AppleSoundHeader sound;
    sound.SetSound({.sixteenBit = true}, 22050, std::vector<std::uint8_t>(21'000, 0x55));

    SoundsDocument document;
    // 200 classes × 4 permutations × 2 sources × 21,000 bytes make 33.6 million bytes, about 32
    // MB.
    for (int index = 0; index < 200; ++index) {
        document.AddSoundDefinition();
        for (int permutation = 0; permutation < 4; ++permutation) {
            document.Get8BitSoundDefinition(index)->AddPermutation(sound);
            document.Get16BitSoundDefinition(index)->AddPermutation(sound);
        }
    }
    std::ostringstream stream;
    document.SaveObject(stream);
    return stream.str();
}

} // namespace

void SoundsBenchmarks()
{
    CompareLoadAndSave("sounds, 32 MB", "SoundsDocument", LargeSoundsFile());
}
