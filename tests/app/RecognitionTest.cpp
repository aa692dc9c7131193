/*
 * Checks which kind of document the manager finds for a file, going by its extension and otherwise
 * by its content. Small builders make the least content that each kind is known by, and one table
 * bends single values to either side of a limit. Each case is written to a file and looked up
 * without being opened.
 */
#include "tests/support/WindowTest.h"

namespace {

using Recognition = WindowTest;

Bytes Sounds(int version)
{
    return Bytes().U32({version}).Text("snd2");
}

// 1100 bytes, with one chunk in the last header.
Bytes Shapes(int offset, int length)
{
    // Each of the 32 headers takes 32 bytes, 1024 in all. The last starts at 992, and its second
    // offset and length are at 1004 and 1008.
    Bytes file;
    for (int c = 0; c < 32; ++c)
        file.U32({0, -1, 0, -1, 0, 7, 7, 7});
    return file.Put32(1004, offset).Put32(1008, length).PadTo(1100);
}

// 132 bytes.
Bytes Physics(int version, int dataVersion, int directory = 131)
{
    // The directory offset is at 72 and the tag fills bytes 128 to 131, so the default of 131 is
    // the last offset inside the file.
    return Bytes().U16({version, dataVersion}).PadTo(72).U32({directory}).PadTo(128).Text("MNpx");
}

TEST_F(Recognition, GoesByExtensionAndThenByContent)
{
    // Physics bytes named "a.sndA" show that the extension wins, while "a.SHPA" is not matched and
    // its content decides. A chunk at 1024 may have 76 bytes, which ends exactly at 1100, but not
    // 77. INT32_MAX as the length would overflow a 32-bit sum with the offset.
    const std::tuple<const char*, Bytes, const char*> cases[] = {
        {"a.shpA", Sounds(0), "Shapes"},
        {"a.shp2", {}, "Shapes"},
        {"a.sndA", Physics(2, 0), "Sounds"},
        {"a.snd2", {}, "Sounds"},
        {"a.SHPA", Sounds(1), "Sounds"},
        {"empty", {}, ""},
        {"short", Sounds(0).PadTo(7), ""},
        {"version 2", Sounds(2), ""},
        {"no chunks", Shapes(-1, 0).PadTo(1024), "Shapes"},
        {"to the end", Shapes(1024, 76), "Shapes"},
        {"short", Shapes(-1, 0).PadTo(1023), ""},
        {"past the end", Shapes(1024, 77), ""},
        {"at the end", Shapes(1100, 0), ""},
        {"wrapping", Shapes(1024, INT32_MAX), ""},
        {"flagged", Shapes(-1, 0).Put16(34, 1), ""},
        {"oldest", Physics(0, 0), "Physics"},
        {"newest", Physics(4, 2).PadTo(2000), "Physics"},
        {"version 3", Physics(3, 0), ""},
        {"negative", Physics(-1, 0), ""},
        {"data version 3", Physics(2, 3), ""},
        {"no directory", Physics(2, 0, 132), ""},
        {"other tag", Physics(2, 0).Put8(131, 'y'), ""},
        {"short", Physics(2, 0, 0).PadTo(131), ""},
    };
    for (const auto& [name, bytes, kind] : cases) {
        const wxDocTemplate* found = Manager().FindTemplateForPath(mFolder.Write(name, bytes));
        // No template counts as an empty name. The size is printed because several cases are
        // called "short".
        EXPECT_EQ(found ? found->GetDescription() : wxString(), kind)
            << name << ", " << bytes.size();
    }
    EXPECT_EQ(Manager().FindTemplateForPath(mFolder.Path("missing")), nullptr);
}

} // namespace
