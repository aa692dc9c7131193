#pragma once

#include "common/Files.h"
#include "tests/support/TempFolder.h"

#include <wx/utils.h>

#include <chrono>
#include <filesystem>
#include <string>

// While it lives, what is played lands in a file, and temporary files in a folder of their own,
// whose name is not ASCII.
class RecordingSpeaker {
public:
    RecordingSpeaker()
    {
        wxSetEnv("SDL_AUDIODRIVER", "disk");
        setenv("SDL_DISKAUDIOFILE", mRecording.Path("heard").utf8_str(), 1);
        // An hour back, so that a file made and removed in the folder leaves a later time.
        std::filesystem::last_write_time(NativePath(mTemporary.Path()), mTemporaryTime);
    }

    bool WasUsed() const { return !mRecording.List().empty(); }
    bool Heard(const Bytes& samples) const
    {
        return mRecording.Read("heard").String().find(samples.String()) != std::string::npos;
    }
    bool HeldATemporaryFile() const
    {
        return std::filesystem::last_write_time(NativePath(mTemporary.Path())) != mTemporaryTime;
    }
    std::vector<std::string> Litter() const { return mTemporary.List(); }

private:
    TempFolder mRecording;
    TempFolder mTemporary;
    EnvironmentVariable mTmpDir{"TMPDIR", NativePath(mTemporary.Path()).native()};
    std::filesystem::file_time_type mTemporaryTime =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
};
