#include "common/Files.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Files : public testing::Test {
protected:
    std::error_code Save(const std::string& name, const std::string& text)
    {
        return SaveFile(mFolder.Path(name), [&](std::ostream& stream) { stream << text; });
    }

    void ExpectOnlyTheOldFile()
    {
        EXPECT_EQ(mFolder.Read("work").String(), "old");
        EXPECT_THAT(mFolder.List(), ElementsAre("work"));
    }

    TempFolder mFolder;
    wxString mPath = mFolder.Write("work", Bytes().Text("old"));
};

TEST_F(Files, SavingKeepsPermissionsAndLinks)
{
    mFolder.Run("chmod 640 work && ln -s work link && ln -s unborn dangling");
    EXPECT_FALSE(Save("link", "new"));
    EXPECT_FALSE(Save("dangling", "born"));
    EXPECT_EQ(mFolder.Run("stat -c %a work; readlink link dangling; cat work unborn").String(),
              "640\nwork\nunborn\nnewborn");
    EXPECT_THAT(mFolder.List(), ElementsAre("dangling", "link", "unborn", "work"));
}

TEST_F(Files, ASaveCutShortLeavesTheOldFile)
{
    // A small file fails only when it is flushed, a large one while it is written.
    for (const std::size_t size : {200, 2'000'000}) {
        std::error_code error;
        {
            const FileSizeLimit limit(100);
            error = Save("work", std::string(size, 'x'));
        }
        EXPECT_EQ(error, std::errc::file_too_large);
        ExpectOnlyTheOldFile();
    }
}

TEST_F(Files, AWriterThatGivesUpLeavesTheOldFile)
{
    EXPECT_TRUE(
        SaveFile(mPath, [](std::ostream& out) { (out << "half").setstate(std::ios::failbit); }));
    EXPECT_TRUE(SaveFile(mPath, [](std::ostream&) { throw std::bad_alloc(); }));
    ExpectOnlyTheOldFile();
}

TEST_F(Files, WhatMustNotBeReplacedIsRefused)
{
    mFolder.Run("chmod 444 work && mkdir folder && mkfifo pipe && ln -s loop loop");
    for (const char* name : {"work", "folder", "pipe", "loop", "missing/work"})
        EXPECT_TRUE(Save(name, "new")) << name;
    for (const char* name : {"folder", "pipe", "loop"})
        EXPECT_FALSE(ReadWholeFile(mFolder.Path(name))) << name;
    mFolder.Run("rmdir folder && test -p pipe && test -L loop && rm pipe loop");
    ExpectOnlyTheOldFile();
}

// A file dialog lists both names as "...\uFFFD.shpA (invalid encoding)", and a save dialog may give
// that back: saving under it would leave the file meant as it was, beside a new one.
TEST_F(Files, ANameIsRefusedOnlyAsTheListingOfAnother)
{
    mFolder.Run("rm work && printf old > 'caf\xe9.shpA' && printf old > 'odd\xEF\xBF\xBD.shpA'");
    EXPECT_EQ(Save("caf\xEF\xBF\xBD.shpA (invalid encoding)", "new"),
              std::errc::illegal_byte_sequence);
    EXPECT_EQ(Save("odd\xEF\xBF\xBD.shpA (invalid encoding)", "new"), std::errc::file_exists);
    EXPECT_EQ(mFolder.List().size(), 2u);
    mFolder.Run("mkdir 'dir\xEF\xBF\xBD'");
    EXPECT_THAT(EntriesListedAs(mFolder.Path("dir\xEF\xBF\xBD (invalid encoding)/")),
                ElementsAre(mFolder.Path("dir\xEF\xBF\xBD").utf8_string()));

    EXPECT_FALSE(Save("odd\xEF\xBF\xBD.shpA", "new"));
    EXPECT_FALSE(Save("new\xEF\xBF\xBD.shpA (invalid encoding)", "born"));
    EXPECT_EQ(mFolder.Run("cat 'odd\xEF\xBF\xBD.shpA' 'new\xEF\xBF\xBD.shpA (invalid encoding)'")
                  .String(),
              "newborn");
}

} // namespace
