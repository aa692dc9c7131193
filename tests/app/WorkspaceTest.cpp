#include "app/VantorelApp.h"
#include "app/VantorelMain.h"
#include "tests/support/WindowTest.h"

#include <wx/filedlg.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Workspace = WindowTest;

TEST_F(Workspace, StartsWithNothingToSaveAndSaysWhatItIs)
{
    EXPECT_EQ(GetMainFrame()->GetTitle(), "Vantorel Workspace");
    for (const int command :
         {wxID_CLOSE, wxID_SAVE, wxID_SAVEAS, wxID_REVERT, wxID_UNDO, wxID_COPY})
        EXPECT_FALSE(IsEnabled(GetMainFrame(), command)) << command;

    for (const int command : {wxID_HELP, wxID_PRINT_SETUP, wxID_ABOUT})
        ChooseMenu(GetMainFrame(), command);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(StartsWith("About Vantorel: Vantorel 1.")));
}

TEST_F(Workspace, AnUnknownFileIsRefusedButItsFolderIsRemembered)
{
    mDialogs.ChoosePath(mFolder.Write("no-dot", Bytes().Text("7 bytes")));
    ChooseMenu(GetMainFrame(), wxID_OPEN);
    EXPECT_THAT(mDialogs.TakeMessages(),
                ElementsAre("Open File: Sorry, the format for this file is unknown."));
    EXPECT_EQ(Manager().GetLastDirectory(), mFolder.Path());

    mDialogs.Answer([](wxDialog* dialog) {
        EXPECT_EQ(dynamic_cast<wxFileDialog&>(*dialog).GetWildcard(), "*");
        return wxID_CANCEL;
    });
    ChooseMenu(GetMainFrame(), wxID_OPEN);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre());
}

TEST_F(Workspace, AllReasonsForAFailedOpenAreShownInOneBoxInFront)
{
    mDialogs.ChoosePath(mFolder.Write("Short.shpA", Bytes().Text("7 bytes")));
    mDialogs.ShowBoxes();
    mLog.StepAside(true);
    ChooseMenu(GetMainFrame(), wxID_OPEN);
    Settle();
    mLog.StepAside(false);

    EXPECT_THAT(mDialogs.TakeMessages(),
                ElementsAre("Vantorel Error: [ShapesDocument] File too small to be a Tolvaren "
                            "shapes file\n[ShapesDocument] There was an error while loading, see "
                            "log"));
    EXPECT_THAT(mDialogs.TakeScreens(),
                ElementsAre(ElementsAre("Vantorel Workspace", "Vantorel Error")));
}

} // namespace
