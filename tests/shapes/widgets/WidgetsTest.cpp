/*
 * Drives the widgets with made-up mouse and key events, or with xdotool for the wheel, and checks
 * what they send, where they are scrolled and which colours the screen shows. The fixture loads a
 * document from bytes in memory, and its bitmaps, frames and colour table are what the widgets
 * display. Show puts a widget into a visible frame and from then on collects the integers of its
 * events in mSent. A test compares that list as a whole, so an event too many fails it just as a
 * missing one does.
 */
#include "shapes/widgets/BitmapBrowser.h"
#include "shapes/widgets/BitmapView.h"
#include "shapes/widgets/CTBrowser.h"
#include "shapes/widgets/CTView.h"
#include "shapes/widgets/FrameView.h"
#include "shapes/widgets/SequenceView.h"
#include "tests/shapes/ShapesBytes.h"
#include "tests/shapes/widgets/Input.h"
#include "tests/support/WindowTest.h"

namespace {

using testing::ElementsAre;

// 900 x 900 pixels in squares of 100, numbered row by row from 0 to 80.
Bytes SquaresBitmap()
{
    // Pixel (250, 10) gets 2 + 9 * 0 = 2 and pixel (260, 230) gets 2 + 9 * 2 = 20, so a colour on
    // the screen tells which square lies there.
    Bytes pixels;
    for (int y = 0; y < 900; ++y) {
        for (int x = 0; x < 900; ++x)
            pixels.U8({x / 100 + 9 * (y / 100)});
    }
    return BitmapRecord(900, 900, 900, 0, pixels);
}

// Colour i of ColorRecords.
wxColour Shade(int i)
{
    return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(2 * i), 0};
}

class Widgets : public WindowTest {
protected:
    void TearDown() override
    {
        // DestroyChildren deletes the widgets at once, whereas Destroy on a frame waits for idle
        // time. So no widget outlives mDocument, which goes with the fixture after TearDown.
        mFrame->DestroyChildren();
        mFrame->Destroy();
        WindowTest::TearDown();
    }

    // Shows the widget at that size, and notes the number of each such event that it sends.
    template <typename Widget>
    Widget* Show(Widget* widget, const wxSize& size, const wxEventTypeTag<wxCommandEvent>& type)
    {
        // Command events climb from the widget through the panel to the frame, so a handler there
        // receives them.
        mFrame->Bind(type, [this](wxCommandEvent& event) { mSent.push_back(event.GetInt()); });
        mFrame->Show();
        widget->SetClientSize(size);
        Repaint(widget);
        return widget;
    }

    BitmapBrowser* ShowTenBitmaps()
    {
        auto* browser = Show(new BitmapBrowser(mPanel, wxID_ANY), {300, 300}, wxEVT_BITMAPBROWSER);
        // Bitmap 1 has no width, so one cell has nothing to draw.
        for (int i = 0; i < 10; ++i)
            browser->AddBitmap(mChunk.GetBitmap(i == 1 ? 1 : 0));
        return browser;
    }

    std::unique_ptr<ShapesDocument> mDocument = LoadShapes(ShapesFile(ChunkBytes{
        .colorTables = {ColorRecords(256)},
        .frames = {FrameRecord(0), FrameRecord(1)},
        .bitmaps = {PlainBitmap(40, 30, 100), PlainBitmap(0, 5, 0), PlainBitmap(900, 900, 1),
                    SquaresBitmap()},
    }));
    ShapesChunk& mChunk = *mDocument->GetChunk(0, 0);
    wxFrame* mFrame = new wxFrame(nullptr, wxID_ANY, "", {0, 0}, {700, 700});
    wxPanel* mPanel = new wxPanel(mFrame);
    std::vector<int> mSent;
};

