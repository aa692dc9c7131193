/*
 * Opens shapes files with many faulty sequences on a low screen and examines the message box that
 * results. One test checks that the box stays inside the work area, the other that its count of
 * omitted messages and the lines it shows add up to the number of faults.
 */
#include "tests/shapes/ShapesBytes.h"
#include "tests/support/WindowTest.h"

#include <wx/display.h>

#include <sstream>

// These run on a screen of 1366 x 720: a laptop's 768 less a panel.
namespace {

using testing::HasSubstr;

using ShortScreen = WindowTest;

TEST_F(ShortScreen, ABoxOfManyMessagesFitsInTheWorkArea)
{
    const wxRect workArea = wxDisplay().GetClientArea();
    // The rest proves nothing on a larger screen, so the test stops here if the size is not the
    // expected one.
    ASSERT_EQ(workArea, wxRect(0, 0, 1366, 720));

    // Each message wraps to two lines.
    const Bytes file =
        ShapesFile(ChunkBytes{.sequences = std::vector(30, SequenceRecord("", 7, 0, {}))});
    mDialogs.ShowBoxes();
    mLog.StepAside(true);
    ASSERT_TRUE(Open("Unknown.shpA", file));
    mLog.StepAside(false);

    const std::vector<std::string> messages = mDialogs.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr("other messages are left out.)\n[ShapesSequence] Unknown "
                                       "sequence type 7, don't know the number of views\n"));
    const std::vector<Framing> boxes = mDialogs.TakeFramings();
    ASSERT_EQ(boxes.size(), 1u);
    const Framing& box = boxes[0];
    // The borders are added to the inner size, so the title bar and edges must fit as well.
    const wxRect frame(box.x, box.y, box.left + box.width + box.right,
                       box.top + box.height + box.bottom);
    EXPECT_TRUE(workArea.Contains(frame))
        << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height;
}

// The reader logs the first hundred and counts the rest.
TEST_F(ShortScreen, ABoxCountsEveryMessageThatItLeavesOut)
{
    const Bytes chunk =
        ChunkBytes{.sequences = std::vector(30, SequenceRecord("", 7, 0, {}))}.Build();
    std::map<int, Bytes> chunks;
    // Five chunks under the keys 0, 2, 4, 6 and 8, with 30 bad sequences each, make 150 messages.
    for (int collection = 0; collection < 5; ++collection)
        chunks[2 * collection] = chunk;
    mDialogs.ShowBoxes();
    mLog.StepAside(true);
    ASSERT_TRUE(Open("Unknown.shpA", ShapesFileOf(chunks)));
    mLog.StepAside(false);

    const std::vector<std::string> messages = mDialogs.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // Reading starts after the first colon and space. One character, the opening bracket, is
    // skipped before the number, and the rest of that line is the note.
    std::istringstream box(messages[0].substr(messages[0].find(": ") + 2));
    std::size_t leftOut = 0;
    std::string note;
    box.ignore(1) >> leftOut;
    std::getline(box, note);
    EXPECT_EQ(note, " other messages are left out.)");
    std::size_t shown = 0;
    // The remaining lines are one message each, so counting lines counts the messages shown.
    for (std::string line; std::getline(box, line); ++shown)
        EXPECT_EQ(line, "[ShapesSequence] Unknown sequence type 7, don't know the number of views");
    EXPECT_GT(shown, 1u);
    // The sum must cover the messages that the reader did not log as well as those that the box
    // had no room for.
    EXPECT_EQ(leftOut + shown, 150u);
}

} // namespace
