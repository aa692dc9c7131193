/*
 * Drives the application through its windows and menus, with a shapes, a sounds and a physics file
 * as samples, to test how documents open, save, print and close. Tests open samples from a working
 * folder, act on the frames, and then compare the open documents, the files and the log with what
 * they expect. Answers to dialogs are queued before the command that raises them, because a modal
 * dialog would otherwise hold up the test. Documents that stay open would affect the next round of
 * a loop, so loops that reuse a name close theirs first.
 */
#include "app/Menus.h"
#include "app/VantorelApp.h"
#include "app/VantorelMain.h"
#include "tests/support/WindowTest.h"
#include "tools/samples/PhysicsSample.h"
#include "tools/samples/ShapesSample.h"
#include "tools/samples/SoundsSample.h"

#include <wx/menu.h>
#include <wx/print.h>

#include <random>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The order is relied on by index throughout: 0 is shapes, 1 is sounds and 2 is physics.
const std::vector<Bytes>& Samples()
{
    static const std::vector samples{Bytes::WrittenBy(WriteShapesSample),
                                     Bytes::WrittenBy(WriteSoundsSample),
                                     Bytes::WrittenBy(WritePhysicsSample)};
    return samples;
}

class Documents : public WindowTest {
protected:
    // Two of each kind, in files named "0" to "5".
    std::vector<wxDocument*> OpenSix()
    {
        std::vector<wxDocument*> documents(6);
        // The remainder by 3 goes through the kinds twice, so "1" and "4" are both sounds files.
        for (int i = 0; i < 6; ++i)
            documents[i] = Open(std::to_string(i), Samples()[i % 3]);
        return documents;
    }

    static std::size_t OpenCount() { return Manager().GetDocuments().size(); }
};

TEST_F(Documents, EachKindGetsOneWindowWithItsMenus)
{
    // In the order of Samples(). The trailing space comes from the loop below, which adds one
    // after each menu's name.
    const char* bars[] = {"File Edit Help View Shapes ", "File Edit Help Sounds ",
                          "File Edit Help "};
    for (int i = 0; i < 3; ++i) {
        wxDocument* document = Open("work", Samples()[i]);
        // Opening the same file again must return the document that is already open, not a second
        // one.
        EXPECT_EQ(Open("work", Samples()[i]), document);
        wxFrame* frame = FrameOf(document);
        EXPECT_EQ(frame->GetTitle(), "work");
        wxString bar;
        for (std::size_t menu = 0; menu < frame->GetMenuBar()->GetMenuCount(); ++menu)
            bar += frame->GetMenuBar()->GetMenuLabelText(menu) + " ";
        EXPECT_EQ(bar, bars[i]);
        // Without this, the next round would find "work" still open.
        ChooseMenu(frame, wxID_CLOSE);
    }
}

TEST_F(Documents, AFailedOpenLeavesNoWindow)
{
    const std::size_t windows = wxTopLevelWindows.size();
    // The first two samples are cut short, and the third has one value overwritten. That one is
    // changed in a copy, since the samples are shared by all the tests.
    const std::pair<const char*, Bytes> cases[] = {
        {"bad.shpA", Samples()[0].Slice(0, 2000)},
        {"bad.sndA", Samples()[1].Slice(0, 300)},
        {"bad", Bytes(Samples()[2]).Put32(136, -1)},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_EQ(Open(name, bytes), nullptr);
        EXPECT_THAT(mLog.Take(), testing::Contains(HasSubstr("see log")));
    }
    // wxWidgets may destroy a closed top-level window later, from its event loop, so the count is
    // waited for and not compared at once.
    WaitUntil([&] { return wxTopLevelWindows.size() == windows; });
}

TEST_F(Documents, ASaveCutShortKeepsTheOldFileAndTheEdits)
{
    for (const Bytes& sample : Samples()) {
        wxDocument* document = Open("work", sample);
        // Different text from the sample, so that an untouched file can be told from a saved one.
        mFolder.Write("work", Bytes().Text("what was there"));
        document->Modify(true);
        ChooseMenu(FrameOf(document), wxID_REVERT);
        {
            // The limit holds within this block, so the save fails here and the second one below
            // can succeed.
            const FileSizeLimit limit(1000);
            mDialogs.Press(wxID_YES);
            ChooseMenu(FrameOf(document), wxID_CLOSE);
        }
        // An assertion that ends the test, because the lines below use the document and would have
        // a dangling pointer if it had closed.
        ASSERT_EQ(OpenCount(), 1u);
        EXPECT_TRUE(document->IsModified());
        EXPECT_THAT(mLog.Take(), ElementsAre(HasSubstr("File too large")));
        EXPECT_EQ(mFolder.Read("work").String(), "what was there");
        // The failed save must not leave a partial file beside the old one either.
        EXPECT_THAT(mFolder.List(), ElementsAre("work"));

        // The same answer now saves and closes. Modify(true) changed no content, so the file must
        // equal the sample byte for byte.
        mDialogs.Press(wxID_YES);
        FrameOf(document)->Close();
        EXPECT_EQ(mFolder.Read("work"), sample);
    }
}