TEST_F(Widgets, ABrowsersSelectionStaysInsideItsGrid)
{
    BitmapBrowser* browser = ShowTenBitmaps();
    // Cells are 64 pixels with gaps of 7, so column 3 covers x from 7 + 3 * 71 = 220 to 283. Four
    // columns fit into 300 pixels, and ten bitmaps take three rows: 7 + 3 * 71 = 220.
    EXPECT_EQ(browser->GetVirtualSize().y, 220);
    PressKey(browser, WXK_UP);    // the first cell
    ClickAt(browser, {283, 70});  // the last pixel of cell 3
    PressKey(browser, WXK_RIGHT); // the end of the row
    PressKey(browser, WXK_DOWN);  // 7
    PressKey(browser, WXK_LEFT);  // 6
    PressKey(browser, WXK_DOWN);  // there is no cell 10
    ClickAt(browser, {284, 70});  // between the cells
    ClickAt(browser, {160, 160}); // behind the last one
    // Moves off the grid send nothing, and neither does the second click beside the cells, as the
    // selection is already -1.
    EXPECT_THAT(mSent, ElementsAre(0, 3, 7, 6, -1));
}

TEST_F(Widgets, BestFitGrowsToTheLargestBitmapOrTheWindow)
{
    BitmapBrowser* browser = ShowTenBitmaps();
    browser->SetColorTable(mChunk.GetColorTable(0));
    browser->SetThumbnailSize(-1);
    EXPECT_EQ(browser->GetVirtualSize().y, 7 + 2 * (40 + 7));
    ExpectColourAt(browser, {7, 20}, {100, 200, 0});
    browser->AddBitmap(mChunk.GetBitmap(2));
    // Cells of 66 fit four to a row, 7 + 4 * 73 = 299, so eleven bitmaps take three rows. Before,
    // cells of 40 fitted six to a row.
    EXPECT_EQ(browser->GetVirtualSize().y, 7 + 3 * (66 + 7));
}

TEST_F(Widgets, ColorTableRowsAreChosenByClickAndKey)
{
    auto* browser = Show(new CTBrowser(mPanel), {400, 300}, wxEVT_CTBROWSER);
    for (int i = 0; i < 8; ++i)
        browser->AddColorTable(mChunk.GetColorTable(0));
    EXPECT_EQ(browser->GetVirtualSize(), wxSize(276, 250));
    EXPECT_FALSE(PressKey(browser, 'S', wxMOD_CONTROL));
    PressKey(browser, WXK_UP);
    PressKey(browser, WXK_UP);
    ClickAt(browser, {10, 59});
    PressKey(browser, WXK_DOWN);
    ClickAt(browser, {10, 35});
    // The second Up is already at the top and sends nothing. A click at y 59 still hits row 1, and
    // one at y 35 hits no row and clears the selection.
    EXPECT_THAT(mSent, ElementsAre(0, 1, 2, -1));
}

TEST_F(Widgets, SwatchesFillTheViewAndShiftAddsToTheSelection)
{
    auto* view = Show(new CTView(mPanel), {300, 300}, wxEVT_CTVIEW_SELECTION);
    view->SetColorTable(mChunk.GetColorTable(0));
    // Seventeen swatches of 10 pixels with gaps of 7 fit into a row. Swatch 255 = 15 * 17 + 0 ends
    // at x 16 and y 7 + 15 * 17 + 9 = 271, and swatch 1 begins at x 24.
    ClickAt(view, {16, 271});
    ClickAt(view, {24, 7}, true);
    ClickAt(view, {24, 7}, true);
    EXPECT_TRUE(view->GetSelection()[255] && view->GetSelection()[1]);
    ClickAt(view, {17, 7});
    // These are counts of selected swatches. Shift on a selected one keeps it, and a click into
    // the gap at x 17 clears them.
    EXPECT_THAT(mSent, ElementsAre(1, 2, 2, 0));
}

TEST_F(Widgets, ALargeBitmapIsPannedByDragging)
{
    auto* view = Show(new BitmapView(mPanel), {300, 300}, wxEVT_BITMAPBROWSER);
    view->SetBitmap(mChunk.GetBitmap(2));
    DragMouse(view, {200, 200}, {150, 120});
    EXPECT_EQ(view->GetViewStart(), wxPoint(50, 80));
    // Both 50 - 51 and 80 - 200 are negative, so the view stops at its corner.
    DragMouse(view, {0, 0}, {51, 200});
    EXPECT_EQ(view->GetViewStart(), wxPoint(0, 0));
}

