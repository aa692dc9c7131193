// Writes a few small files of each kind into a folder per fuzz target.

#include "physics/model/PhysicsDocument.h"
#include "shapes/model/ShapesDocument.h"
#include "sounds/model/SoundsDocument.h"
#include "tools/fuzz/SmallShapes.h"

#include <wx/init.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// The patch is taken against the same three-count file that the patch fuzz target loads as its
// base, so the two must change together. For count 3 both documents come from identical bytes.
void WritePatch(std::ostream& stream, int count)
{
    ShapesDocument base;
    ShapesDocument edited;
    std::istringstream baseFile(SmallShapesFile(3));
    std::istringstream editedFile(SmallShapesFile(count));
    base.LoadObject(baseFile);
    edited.LoadObject(editedFile);
    edited.SavePatch(stream, base);
}

void WritePalette(std::ostream& stream, int count)
{
    // Odd counts give GIMP text; counts 2 and 4 give 768 and 772 bytes, which are 256 RGB triples
    // without and with four trailing bytes.
    if (count % 2)
        stream << "GIMP Palette\n#\n0 0 255\n" << count << " 128 0 Orange\n";
    else
        stream << std::string(764 + 2 * count, '\x01');
}

void WriteSounds(std::ostream& stream, int count)
{
    SoundsDocument document;
    for (int i = 0; i < count; ++i) {
        document.AddSoundDefinition();
        AppleSoundHeader sound;
        // Sound 0 has no flag set, 1 is 16-bit, 2 is signed 8-bit and 3 is stereo, so only count 4
        // covers every variant.
        sound.SetSound({.sixteenBit = i == 1, .stereo = i == 3, .signedEightBit = i == 2}, 11025,
                       std::vector<std::uint8_t>(8, i));
        // Sounds alternate between the two sources, and each also goes to the first class of
        // source 0. With count 4 that class is given five permutations, sound 0 twice.
        document.GetSoundDefinition(i % 2, i)->AddPermutation(sound);
        document.GetSoundDefinition(0, 0)->AddPermutation(sound);
    }
    document.SaveObject(stream);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: make-seeds FOLDER\n";
        return 2;
    }
    const wxInitializer framework;
    for (int count = 1; count <= 4; ++count) {
        const auto seed = [&](const char* target) {
            const auto folder = std::filesystem::path(argv[1]) / target;
            std::filesystem::create_directories(folder);
            return std::ofstream(folder / ("seed-" + std::to_string(count)), std::ios::binary);
        };
        std::ofstream patch = seed("patch");
        std::ofstream palette = seed("palette");
        std::ofstream sounds = seed("sounds");
        std::ofstream physics = seed("physics");
        // This temporary stream closes at the end of the statement, the named ones at the end of
        // each pass.
        seed("shapes") << SmallShapesFile(count);
        WritePatch(patch, count);
        WritePalette(palette, count);
        WriteSounds(sounds, count);
        PhysicsDocument(1, count, count, 1).SaveObject(physics);
    }
    return 0;
}
