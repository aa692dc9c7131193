#include "common/Files.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#ifdef __WXGTK__
#include <glib.h>
#endif

#include <filesystem>
#include <optional>
#include <tuple>
#include <utility>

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
    mFolder.Run("printf old > 'half\xED\xA0\x80.shpA'"); // half of a surrogate pair
    EXPECT_EQ(Save("half\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.shpA (invalid encoding)", "new"),
              std::errc::illegal_byte_sequence);
    mFolder.Run("rm 'half\xED\xA0\x80.shpA'");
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

// GLib's rule, by which GTK lists a name with the note when it is not UTF-8.
TEST(Utf8, IsJudgedByTheRuleThatFileDialogsListNamesBy)
{
    const std::pair<std::string, bool> names[] = {
        {"plain.phys", true},
        {"caf\xC3\xA9", true},
        {"odd\xEF\xBF\xBD", true},
        {"\xEF\xBF\xBE", true},       // a noncharacter is still a character
        {"\xF0\x90\x80\x80", true},   // U+10000
        {"t\xF4\x80\x80\xAFx", true}, // U+10002F
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"caf\xE9", false},
        {"\xFF", false},
        {"\x80", false},              // a continuation without a lead
        {"\xC3(", false},             // a lead without its continuation
        {"\xE2\x82", false},          // cut short
        {"q\xED\xA0\x80", false},     // half of a surrogate pair, U+D800
        {"\xED\xBF\xBF", false},      // U+DFFF
        {"r\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xC0\xAF", false}, // "/" in two bytes
        {"\xC1\xBF", false},
        {"a\xE0\x80\xAF", false}, // "/" in three bytes
        {"\xE0\x9F\xBF", false},
        {"\xF0\x80\x80\xAF", false}, // "/" in four bytes
        {"\xF0\x8F\xBF\xBF", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [name, valid] : names) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_EQ(IsUtf8(name), valid);
        EXPECT_EQ(PathText(name).has_value(), valid);
#ifdef __WXGTK__
        EXPECT_EQ(g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr), valid);
#endif
    }
}

// Characters from U+100000 to U+1000FF among them, which the conversion of wxWidgets for file names
// writes as single bytes: the first name as "t/x", the second, cut at its NUL, as "n".
TEST_F(Files, AValidNameIsReadAndWrittenAtItsOwnBytes)
{
    mFolder.Run("mkdir t && printf inner > t/x && printf n > n");
    for (const std::string name :
         {"t\xF4\x80\x80\xAFx", "n\xF4\x80\x80\x80", "\xF4\x80\x83\xBF", "caf\xC3\xA9"}) {
        SCOPED_TRACE(testing::PrintToString(name));
        const wxString path = mFolder.Path(name);
        EXPECT_EQ(NativePath(path).filename(), name);
        EXPECT_FALSE(Save(name, name));
        EXPECT_EQ(mFolder.Read(name).String(), name);
        EXPECT_EQ(ReadWholeFile(path), std::vector<std::uint8_t>(name.begin(), name.end()));
    }
    EXPECT_EQ(mFolder.Run("cat t/x n").String(), "innern");
}

// Half of a surrogate pair, or a NUL, which would cut the path short.
TEST_F(Files, ATextThatNoNameSpellsNamesNoFile)
{
    for (const wxUniChar character : {wxUniChar(0xD800), wxUniChar(0xDFFF), wxUniChar(0)}) {
        const wxString path = mPath + character;
        EXPECT_TRUE(NativePath(path).empty());
        EXPECT_EQ(SaveFile(path, [](std::ostream& stream) { stream << "new"; }),
                  std::errc::invalid_argument);
        EXPECT_FALSE(ReadWholeFile(path));
    }
    ExpectOnlyTheOldFile();
}

