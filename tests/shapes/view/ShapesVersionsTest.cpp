/*
 * Checks how the window follows its tree and how whole versions are replaced, by pasting and by
 * importing a patch. A replacement frees what the panels were showing, so the tests first select a
 * thumbnail or a sequence inside the version, and ExpectNothingSelected then verifies that the
 * window has let go of it. Refused input must leave both the document and its modified flag as
 * they were.
 */
#include "common/Clipboard.h"
#include "tests/shapes/view/ShapesWindow.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ShapesVersions : public ShapesWindow {
protected:
    void ExpectNothingSelected()
    {
        // The events of the replacement have to be handled before the state is read. The tree may
        // report its root in place of no selection, so both count.
        Settle();
        EXPECT_TRUE(!mTree->GetSelection() || mTree->GetSelection() == mTree->GetRootItem());
        EXPECT_FALSE(Control(BITMAP_BROWSER)->IsShownOnScreen() || Shows("Version:"));
        // The list needs its type spelled out, because the ids come from different enumerations
        // and none could be deduced.
        for (const int command :
             std::initializer_list<int>{wxID_COPY, wxID_DELETE, MENU_SHAPES_NEW_FRAME,
                                        MENU_SHAPES_EXPORT_BITMAP, MENU_VIEW_CT_0})
            EXPECT_FALSE(IsEnabled(mFrame, command)) << command;
        // These make every widget look at whatever it still points to.
        Menu(MENU_VIEW_TRANSPARENCY);
        Menu(MENU_VIEW_TN_BEST_FIT);
    }
};

TEST_F(ShapesVersions, TheTreeChoosesThePanelAndTheCommands)
{
    OpenShapes(ShapesFile(SmallChunk()));
    ExpectNothingSelected();
    EXPECT_EQ(mTree->GetItemText(Node({31})), "Collection 31");
    EXPECT_EQ(mTree->GetItemText(Node({0, 0, SEQUENCES, 0})), "0 - walk");
    // A sequence without a name shows its number alone.
    EXPECT_EQ(mTree->GetItemText(Node({0, 0, SEQUENCES, 1})), "1");

    struct Case {
        std::vector<int> path;
        const char* label;
        bool canAdd, canCopy, canDelete;
    };
    const Case cases[] = {
        {{0},
         "Status: 0\nFlags: 0\n\n8-bit color version present\nNo true color version",
         false,
         false,
         false},
        {{0, 0}, "Collection type:", true, true, false},
        {{0, 0, BITMAPS}, "3 bitmaps", true, false, false},
        {{0, 0, COLOR_TABLES}, "2 color tables, 4 colors per table", true, false, false},
        {{0, 0, FRAMES}, "3 frames", true, false, false},
        {{0, 0, SEQUENCES, 1}, "Sequence 1 of 2", true, false, true},
        {{0, 1}, "Not defined", false, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        Select(each.path);
        // Comparing addresses expects exactly one label to be visible, so a panel that stays up
        // after the selection moves on is caught too.
        for (const Case& other : cases)
            EXPECT_EQ(Shows(other.label), &other == &each) << other.label;
        EXPECT_EQ(IsEnabled(mFrame, MENU_SHAPES_ADD_BITMAP), each.canAdd);
        EXPECT_EQ(IsEnabled(mFrame, MENU_VIEW_CT_1), each.canAdd);
        // A version that is not defined accepts a paste although nothing can be added to it.
        EXPECT_EQ(IsEnabled(mFrame, wxID_PASTE), each.canCopy);
        EXPECT_EQ(IsEnabled(mFrame, wxID_DELETE), each.canDelete);
    }
    EXPECT_FALSE(mDocument->IsModified());
}

TEST_F(ShapesVersions, AVersionTravelsThroughTheClipboard)
{
    OpenShapes(ShapesFile(SmallChunk()));
    Select({0, 0});
    Menu(wxID_COPY);

    // This second document becomes the target. It differs in type, tables and bitmaps and has no
    // sequences, so whatever the paste failed to replace would show up in the saved bytes.
    OpenAt(BITMAPS,
           {.colorTables = {ColorRecords(2)}, .bitmaps = {PlainBitmap(2, 2, 1)}, .type = 1});
    SelectThumbnail<BitmapBrowser>(0);
    Select({0, 0});
    Menu(wxID_PASTE);
    ExpectNothingSelected();
    EXPECT_TRUE(Node({0, 0, SEQUENCES, 1}).IsOk());
    ExpectSaves(SmallChunk());
}

TEST_F(ShapesVersions, APasteOfNothingSuitableChangesNothing)
{
    OpenShapes(ShapesFile(SmallChunk()));
    // The changed number spoils the chunk, so it is refused even under the format that the window
    // accepts.
    Bytes payload = SmallChunk().Build().Put16(26, 999);
    for (const char* format : {"application/x-other", "application/vnd.vantorel.shapeschunk"}) {
        CopyToClipboard(format, BigEndianBuffer(payload.data(), payload.size()));
        Select({0, 0});
        Menu(wxID_PASTE);
        Select({0, 0, BITMAPS});
        SelectThumbnail<BitmapBrowser>(1);
        SelectThumbnail<BitmapBrowser>(0);
        Menu(wxID_PASTE);
    }
    // Of the four pastes, only the one of the spoiled chunk onto a version gets as far as loading
    // it, hence a single log entry.
    EXPECT_THAT(mLog.Take(), ElementsAre(HasSubstr("bitmap offsets")));
    EXPECT_FALSE(mDocument->IsModified());
    EXPECT_EQ(Saved(*mDocument), ShapesFile(SmallChunk()));
}

TEST_F(ShapesVersions, AnExportedPatchAppliesAndTheWindowFollows)
{
    ChunkBytes shorter = SmallChunk();
    shorter.sequences.pop_back();
    shorter.bitmaps[0] = PlainBitmap(9, 9, 2);
    // Chunk 3 is version 1 of collection 1, as 2 * 1 + 1 = 3, and chunk 0 is version 0 of
    // collection 0.
    const Bytes edited = ShapesFileOf({{0, shorter.Build()}, {3, SmallChunk().Build()}});
    const wxString base = mFolder.Write("base", ShapesFile(SmallChunk()));
    OpenShapes(edited);
    for (const char* name : {"good.ShPa", "readonly.ShPa"}) {
        mFolder.Run("touch readonly.ShPa && chmod 444 readonly.ShPa");
        // Generating a patch asks for two files, first the base and then the target, so the paths
        // are queued in that order.
        mDialogs.ChoosePath(base);
        MenuWithPath(MENU_SHAPES_GENERATE_PATCH, mFolder.Path(name));
    }
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(StartsWith("Error saving shapes patch")));

    OpenAt(BITMAPS);
    SelectThumbnail<BitmapBrowser>(0);
    MenuWithPath(MENU_SHAPES_IMPORT_PATCH, mFolder.Write("bad.ShPa", {1}));
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(HasSubstr("may be partially applied")));
    EXPECT_FALSE(mDocument->IsModified());

    // The patch removes this very sequence while its panel is open.
    Select({0, 0, SEQUENCES, 1});
    MenuWithPath(MENU_SHAPES_IMPORT_PATCH, mFolder.Path("good.ShPa"));
    ExpectNothingSelected();
    EXPECT_TRUE(mDocument->IsModified());
    EXPECT_EQ(Saved(*mDocument), edited);
    EXPECT_FALSE(Node({0, 0, SEQUENCES, 1}).IsOk());
    EXPECT_TRUE(Node({1, 1, SEQUENCES, 1}).IsOk());
}

} // namespace
