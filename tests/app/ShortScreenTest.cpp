#include "tests/shapes/ShapesBytes.h"
#include "tests/support/WindowTest.h"

#include <wx/display.h>

// These run on a screen of 1366 x 720: a laptop's 768 less a panel.
namespace {

using testing::HasSubstr;

using ShortScreen = WindowTest;

TEST_F(ShortScreen, ABoxOfManyMessagesFitsInTheWorkArea)
{
    const wxRect workArea = wxDisplay().GetClientArea();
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
    EXPECT_THAT(messages[0], HasSubstr("earlier messages are left out.)\n[ShapesSequence] Unknown "
                                       "sequence type 7, don't know the number of views\n"));
    const std::vector<Framing> boxes = mDialogs.TakeFramings();
    ASSERT_EQ(boxes.size(), 1u);
    const Framing& box = boxes[0];
    const wxRect frame(box.x, box.y, box.left + box.width + box.right,
                       box.top + box.height + box.bottom);
    EXPECT_TRUE(workArea.Contains(frame))
        << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height;
}

} // namespace
