#pragma once

#include "tests/support/TempFolder.h"

#include <wx/utils.h>

#include <string>

// While it lives, what is played lands in a file, and temporary files in a folder of their own.
class RecordingSpeaker {
public:
    RecordingSpeaker()
    {
        mHadTmpDir = wxGetEnv("TMPDIR", &mTmpDir);
        wxSetEnv("SDL_AUDIODRIVER", "disk");
        SetPath("SDL_DISKAUDIOFILE", mRecording.Path("heard"));
        SetPath("TMPDIR", mTemporary.Path());
    }

    ~RecordingSpeaker()
    {
        if (mHadTmpDir)
            wxSetEnv("TMPDIR", mTmpDir);
        else
            wxUnsetEnv("TMPDIR");
    }

    bool WasUsed() const { return !mRecording.List().empty(); }
    bool Heard(const Bytes& samples) const
    {
        return mRecording.Read("heard").String().find(samples.String()) != std::string::npos;
    }
    std::vector<std::string> Litter() const { return mTemporary.List(); }

private:
    static void SetPath(const char* variable, const wxString& path)
    {
        setenv(variable, path.utf8_str(), 1);
    }

    TempFolder mRecording;
    TempFolder mTemporary;
    bool mHadTmpDir;
    wxString mTmpDir;
};
