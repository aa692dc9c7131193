/*
 * Works on bitmaps through the window as a user would, with thumbnails, checkboxes, menus and file
 * dialogs, and then compares the saved document with a chunk built by hand or looks at the
 * exported files. Most tests open a chunk at a section of the tree, select a thumbnail and issue
 * commands. Messages and log lines are taken out after the step that causes them, so a check for
 * an exact list also shows that nothing else was reported.
 */
#include "common/Files.h"
#include "tests/shapes/view/ShapesWindow.h"

#include <gtk/gtk.h>

#include <set>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using ShapesBitmaps = ShapesWindow;

TEST_F(ShapesBitmaps, FlagsAreShownAndEdited)
{
    OpenAt(BITMAPS);
    // Another bitmap is selected first, so edits that went to the earlier selection would show in
    // the saved file.
    SelectThumbnail<BitmapBrowser>(2);
    EXPECT_TRUE(Shows("3x2 pixels, RLE") && Shows("Bitmap 2 of 3"));
    SelectThumbnail<BitmapBrowser>(1);
    EXPECT_TRUE(Shows("3x2 pixels, plain encoding"));
    Tick(Control(CHECKBOX_COLUMN_ORDER), false);
    Tick(Control(CHECKBOX_TRANSPARENCY), true);

    ChunkBytes expected = SmallChunk();
    // The bytes change from columns to rows while the picture stays as it was.
    expected.bitmaps[1] = BitmapRecord(3, 2, 0, kTransparent, {1, 2, 3, 3, 2, 0});
    ExpectSaves(expected);
}

TEST_F(ShapesBitmaps, DeleteHitsTheSelectedOneAndTheFramePanelFollows)
{
    ChunkBytes chunk{.colorTables = {ColorRecords(4)},
                     .frames = {FrameRecord(1), FrameRecord(2)},
                     .bitmaps = {PlainBitmap(0, 4, 0), PlainBitmap(2, 2, 1), PlainBitmap(2, 2, 2)}};
    OpenAt(FRAMES, chunk);
    // Frame 1 shows bitmap 2 and stays selected in its panel while the bitmap before it is deleted
    // from another one.
    SelectThumbnail<FrameBrowser>(1);
    Select({0, 0, BITMAPS});
    SelectThumbnail<BitmapBrowser>(1);
    PressKey(Control(BITMAP_BROWSER), WXK_DELETE);
    EXPECT_TRUE(Shows("2 bitmaps"));
    // The deletion leaves no bitmap selected, so these commands must not change the document.
    for (const int idle :
         std::initializer_list<int>{wxID_DELETE, wxID_COPY, wxID_PASTE, MENU_SHAPES_EXPORT_BITMAP})
        Menu(idle);

    const auto* spin = Find<wxSpinCtrl>(mFrame);
    // The spin control has to follow both changes: the frame's bitmap moves from 2 to 1, and with
    // two bitmaps left the largest index is 1.
    EXPECT_EQ(spin->GetValue(), 1);
    EXPECT_EQ(spin->GetMax(), 1);
    chunk.bitmaps.erase(chunk.bitmaps.begin() + 1);
    chunk.frames = {FrameRecord(-1), FrameRecord(1)};
    ExpectSaves(chunk);
}