// wxWidgets reads a variable through the C library, which in the "C" locale takes a value that is
// not ASCII for none.
TEST(Environment, APathIsReadAtItsOwnBytes)
{
    const std::pair<std::optional<std::string>, std::optional<std::wstring>> values[] = {
        {"/tmp/plain", L"/tmp/plain"},
        {"/tmp/caf\xC3\xA9", L"/tmp/caf\u00E9"},
        {"\xE6\xA8\xA1\xE7\xBB\x84", L"\u6A21\u7EC4"},
        {"f\xF4\x80\x81\x81", L"f\U00100041"},
        {"odd\xEF\xBF\xBD", L"odd\uFFFD"},
        {"caf\xE9", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [value, text] : values) {
        SCOPED_TRACE(testing::PrintToString(value));
        const EnvironmentVariable variable("VANTOREL_TEST_FOLDER", value);
        const std::optional<wxString> read = EnvironmentPath("VANTOREL_TEST_FOLDER");
        EXPECT_EQ(read ? std::optional(read->ToStdWstring()) : std::nullopt, text);
    }
}

// The first of TMPDIR, TMP and TEMP that names a folder, as wxWidgets takes it.
TEST(Environment, TheTemporaryFolderIsTheFirstOneNamed)
{
    const TempFolder folder;
    folder.Run("mkdir caf\xC3\xA9 plain caf\xE9");
    const std::string base = NativePath(folder.Path()).native() + "/";
    const std::string cafe = base + "caf\xC3\xA9";
    struct Case {
        std::optional<std::string> tmpDir, tmp, temp;
        std::string chosen;
    };
    const Case cases[] = {
        {cafe, base + "plain", base + "plain", cafe},
        {cafe + "//", std::nullopt, std::nullopt, cafe},
        {std::nullopt, cafe, base + "plain", cafe},
        {"", std::nullopt, cafe, cafe},
        {base + "missing", cafe, std::nullopt, cafe},
        {base + "caf\xE9", cafe, std::nullopt, cafe},
        {base + "plain/", cafe, std::nullopt, base + "plain"},
        {std::nullopt, base + "missing", base + "caf\xE9", "/tmp"},
    };
    for (const auto& [tmpDir, tmp, temp, chosen] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::make_tuple(tmpDir, tmp, temp)));
        const EnvironmentVariable first("TMPDIR", tmpDir);
        const EnvironmentVariable second("TMP", tmp);
        const EnvironmentVariable third("TEMP", temp);
        EXPECT_EQ(NativePath(TemporaryFolder()).native(), chosen);
        const wxString file = CreateTemporaryFile("sf");
        EXPECT_EQ(NativePath(file).parent_path().native(), chosen);
        EXPECT_TRUE(std::filesystem::remove(NativePath(file)));
    }
}

#ifndef _WIN32

// wxWidgets converts a path through it as a counted string or as a C string, one way to hand it to
// GTK or to the system, the other to read one back. Its own conversion spelt U+100041 as "A".
TEST(FileNameConversion, SpellsEachNameAtItsOwnBytesAndReadsOnlyValidOnes)
{
    wxMBConv& conversion = FileNameConversion();
    const std::pair<std::string, std::wstring> names[] = {
        {"f\xF4\x80\x81\x81", L"f\U00100041"},
        {"t\xF4\x80\x80\xAFx", L"t\U0010002Fx"},
        {"\xF4\x80\x83\xBF", L"\U001000FF"},
        {"caf\xC3\xA9/\xF0\x9F\x98\x80", L"caf\u00E9/\U0001F600"},
        {"", L""},
    };
    for (const auto& [bytes, text] : names) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_EQ(wxString(bytes.data(), conversion, bytes.size()).ToStdWstring(), text);
        EXPECT_EQ(std::wstring(conversion.cMB2WC(bytes.c_str()).data()), text);
        const wxString path(text);
        const wxScopedCharBuffer spelt = path.mb_str(conversion);
        EXPECT_EQ(std::string(spelt.data(), spelt.length()), bytes);
        EXPECT_EQ(std::string(conversion.cWC2MB(text.c_str()).data()), bytes);
    }

    // Not UTF-8 by GLib's rule, or cut short by a NUL.
    for (const std::string& bytes :
         {std::string("caf\xE9"), std::string("q\xED\xA0\x80"), std::string("a\xE0\x80\xAF"),
          std::string("\xF4\x90\x80\x80"), std::string("n\0x", 3)}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_TRUE(wxString(bytes.data(), conversion, bytes.size()).empty());
        // wxWidgets reads the working folder so, and takes what the buffer holds.
        wchar_t buffer[] = L"unchanged";
        EXPECT_EQ(conversion.ToWChar(buffer, std::size(buffer), bytes.data(), bytes.size()),
                  wxCONV_FAILED);
        EXPECT_EQ(buffer[0], L'\0');
    }
    for (const std::wstring& text : {std::wstring(L"half\xD800"), std::wstring(L"n\0x", 3)}) {
        SCOPED_TRACE(testing::PrintToString(wxString(text).utf8_string()));
        // wxWidgets then hands on an empty name, which names no file.
        const wxString path(text);
        EXPECT_STREQ(path.mb_str(conversion).data(), "");
    }

    // The NUL that ends a C string is counted, and must have room.
    char spelt[6];
    EXPECT_EQ(conversion.FromWChar(spelt, sizeof spelt, L"f\U00100041"), sizeof spelt);
    EXPECT_EQ(std::string(spelt, sizeof spelt), std::string("f\xF4\x80\x81\x81", sizeof spelt));
    EXPECT_EQ(conversion.FromWChar(spelt, sizeof spelt - 1, L"f\U00100041"), wxCONV_FAILED);
}

#endif

} // namespace
