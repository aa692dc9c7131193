/*
 * Drives the colour table panel of the Shapes window through clicks, menu commands and answered
 * dialogs, then checks labels, messages, drawn colours and saved bytes. FindSwatch locates a
 * colour by clicking until the view reports it selected, and EditColor builds on that to
 * double-click the swatch and answer the colour dialog. Both work on the table picked last with
 * SelectColorTable, so that call has to come first.
 */
#include "tests/shapes/view/ShapesWindow.h"

#include <wx/colordlg.h>
#include <wx/menu.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ShapesColorTables : public ShapesWindow {
protected:
    // Clicks along the top of the view until the colour at that position is selected.
    wxPoint FindSwatch(int position)
    {
        // Every pixel tried is a full click, so the swatch that is found stays selected on return.
        // A position past the end of the table makes at() throw std::out_of_range instead.
        auto* view = Find<CTView>(mFrame);
        for (wxPoint point(7, 7); point.x < view->GetClientSize().x; ++point.x) {
            ClickAt(view, point);
            if (view->GetSelection().at(position))
                return point;
        }
        throw std::runtime_error("no such swatch");
    }

    void EditColor(int position, const wxColour& colour)
    {
        // The answer has to be in place before the double-click opens the dialog.
        mDialogs.Answer([colour](wxDialog* dialog) {
            // The answer is read back from GTK's own controls.
            struct Access : wxColourDialog {
                using wxColourDialog::ColourDataToDialog;
            };
            auto& chooser = dynamic_cast<wxColourDialog&>(*dialog);
            // SetColour changes only the data object; the call after it, through a member pointer
            // that Access makes reachable, carries the colour into the controls.
            chooser.GetColourData().SetColour(colour);
            (chooser.*&Access::ColourDataToDialog)();
            return wxID_OK;
        });
        SendMouse(Find<CTView>(mFrame), wxEVT_LEFT_DCLICK, FindSwatch(position));
    }
};

TEST_F(ShapesColorTables, ColoursAreEditedBlendedAndLitUp)
{
    OpenAt(COLOR_TABLES);
    SelectColorTable(0);
    EXPECT_TRUE(Shows("Color table 0 of 2, 4 colors per table"));
    auto* view = Find<CTView>(mFrame);
    auto* lit = Find<wxCheckBox>(mFrame, CHECKBOX_SELF_LUMINESCENT);

    EditColor(2, {200, 100, 50});
    Tick(lit, true);
    EXPECT_FALSE(Control(BUTTON_MAKE_GRADIENT)->IsEnabled());
    // The shift-click widens the selection from swatch 2 to swatches 0 to 2. Just the last is lit,
    // hence the undetermined box.
    ClickAt(view, {7, 7}, true);
    EXPECT_EQ(lit->Get3StateValue(), wxCHK_UNDETERMINED);
    Click(Control(BUTTON_MAKE_GRADIENT));

    ChunkBytes expected = SmallChunk();
    // Record 1 lies halfway between 0 and the edited colour, so 200, 100, 50 gives 100, 50, 25,
    // each in the high byte of its field. The bit 0x8000 marks the lit colour, and record 3, at
    // bytes 24 to 31, keeps its value.
    expected.colorTables[0] = ColorRecords(1)
                                  .U16({1, 100 << 8, 50 << 8, 25 << 8})
                                  .U16({0x8002, 200 << 8, 100 << 8, 50 << 8})
                                  .Append(ColorRecords(4).Slice(24, 8));
    ExpectSaves(expected);
}

