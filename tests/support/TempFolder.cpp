/*
 * Gives a test a folder, a file size limit and environment variables that are undone by
 * destructors. The limit and the variables belong to the whole process, so two objects for the
 * same one must be destroyed in reverse order of creation.
 */
#include "tests/support/TempFolder.h"

#include "common/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace {

// Changes the soft limit and leaves the hard one, which is what lets the destructor raise it again
// without privileges.
std::size_t ExchangeFileSizeLimit(std::size_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const std::size_t previous = limit.rlim_cur;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

} // namespace

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "vantorel-café-XXXXXX";
    // mkdtemp writes the chosen name over the six X's, so it needs a string that it may change.
    mPath = mkdtemp(pattern.data());
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

wxString TempFolder::Path(const std::string& name) const
{
    return PathText(name.empty() ? mPath : mPath / name).value_or("");
}

wxString TempFolder::Write(const std::string& name, const Bytes& bytes) const
{
    // The temporary stream closes at the end of this statement, so its buffer is written out
    // before the path is returned.
    std::ofstream(mPath / name, std::ios::binary) << bytes.String();
    return Path(name);
}

Bytes TempFolder::Read(const std::string& name) const
{
    std::ifstream file(mPath / name, std::ios::binary);
    EXPECT_TRUE(file) << name << " cannot be read";
    return Bytes::WrittenBy([&](std::ostream& stream) { stream << file.rdbuf(); });
}

std::vector<std::string> TempFolder::List() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(mPath))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

Bytes TempFolder::Run(const std::string& command) const
{
    std::FILE* pipe = popen(("cd '" + mPath.string() + "' && " + command).c_str(), "r");
    Bytes output;
    // An int, since a byte of 255 could otherwise look like EOF.
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe))
        output.push_back(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

FileSizeLimit::FileSizeLimit(std::size_t bytes) : mPrevious(ExchangeFileSizeLimit(bytes)) {}

FileSizeLimit::~FileSizeLimit()
{
    ExchangeFileSizeLimit(mPrevious);
}

EnvironmentVariable::EnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : mName(std::move(name))
{
    // Copied before Set, since changing the environment can invalidate getenv's pointer. If there
    // was no value, mPrevious stays empty and the destructor unsets the variable.
    if (const char* previous = std::getenv(mName.c_str()))
        mPrevious = previous;
    Set(mName, value);
}

EnvironmentVariable::~EnvironmentVariable()
{
    Set(mName, mPrevious);
}

void EnvironmentVariable::Set(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}