TEST_F(Widgets, ANotchOfTheWheelScrollsABitmapAsFarAsABrowser)
{
    auto* view = Show(new BitmapView(mPanel), {300, 300}, wxEVT_BITMAPBROWSER);
    view->SetBitmap(mChunk.GetBitmap(2));
    auto* browser = new BitmapBrowser(mPanel, wxID_ANY);
    browser->SetClientSize(300, 300);
    browser->Move(310, 0);
    for (int i = 0; i < 40; ++i)
        browser->AddBitmap(mChunk.GetBitmap(0));
    BringToFront(mFrame);

    const auto scrolled = [](const wxScrolledWindow* window) {
        return window->CalcUnscrolledPosition({0, 0}).y;
    };
    for (wxScrolledWindow* window : std::initializer_list<wxScrolledWindow*>{view, browser}) {
        const wxPoint middle = window->ClientToScreen({150, 150});
        mFolder.Run(
            wxString::Format("xdotool mousemove %d %d click --repeat 3 5", middle.x, middle.y)
                .utf8_string());
        // The first notch ends this wait; Settle lets the others take effect before the positions
        // are compared.
        WaitUntil([&] { return scrolled(window) > 0; });
        Settle();
    }
    EXPECT_EQ(scrolled(view), scrolled(browser));
    EXPECT_EQ(view->CalcUnscrolledPosition({0, 0}).x, 0);
}

TEST_F(Widgets, ALargeBitmapShowsWhatLiesUnderTheWindowWhereverItIsScrolled)
{
    auto* view = Show(new BitmapView(mPanel), {300, 300}, wxEVT_BITMAPBROWSER);
    view->SetColorTable(mChunk.GetColorTable(0));
    view->SetBitmap(mChunk.GetBitmap(3));
    ExpectColourAt(view, {250, 10}, Shade(2));
    DragMouse(view, {280, 280}, {30, 60});
    // The drag scrolled by (250, 220), so (10, 10) in the window is pixel (260, 230).
    ExpectColourAt(view, {10, 10}, Shade(2 + 9 * 2));
    ExpectColourAt(view, {60, 10}, Shade(3 + 9 * 2));

    auto* frames = new FrameView(mPanel, wxID_ANY);
    frames->SetClientSize(300, 300);
    frames->Move(0, 310);
    ShapesFrame* frame = mChunk.GetFrame(0);
    frame->mXMirror = true;
    frames->SetColorTable(mChunk.GetColorTable(0));
    frames->SetFrame(frame);
    frames->SetBitmap(mChunk.GetBitmap(3));
    // Mirrored, x 250 shows column 899 - 250 = 649, which is in square 6.
    ExpectColourAt(frames, {250, 10}, Shade(6));
}

TEST_F(Widgets, SequenceCellsChangeByArrowKeyAndDialogWithinTheFrames)
{
    auto* view = Show(new SequenceView(mPanel, wxID_ANY), {400, 400}, wxEVT_SEQUENCEVIEW);
    std::vector<std::int16_t> cells(8, 0);
    view->AddFrame(mChunk.GetFrame(0));
    view->AddFrame(mChunk.GetFrame(1));
    view->SetSeqParameters(4, 2, &cells, nullptr);

    EXPECT_FALSE(PressKey(view, 'S', wxMOD_CONTROL));
    PressKey(view, 'A');
    for (int twice = 0; twice < 2; ++twice) {
        ClickAt(view, {44, 70});
        SendMouse(view, wxEVT_LEFT_DCLICK, {44, 70});
    }
    for (int twice = 0; twice < 2; ++twice)
        ClickAt(view, {178, 60});
    PressKey(view, WXK_RIGHT);
    PressKey(view, WXK_DOWN);
    PressKey(view, WXK_LEFT, wxMOD_SHIFT);
    PressKey(view, WXK_DOWN);
    // With two frames a cell may hold -1, 0 or 1, so 2, -2 and x must not get into the vector.
    for (const char* answer : {"1", "2", "-2", "x"}) {
        mDialogs.EnterText(answer);
        PressKey(view, WXK_RETURN);
    }
    mDialogs.EnterText("-1");
    SendMouse(view, wxEVT_LEFT_DCLICK, {60, 240});

    EXPECT_THAT(cells, ElementsAre(-1, 1, 0, -1, 0, 1, -1, 0));
    EXPECT_THAT(mSent, ElementsAre(0, 1, 3, 5));
}

} // namespace
