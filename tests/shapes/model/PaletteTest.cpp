/*
 * Checks colour tables read from Photoshop and GIMP palettes and written back to both. Imports run
 * from memory, while exports go to a temporary folder and are compared byte for byte.
 */
#include "shapes/model/ShapesColorTable.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

ShapesColorTable Import(const Bytes& file, const wxString& extension)
{
    std::istringstream stream = file.Stream();
    return {stream, extension};
}

TEST(Palette, APhotoshopFilesSizeAndCountDecideItsColours)
{
    const auto act = [](int count) { return Bytes{0, 0, 255, 1, 2, 3}.PadTo(768).U16({count, 0}); };
    // A file of 768 bytes has no count and gives 256 colours; with the 4 bytes more, the count
    // decides, and 257 or -1 gives 256. PadTo also cuts here: 770 bytes are neither size and give
    // none.
    const std::pair<Bytes, int> cases[] = {
        {act(0).PadTo(768), 256}, {act(16), 16}, {act(2).Zeros(9), 2},    {act(257), 256},
        {act(-1), 256},           {act(0), 0},   {act(16).PadTo(770), 0}, {{}, 0},
    };
    LogCapture log;
    for (const auto& [file, count] : cases)
        EXPECT_EQ(Import(file, "act").ColorCount(), count) << file.size();
    EXPECT_EQ(log.Take().size(), 2u);
    // A byte becomes the high byte of its level, and the position becomes the value.
    EXPECT_EQ(Import(act(2), "act").GetColor(1), ShapesColor(0x100, 0x200, 0x300, 1));
    // The extension is compared with its case.
    EXPECT_EQ(Import(act(2), "ACT").ColorCount(), 0);
}

TEST(Palette, AGimpFileGivesTheLinesThatBeginWithThreeNumbers)
{
    Bytes file = Bytes().Text("GIMP Palette\r\n#" + std::string(1000, '-') + "\n1 2\n1 2 x\n");
    // Numbers above 255 count as 255, which gives 255 * 256 = 65280, even one too long for an
    // integer.
    file.Text(" 255\t128 0 Orange\r\n256 99999999999999999999 7");
    const ShapesColorTable table = Import(file, "gpl");
    ASSERT_EQ(table.ColorCount(), 2);
    EXPECT_EQ(table.GetColor(0), ShapesColor(65280, 32768, 0, 0));
    EXPECT_EQ(table.GetColor(1), ShapesColor(65280, 65280, 7 * 256, 1));

    // These lines would make 302 colours, but a table takes 256.
    for (int i = 0; i < 300; ++i)
        file.Text("\n1 2 3");
    EXPECT_EQ(Import(file, "gpl").ColorCount(), 256);
}

TEST(Palette, ExportsHighBytesAndReportsAFailedWrite)
{
    ShapesColorTable table;
    table.PadWithBlack(2);
    // Only high bytes are written: 32768 becomes 128, and 255 becomes 0.
    table.GetColor(0) = ShapesColor(0, 0, 65280, 0);
    table.GetColor(1) = ShapesColor(65535, 32768, 255, 1);

    const TempFolder folder;
    EXPECT_EQ(table.SaveToGimp(folder.Path("a.gpl")), 0);
    EXPECT_EQ(table.SaveToPhotoshop(folder.Path("a.act")), 0);
    EXPECT_EQ(folder.Read("a.gpl").String(),
              "GIMP Palette\nName: Vantorel exported palette\n#\n0 0 255\n255 128 0\n");
    EXPECT_EQ(folder.Read("a.act"), (Bytes{0, 0, 255, 255, 128, 0}.PadTo(768).U16({2, 0})));

    // The limit lasts to the end of the test, so it comes after the exports that must succeed;
    // both files are longer than 10 bytes.
    const FileSizeLimit limit(10);
    EXPECT_EQ(table.SaveToGimp(folder.Path("a.gpl")), -1);
    EXPECT_EQ(table.SaveToPhotoshop(folder.Path("a.act")), -1);
}

} // namespace
