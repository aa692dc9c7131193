#include "tests/shapes/view/ShapesWindow.h"
#include "tests/support/StoredFields.h"

namespace {

class ShapesFrames : public ShapesWindow {
protected:
    void SetUp() override
    {
        ShapesWindow::SetUp();
        OpenAt(FRAMES);
        SelectThumbnail<FrameBrowser>(1); // bitmap 2, 3 x 2 pixels, at the scale 10
    }

    ChunkBytes mExpected = SmallChunk();
};

TEST_F(ShapesFrames, EveryControlReachesItsField)
{
    EXPECT_TRUE(Shows("Frame 1 of 3"));
    EXPECT_EQ(TextOf(FIELD_FRAME_SCALE_FACTOR), "10");
    for (const char* junk : {"", "-", "3x", "4294967297"})
        Type(Control(FIELD_ORIGIN_X), junk);
    EXPECT_FALSE(mDocument->IsModified());

    Type(Control(FIELD_ORIGIN_X), "10");
    Type(Control(FIELD_ORIGIN_Y), "20");
    Type(Control(FIELD_KEYPOINT_X), "30");
    Type(Control(FIELD_KEYPOINT_Y), "65541");
    Type(Control(FIELD_FRAME_SCALE_FACTOR), "2");
    Type(Control(FIELD_MINIMUM_LIGHTNESS), "40");
    Tick(Control(CHECKBOX_X_MIRROR), true);
    Tick(Control(CHECKBOX_KEYPOINT_OBSCURED), true);
    mExpected.frames[1] =
        Bytes().U16({0xA000, 0, 26214, 2, 10, 20, 30, 5, -20, -14, 40, 36, 40, 30}).Zeros(8);
    ExpectSaves(mExpected);

    Tick(Control(CHECKBOX_Y_MIRROR), true);
    Type(Control(FIELD_MINIMUM_LIGHTNESS), "150");
    EXPECT_EQ(TextOf(FIELD_MINIMUM_LIGHTNESS), "100");
    mExpected.frames[1].Put16(0, 0xE000).Put32(2, 65536);
    ExpectSaves(mExpected);
}

TEST_F(ShapesFrames, DraggingAPointMovesItAndTheScaledRectangle)
{
    auto* view = Find<FrameView>(mFrame);
    Repaint(view);
    const wxPoint origin = wxPoint(1, 2) + view->GetVirtualSize() / 2 - wxSize(1, 1);
    DragMouse(view, origin - wxPoint(3, 4), origin + wxPoint(50, 50));
    EXPECT_FALSE(mDocument->IsModified());

    DragMouse(view, origin + wxPoint(4, 2), origin + wxPoint(-21, 8)); // both are within reach
    DragMouse(view, origin + wxPoint(2, 2), origin + wxPoint(4, 4));
    EXPECT_EQ(TextOf(FIELD_ORIGIN_X), "-20");
    Menu(MENU_VIEW_CENTER_ORIGIN);
    DragMouse(view, origin + wxPoint(4, 4), origin);

    mExpected.frames[1].PadTo(8).U16({-20, 10, 5, 6, 200, 230, 100, 80, 250, 40}).PadTo(36);
    ExpectSaves(mExpected);
}

TEST_F(ShapesFrames, ATypedBitmapIndexCountsAtOnce)
{
    Control(SPIN_BITMAP_INDEX)->SetFocus();
    WaitUntil([this] { return Control(SPIN_BITMAP_INDEX)->HasFocus(); });
    mFolder.Run("xdotool key End BackSpace 1");
    WaitUntil([this] { return mDocument->IsModified(); });
    SelectThumbnail<FrameBrowser>(2);
    Control(FRAME_BROWSER)->SetFocus();
    Settle();

    mExpected.frames[1].PadTo(6).U16({1, 1, 2, 3, 4, -10, 20, 20, 0, 20, -20}).PadTo(36);
    ExpectSaves(mExpected);
}

// The wheel arrives as it does from a mouse, through the X server and GTK, which steps from the
// number it read last: here the 2 that the frame showed, rather than the typed 0.
TEST_F(ShapesFrames, TheWheelStepsFromATypedBitmapIndex)
{
    auto* spin = Find<wxSpinCtrl>(mFrame, SPIN_BITMAP_INDEX);
    MoveFocus(spin);
    mFolder.Run("xdotool key ctrl+a 0");
    WaitUntil([this] { return mDocument->IsModified(); });
    const wxPoint over = spin->GetScreenRect().GetPosition() + wxPoint(10, spin->GetSize().y / 2);
    mFolder.Run(wxString::Format("xdotool mousemove %d %d click 5", over.x, over.y).utf8_string());
    WaitUntil([spin] { return spin->GetTextValue() != "0"; });

    mExpected.frames[1].PadTo(6).U16({-1, 1, 2, 3, 4, -10, 20, 20, 0, 20, -20}).PadTo(36);
    ExpectSaves(mExpected);
}

TEST_F(ShapesFrames, ANumberThatIsNotStoredIsMarkedUntilTheFieldIsLeft)
{
    ExpectMarkedUntilLeft(Control(FIELD_ORIGIN_X), {{"1x"}, true, TextOf(FIELD_ORIGIN_X)},
                          Control(FRAME_BROWSER));

    // Where the spin control is left, on Enter and before a step, GTK would put the nearest end of
    // the range, -1 to 2, in place of a number outside it.
    const struct {
        const char* typed;
        const char* then; // a key, or null to leave the control
        std::string shown;
    } cases[] = {
        {"minus 5", nullptr, "0"},
        {"9 9", "Up", "1"}, // a step from the stored index
        {"9 9", nullptr, "1"},
        {"minus 5", "Return", "1"},
    };
    auto* spin = Find<wxSpinCtrl>(mFrame, SPIN_BITMAP_INDEX);
    MoveFocus(spin);
    mFolder.Run("xdotool key ctrl+a 0");
    WaitUntil([this] { return mDocument->IsModified(); });
    for (const auto& [typed, then, shown] : cases) {
        MoveFocus(spin);
        mFolder.Run(std::string("xdotool key ctrl+a ") + typed);
        WaitUntil([spin] { return MarkedNotStored(spin); });
        if (then) {
            mFolder.Run(std::string("xdotool key ") + then);
            WaitUntil([spin] { return !MarkedNotStored(spin); });
        }
        MoveFocus(Control(FIELD_ORIGIN_Y));
        EXPECT_EQ(spin->GetTextValue().utf8_string(), shown) << typed;
        EXPECT_FALSE(MarkedNotStored(spin)) << typed;
    }
    mExpected.frames[1].PadTo(6).U16({1, 1, 2, 3, 4, -10, 20, 20, 0, 20, -20}).PadTo(36);
    ExpectSaves(mExpected);
}

TEST_F(ShapesFrames, AStoredIndexOfNoBitmapIsShownAsItIs)
{
    mExpected.frames[1].Put16(6, 99);
    OpenAt(FRAMES, mExpected);
    SelectThumbnail<FrameBrowser>(1);
    auto* spin = Find<wxSpinCtrl>(mFrame, SPIN_BITMAP_INDEX);
    EXPECT_EQ(spin->GetTextValue().utf8_string(), std::string("99"));
    MoveFocus(spin);
    MoveFocus(Control(FRAME_BROWSER));
    EXPECT_EQ(spin->GetTextValue().utf8_string(), std::string("99"));
    EXPECT_EQ(Saved(*mDocument), ShapesFile(mExpected));
}

// Only -1 to 2 and the stored index may go in, though the control's range has to reach 99.
TEST_F(ShapesFrames, AStoredIndexOfNoBitmapLetsInNoOtherOne)
{
    mExpected.frames[1].Put16(6, 99);
    OpenAt(FRAMES, mExpected);
    SelectThumbnail<FrameBrowser>(1);
    auto* spin = Find<wxSpinCtrl>(mFrame, SPIN_BITMAP_INDEX);
    MoveFocus(spin);
    mFolder.Run("xdotool key ctrl+a 5 0");
    WaitUntil([spin] { return spin->GetTextValue() == "50"; });
    EXPECT_TRUE(MarkedNotStored(spin));
    EXPECT_FALSE(mDocument->IsModified());

    // The index that the frame held may be typed again, and a step from it goes to the nearest
    // bitmap, whichever way it goes.
    for (const char* key : {"Down", "Up"}) {
        mFolder.Run("xdotool key ctrl+a 9 9");
        WaitUntil([spin] { return spin->GetTextValue() == "99" && !MarkedNotStored(spin); });
        mFolder.Run(std::string("xdotool key ") + key);
        WaitUntil([spin] { return spin->GetTextValue() != "99"; });
        EXPECT_EQ(spin->GetTextValue().utf8_string(), std::string("2")) << key;
        EXPECT_FALSE(MarkedNotStored(spin)) << key;
    }
    // Without a bitmap, the frame had the chunk's scale factor of 5.
    mExpected.frames[1].PadTo(6).U16({2, 1, 2, 3, 4, -5, 10, 10, 0, 10, -10}).PadTo(36);
    ExpectSaves(mExpected);
}

TEST_F(ShapesFrames, FramesAreDeletedAndAdded)
{
    Menu(wxID_DELETE);
    EXPECT_TRUE(Shows("2 frames"));
    Menu(MENU_SHAPES_NEW_FRAME);
    Menu(MENU_SHAPES_NEW_FRAME);
    EXPECT_TRUE(Shows("4 frames"));

    mExpected.frames = {mExpected.frames[0], mExpected.frames[2],
                        Bytes(6).U16({2, 0, 0, 0, 0, 0, 15, 0, -10}).PadTo(36),
                        Bytes(6).U16({-1}).PadTo(36)};
    mExpected.sequences[0] = SequenceRecord("walk", 4, 2, {0, -1, -1, 1, 1, -1, 0, 0});
    ExpectSaves(mExpected);
}

} // namespace