TEST_F(Documents, ACommandReachesItsOwnDocumentWhicheverIsCurrent)
{
    wxDocument* behind = Open("behind", Samples()[1]);
    wxDocument* current = Open("current", Samples()[1]);
    // Sent straight to the frame behind, without activating it first.
    FrameOf(behind)->ProcessCommand(MENU_SOUNDS_ADD_CLASS);
    EXPECT_TRUE(behind->IsModified());
    EXPECT_FALSE(current->IsModified());
}

TEST_F(Documents, TheWorkspacesMenusActOnTheDocumentLastInUse)
{
    Open("first", Samples()[0]);
    wxDocument* last = Open("last", Samples()[0]);
    // The window manager activates windows in its own time, so the test has to wait before it
    // relies on which one is active.
    WaitUntil([&] { return FrameOf(last)->IsActive(); });
    last->Modify(true);
    mFolder.Run("xdotool search --name 'Vantorel Workspace' windowactivate");
    WaitUntil([] { return GetMainFrame()->IsActive(); });
    ChooseMenu(GetMainFrame(), wxID_SAVE);
    EXPECT_FALSE(last->IsModified());
}

TEST_F(Documents, APrintPreviewIsNoEdit)
{
    for (const Bytes& sample : Samples()) {
        wxDocument* document = Open("work", sample);
        ChooseMenu(FrameOf(document), wxID_PREVIEW);
        Settle();
        Find<wxPreviewFrame>(GetMainFrame())->Close();
        // Ends the test on failure, since closing a modified document would raise a question that
        // has no answer queued.
        ASSERT_FALSE(document->IsModified());
        ChooseMenu(FrameOf(document), wxID_CLOSE);
    }
}

TEST_F(Documents, CloseInAnyOrderByMenuOrCloseBox)
{
    std::vector<wxDocument*> documents = OpenSix();
    // A fixed seed gives the same order on each run, so a failure can be repeated.
    std::shuffle(documents.begin(), documents.end(), std::mt19937(1));
    for (std::size_t left = documents.size(); left > 0; --left) {
        wxDocument* document = documents[left - 1];
        document->Modify(true);
        // Cancel must leave the document open, which the count at the start of the second pass
        // checks. No then closes it, as the next round or the final count confirms.
        for (const int answer : {wxID_CANCEL, wxID_NO}) {
            EXPECT_EQ(OpenCount(), left);
            mDialogs.Press(answer);
            // The number left also picks the way to close: the close box for 5, 3 and 1, the menu
            // for 6, 4 and 2.
            if (left % 2)
                FrameOf(document)->Close();
            else
                ChooseMenu(FrameOf(document), wxID_CLOSE);
            Settle();
        }
    }
    EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(Documents, QuittingAsksAboutEachAndStopsAtCancel)
{
    const std::vector<wxDocument*> documents = OpenSix();
    for (int i = 0; i < 6; ++i) {
        // Emptied files show afterwards which documents were saved.
        mFolder.Write(std::to_string(i), {});
        documents[i]->Modify(true);
    }
    // Five answers for six documents: 0 to 2 are saved, 3 is discarded, and Cancel at 4 stops the
    // round before 5 is asked about.
    for (const int answer : {wxID_YES, wxID_YES, wxID_YES, wxID_NO, wxID_CANCEL})
        mDialogs.Press(answer);
    ChooseMenu(FrameOf(documents[0]), wxID_EXIT);
    Settle();

    // Documents 4 and 5 remain. Those answered before the Cancel stay closed.
    EXPECT_EQ(OpenCount(), 2u);
    EXPECT_TRUE(GetMainFrame()->IsShown() && documents[4]->IsModified());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mFolder.Read(std::to_string(i)), i < 3 ? Samples()[i] : Bytes()) << i;
}

} // namespace