TEST_F(ShapesBitmaps, EveryKindOfPictureImports)
{
    // Offset 10 is the first component of colour 1 and offset 20 the second component of colour 2,
    // which makes them pure red and pure green.
    ChunkBytes chunk{.colorTables = {ColorRecords(3).Put16(10, 0xFF00).Put16(20, 0xFF00)},
                     .frames = {FrameRecord(-1)},
                     .type = 3};
    OpenAt(FRAMES, chunk);
    SelectThumbnail<FrameBrowser>(0);
    for (const Bytes& junk : {Bytes().Text("no picture"), Bytes()}) {
        MenuWithPath(MENU_SHAPES_ADD_BITMAP, mFolder.Write("junk.png", junk));
        EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(StartsWith("Error adding bitmap")));
    }
    // A failed import must not mark the document as changed.
    EXPECT_FALSE(mDocument->IsModified());

    for (const std::string name : {"a.bmp", "a.jpg", "a.png", "a.gif", "a.tif"}) {
        // The two squares are stacked into a picture of 16 by 32, so the pixels are 256 times
        // colour 1 and then 256 times colour 2, even after the lossy JPEG.
        mFolder.Run("convert -size 16x16 xc:red xc:lime -append " + name);
        MenuWithPath(MENU_SHAPES_ADD_BITMAP, mFolder.Path(name));
        chunk.bitmaps.push_back(BitmapRecord(16, 32, 16, 0, Bytes(256, 1).Append(Bytes(256, 2))));
    }
    // The frame panel is open all the while and has to learn of each import: five bitmaps make 4
    // the largest index.
    EXPECT_EQ(Find<wxSpinCtrl>(mFrame)->GetMax(), 4);
    ExpectSaves(chunk);
}

TEST_F(ShapesBitmaps, ExportsGoWhereAskedAndFailuresAreToldOnce)
{
    OpenAt(BITMAPS);
    SelectThumbnail<BitmapBrowser>(2);
    Menu(MENU_VIEW_CT_1);
    MenuWithPath(MENU_SHAPES_EXPORT_BITMAP, mFolder.Path("one.bmp"));
    MenuWithPath(MENU_SHAPES_EXPORT_BITMAP_MASK, mFolder.Path("mask.bmp"));
    MenuWithPath(MENU_SHAPES_EXPORT_BITMAP_MASKS, mFolder.Path());
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre());
    // Bytes 15 to 17 are the sixth and last pixel, which has the value 3. The blue of 200 comes
    // from the second colour table, the one chosen in the menu.
    EXPECT_EQ(mFolder.Run("convert one.bmp -depth 8 rgb:-").Slice(15, 3), (Bytes{3, 6, 200}));
    EXPECT_EQ(mFolder.Read("mask.bmp"), mFolder.Read("bitmap002mask.bmp"));

    // Folders in the place of two files make those two exports fail, and the third must still be
    // written. The single export meets a file that is write-protected.
    mFolder.Run("mkdir bitmap000.bmp bitmap001.bmp && chmod 444 one.bmp");
    MenuWithPath(MENU_SHAPES_EXPORT_BITMAPS, mFolder.Path());
    MenuWithPath(MENU_SHAPES_EXPORT_BITMAP, mFolder.Path("one.bmp"));
    EXPECT_THAT(mDialogs.TakeMessages(),
                ElementsAre(HasSubstr("2 of 3 bitmaps"), HasSubstr("one.bmp")));
    // The failed export has left the earlier file whole.
    EXPECT_EQ(mFolder.Read("one.bmp"), mFolder.Read("bitmap002.bmp"));
}

// wxWidgets reads GTK's answer by a rule more lenient than GTK's own, and would take this folder,
// whose name ends in "/" written in three bytes, for the folder "y" beside it.
TEST_F(ShapesBitmaps, AFolderWhoseNameIsNotUtf8IsRefusedOnceItsDialogCloses)
{
    OpenAt(BITMAPS);
    mFolder.Run("mkdir y 'y\xE0\x80\xAF'");
    // Put together from raw bytes, because a detour through a text type could alter the name.
    const std::string row = (NativePath(mFolder.Path()) / "y\xE0\x80\xAF").native();
    // As a click on its row chooses it, once GTK has read the folder.
    const auto chosen = [&, asked = false](wxDialog* dialog) mutable {
        auto* chooser = GTK_FILE_CHOOSER(dialog->GetHandle());
        // The check is asked repeatedly until it holds. It selects the row on the first call only,
        // and then waits until GTK reports exactly this name as chosen.
        if (!std::exchange(asked, true))
            gtk_file_chooser_select_filename(chooser, row.c_str());
        gchar* name = gtk_file_chooser_get_filename(chooser);
        const bool selected = name && row == name;
        // GTK hands over the string to the caller, and g_free accepts null, which is what comes
        // back while nothing is chosen.
        g_free(name);
        return selected;
    };
    mDialogs.PressOnScreen({{'o', wxMOD_ALT, std::nullopt, chosen}}); // Open
    Menu(MENU_SHAPES_EXPORT_BITMAP_MASKS);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(HasSubstr("not valid UTF-8")));
    // Both folders are listed as empty, so no mask went into either of them.
    EXPECT_EQ(mFolder.Run("ls -A y 'y\xE0\x80\xAF'").String(), "y:\n\ny\xE0\x80\xAF:\n");
}

