#pragma once

#include "tests/support/Bytes.h"
#include "tests/support/Printers.h"

#include <wx/string.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A folder that lasts as long as one test. Its name is not ASCII, so that every test of a file
// also tests such a path. Names are UTF-8; the path of one that is not is empty.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    wxString Path(const std::string& name = "") const;
    // Returns the file's path.
    wxString Write(const std::string& name, const Bytes& bytes) const;
    Bytes Read(const std::string& name) const;
    // Sorted, hidden files included.
    std::vector<std::string> List() const;

    // Runs a shell command in the folder and returns its output; the test fails if it does.
    Bytes Run(const std::string& command) const;

private:
    std::filesystem::path mPath;
};

// While it lives, writes beyond the given size fail as they do on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    std::size_t mPrevious;
};

// While it lives, the environment variable holds these bytes, or is unset; then it is as it was.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string name, const std::optional<std::string>& value);
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable();

private:
    static void Set(const std::string& name, const std::optional<std::string>& value);

    std::string mName;
    std::optional<std::string> mPrevious;
};
