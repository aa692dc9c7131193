/*
 * Checks a table of names, looked up by category and number, in which the lines of a text file
 * override built-in names. Most tests build a table of their own from a small file, then read
 * single names with Get and whole lists with GetArray. The last one goes through the shared
 * instance, which finds its file by way of an environment variable.
 */
#include "common/DefaultNames.h"

#include "common/Files.h"
#include "tests/support/TempFolder.h"

#include <wx/app.h>

#include <gtest/gtest.h>

namespace {

DefaultNames Overlaid(std::string_view text)
{
    // The folder object ends with this function, so the table returned must need nothing from it
    // after construction.
    const TempFolder folder;
    return DefaultNames(folder.Write("DefaultNames.txt", Bytes().Text(text)));
}

TEST(DefaultNames, EveryNumberHasANameWithoutAFile)
{
    const DefaultNames names(TempFolder().Path("missing"));
    std::size_t count = 0;
    for (const char* category :
         {"alien", "class", "collection", "damage", "effect", "item", "sound", "shot", "weapon"})
        count += names.GetArray(category).size();
    EXPECT_EQ(count, 492u);
    // Capitals tell the two sources apart: "Sound 214" is built in, while "sound 215" is put
    // together from the category and number asked for, as it is for an unknown category.
    EXPECT_EQ(names.Get("sound", 214), "Sound 214");
    EXPECT_EQ(names.Get("sound", 215), "sound 215");
    EXPECT_EQ(names.Get("sound", -1), "None");
    EXPECT_EQ(names.Get("door", -5), "door -5");
    EXPECT_TRUE(names.GetArray("door").empty());
}

TEST(DefaultNames, GoodLinesOverrideAndBadOnesAreSkipped)
{
    // Line ends are mixed on purpose, and the last line has none. Of the two lines for sound 0 the
    // later wins, and its trailing blank is dropped. Just one blank parts number from name, so
    // sound 1 keeps its second.
    const DefaultNames names = Overlaid("sound 0 first\r"
                                        "  sound \t+0 two  blanks \r\n"
                                        "sound 1  indented\n\n"
                                        " #sound 2 comment\n"
                                        "sound 3\n"
                                        "sound 4x letter\n"
                                        "sound 4294967301 wraps to five\n"
                                        "Sound 6 other category\n"
                                        "shot -1 Nothing\n"
                                        "door -2 negative\n"
                                        "collection 40 last");
    EXPECT_EQ(names.Get("sound", 0), "two  blanks");
    EXPECT_EQ(names.Get("sound", 1), " indented");
    // Sounds 2 to 6 keep their built-in names. 4294967301 is 2^32 + 5, which would rename sound 5
    // if it wrapped.
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(names.Get("sound", i), wxString::Format("Sound %d", i));
    EXPECT_EQ(names.Get("#sound", 2), "#sound 2");
    // A negative number can be given a name, but takes no place in the list, which still starts at
    // 0.
    EXPECT_EQ(names.Get("shot", -1), "Nothing");
    EXPECT_EQ(names.GetArray("shot").front(), "Shot 0");
    EXPECT_TRUE(names.GetArray("door").empty());

    // Number 40 stretches the list to 41 entries, and the gap before it is filled with made-up
    // names.
    const auto collections = names.GetArray("collection");
    ASSERT_EQ(collections.size(), 41u);
    EXPECT_EQ(collections[39], "collection 39");
    EXPECT_EQ(collections[40], "last");
}

TEST(DefaultNames, ReadsUtf8AndFallsBackToLatin1)
{
    // The second text starts with a byte order mark, which must not become part of the category.
    // The third is not valid UTF-8, so its byte E9 is read as Latin-1.
    for (const char* text :
         {"item 0 caf\xC3\xA9", "\xEF\xBB\xBFitem 0 caf\xC3\xA9", "item 0 caf\xE9"})
        EXPECT_EQ(Overlaid(text).Get("item", 0), L"caf\u00E9") << text;
}

TEST(DefaultNames, AHugeIndexDoesNotLengthenTheList)
{
    const DefaultNames names = Overlaid("weapon 2147483647 far");
    EXPECT_EQ(names.GetArray("weapon").size(), 10u);
    EXPECT_EQ(names.Get("weapon", 2147483647), "far");
}

// Read once in a run, and so tried once: with a folder whose name wxWidgets would read as no value.
TEST(DefaultNames, AreReadFromTheFolderNamedInTheEnvironment)
{
    const TempFolder folder;
    const std::string name = "mod-\xE6\xA8\xA1\xE7\xBB\x84-\xF4\x80\x81\x81";
    folder.Run("mkdir '" + name + "' && printf 'collection 0 Drone hive' >'" + name +
               "/DefaultNames.txt'");
    // The application's name, in capitals, is part of the variable's name, so both must be set
    // before Instance is first called.
    wxAppConsole::GetInstance()->SetAppName("vantorel");
    const EnvironmentVariable named("WX_VANTOREL_DATA_DIR", NativePath(folder.Path(name)).native());
    EXPECT_EQ(DefaultNames::Instance()->Get("collection", 0), "Drone hive");
}

} // namespace
