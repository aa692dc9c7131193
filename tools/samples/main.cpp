// Writes the sample files into a folder. One that is already there may hold the user's edits, and
// is left alone.

#include "common/Files.h"
#include "tools/samples/PhysicsSample.h"
#include "tools/samples/ShapesSample.h"
#include "tools/samples/SoundsSample.h"

#include <wx/init.h>

#include <iostream>

namespace {

struct Sample {
    const char* name;
    void (*write)(std::ostream&);
};

const std::vector<Sample> kSamples = {
    {"Sample.shpA", WriteShapesSample},
    {"Sample.sndA", WriteSoundsSample},
    {"Sample.phys", WritePhysicsSample},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: make-samples FOLDER\n";
        return 2;
    }
    // Keeps wxWidgets initialised until main returns, since the shapes sample draws with wxImage.
    const wxInitializer framework;
    const std::filesystem::path folder = argv[1];

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::cout << "Sample files:\n";
    for (const Sample& sample : kSamples) {
        const std::filesystem::path path = folder / sample.name;
        // A file found to exist skips the writing with error clear, and is still listed below.
        if (!std::filesystem::exists(path, error)) {
            // A path that cannot be expressed as text yields no value, and is reported as an
            // illegal byte sequence instead of being written.
            const std::optional<wxString> text = PathText(path);
            error = text ? SaveFile(*text, sample.write)
                         : std::make_error_code(std::errc::illegal_byte_sequence);
        }
        // The first failure stops the run, so later samples are not written. Status 1 sets it
        // apart from 2, wrong usage.
        if (error) {
            std::cerr << "Could not write " << path.string() << ": " << error.message() << "\n";
            return 1;
        }
        std::cout << "  " << path.string() << "\n";
    }
    return 0;
}
