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

// Loading the file. The baseline is the least that loading must do: read its bytes into memory.
void LoadSounds(benchmark::State& state)
{
    CompareLoadWithRead(state, wxCLASSINFO(SoundsDocument), LargeSoundsFile());
}
BENCHMARK(LoadSounds)->Apply(Repeated)->Iterations(17)->Unit(benchmark::kMillisecond);

// Saving the file. The baseline is the least that saving must do: write its bytes.
void SaveSounds(benchmark::State& state)
{
    CompareSaveWithWrite(state, wxCLASSINFO(SoundsDocument), LargeSoundsFile());
}
BENCHMARK(SaveSounds)->Apply(Repeated)->Iterations(17)->Unit(benchmark::kMillisecond);

} // namespace