TEST_F(ShapesColorTables, ALongerImportEnlargesTheTableOnShow)
{
    OpenAt(COLOR_TABLES);
    SelectColorTable(1);
    FindSwatch(0);
    MenuWithPath(MENU_SHAPES_ADD_COLOR_TABLE, mFolder.Write("empty.gpl", {}));
    EXPECT_FALSE(mDocument->IsModified());
    // 768 bytes are 256 colours of three bytes, so the tables of 4 have to grow.
    MenuWithPath(MENU_SHAPES_ADD_COLOR_TABLE, mFolder.Write("long.act", Bytes(768)));
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(HasSubstr("contains no colors"),
                                                     StartsWith("Invalid chroma key color")));

    EXPECT_TRUE(Shows("Color table 1 of 3, 256 colors per table"));
    // Swatch 0 was selected before the import. The enlarged table starts with nothing selected,
    // which also disables the check box.
    EXPECT_EQ(Find<CTView>(mFrame)->GetSelection(), std::vector(256, false));
    EXPECT_FALSE(Control(CHECKBOX_SELF_LUMINESCENT)->IsEnabled());
    EXPECT_TRUE(IsEnabled(mFrame, MENU_VIEW_CT_2));

    MenuWithPath(MENU_SHAPES_SAVE_COLOR_TABLE_ACT, mFolder.Path("out.act"));
    // Colour 3 starts at byte 9. It is the last of the original four, and black fills the table
    // after it.
    EXPECT_EQ(mFolder.Read("out.act").Slice(9, 6), (Bytes{3, 6, 200, 0, 0, 0}));
    MenuWithPath(MENU_SHAPES_SAVE_COLOR_TABLE_GIMP, mFolder.Path("out.gpl"));
    EXPECT_THAT(mFolder.Read("out.gpl").String(), HasSubstr("\n3 6 200\n0 0 0\n"));
}

TEST_F(ShapesColorTables, TheReasonForARefusalAndItsBoxLieInFrontOfTheWindow)
{
    OpenAt(COLOR_TABLES);
    mDialogs.ShowBoxes();
    mLog.StepAside(true);
    MenuWithPath(MENU_SHAPES_ADD_COLOR_TABLE, mFolder.Write("odd.act", Bytes(770)));
    mLog.StepAside(false);

    EXPECT_THAT(mDialogs.TakeMessages(),
                ElementsAre("Vantorel Error: This Adobe Color Table file has an invalid size: will "
                            "not try to load it.",
                            StartsWith("Error loading color table: Sorry, could not load")));
    const std::string title = mFrame->GetTitle().utf8_string();
    // Each inner list belongs to one box and runs from the back of the screen to the front.
    EXPECT_THAT(mDialogs.TakeScreens(),
                ElementsAre(ElementsAre("Vantorel Workspace", title, "Vantorel Error"),
                            ElementsAre("Vantorel Workspace", title, "Error loading color table")));
    EXPECT_FALSE(mDocument->IsModified());
}

TEST_F(ShapesColorTables, PicturesFollowTheTableTheyAreDrawnWith)
{
    OpenAt(BITMAPS, {.frames = {FrameRecord(0)}, .bitmaps = {PlainBitmap(20, 20, 1)}});
    // The bitmap is filled with pixel value 1, so both browsers show colour 1 of the table in
    // view. Ending on the colour tables leaves the list ready for the next deletion.
    const auto expectDrawnIn = [this](const wxColour& colour) {
        Select({0, 0, BITMAPS});
        ExpectColourAt(Control(BITMAP_BROWSER), CellCentre(0), colour);
        Select({0, 0, FRAMES});
        ExpectColourAt(Control(FRAME_BROWSER), CellCentre(0), colour);
        Select({0, 0, COLOR_TABLES});
    };
    for (const char* colour : {"10 20 30", "40 50 60", "70 80 90"})
        MenuWithPath(MENU_SHAPES_ADD_COLOR_TABLE,
                     mFolder.Write("a.gpl", Bytes().Text("0 0 255\n").Text(colour)));
    expectDrawnIn({10, 20, 30});
    Menu(MENU_VIEW_CT_2);
    expectDrawnIn({70, 80, 90});

    // Removing table 0 moves the viewed table from index 2 to 1: the checked command changes, the
    // pictures do not.
    SelectColorTable(0);
    Menu(wxID_DELETE);
    EXPECT_TRUE(Shows("2 color tables, 2 colors per table"));
    EXPECT_TRUE(mFrame->GetMenuBar()->IsChecked(MENU_VIEW_CT_1));
    expectDrawnIn({70, 80, 90});
    // Now the viewed table itself goes, and the pictures turn to the one that is left.
    SelectColorTable(1);
    Menu(wxID_DELETE);
    expectDrawnIn({40, 50, 60});
    SelectColorTable(0);
    EXPECT_FALSE(IsEnabled(mFrame, wxID_DELETE));

    EditColor(1, {1, 2, 3});
    expectDrawnIn({1, 2, 3});
}

} // namespace