TEST_F(ShapesBitmaps, WithoutColoursNothingIsCopiedPastedOrExported)
{
    OpenAt(BITMAPS, {.bitmaps = {PlainBitmap(2, 2, 1)}});
    SelectThumbnail<BitmapBrowser>(0);
    // Each command must explain itself with exactly one message, paste included, although nothing
    // was copied.
    for (const int command : std::initializer_list<int>{
             wxID_COPY, wxID_PASTE, MENU_SHAPES_EXPORT_BITMAP, MENU_SHAPES_EXPORT_BITMAPS}) {
        Menu(command);
        EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(HasSubstr("Add a color table first")));
    }
}

TEST_F(ShapesBitmaps, ABitmapTravelsThroughTheClipboardAndItsFramesFollow)
{
    OpenAt(BITMAPS,
           {.colorTables = {ColorRecords(4)}, .bitmaps = {BitmapRecord(4, 1, 4, 0, {3, 2, 9, 1})}});
    SelectThumbnail<BitmapBrowser>(0);
    Menu(wxID_COPY);

    OpenAt(BITMAPS);
    SelectThumbnail<BitmapBrowser>(0);
    Menu(wxID_PASTE);
    EXPECT_TRUE(Shows("4x1 pixels, RLE"));

    ChunkBytes expected = SmallChunk();
    // Pasted into this chunk, the plain row becomes four packed columns, each with its first and
    // end row before its pixels. The 9 has no colour in a table of four and arrives as 0, so its
    // column is empty.
    expected.bitmaps[0] = BitmapRecord(4, 1, -1, kColumnOrder | kTransparent,
                                       {0, 0, 0, 1, 3, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    // The points of the frame stay and its rectangle is computed again at scale 2. With the origin
    // at 1 and a width of 4, the left edge is -1 * 2 = -2 and the right edge (4 - 1) * 2 = 6.
    expected.frames[0].PadTo(16).U16({-2, 6, 4, 2, 4, -4}).PadTo(36);
    ExpectSaves(expected);
}

// Each rendering of these bitmaps leaves a line in the log.
TEST_F(ShapesBitmaps, AThumbnailIsRenderedOnceHoweverOftenItIsShown)
{
    ChunkBytes chunk{.colorTables = {ColorRecords(1)},
                     .sequences = {SequenceRecord("long", 8, 32767, std::vector(8 * 32767, 1))}};
    for (int i = 0; i < 500; ++i) {
        // The table has a single colour, so values from 1 up lie outside it, which is what gets
        // logged. They repeat only after 255 bitmaps.
        chunk.bitmaps.push_back(PlainBitmap(1, 1, 1 + i % 255));
        chunk.frames.push_back(FrameRecord(i));
    }
    OpenAt(BITMAPS, chunk);
    Repaint(Control(BITMAP_BROWSER));
    Repaint(Control(BITMAP_BROWSER));
    const std::vector<std::string> renderings = mLog.Take();
    EXPECT_GT(renderings.size(), 1u);
    // A set drops duplicates, so equal sizes mean that no line came twice, even though the browser
    // was painted twice.
    EXPECT_EQ(std::set(renderings.begin(), renderings.end()).size(), renderings.size());

    Select({0, 0, SEQUENCES, 0});
    Repaint(Find<SequenceView>(mFrame));
    // All 262136 cells show frame 1 and so bitmap 1, whose pixel is 1 + 1 = 2. One line means one
    // rendering for all of them.
    EXPECT_THAT(mLog.Take(), ElementsAre(HasSubstr("Pixel value 2 ")));
}

} // namespace
