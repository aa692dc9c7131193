#include "app/VantorelApp.h"
#include "app/VantorelMain.h"
#include "common/Files.h"
#include "tests/support/Screen.h"
#include "tests/support/WindowTest.h"
#include "tools/samples/PhysicsSample.h"

#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <algorithm>
#include <chrono>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Workspace = WindowTest;
using Clock = std::chrono::steady_clock;

// Whether the window manager shows the window of that title above the workspace.
bool AboveTheWorkspace(const wxString& title)
{
    const std::vector<std::string> screen = WindowsFromBottom();
    const auto window = std::ranges::find(screen, title.utf8_string());
    return window != screen.end() &&
           std::find(window, screen.end(), "Vantorel Workspace") == screen.end();
}

// The first item of the tree, in the order shown, that reads so.
wxTreeItemId ItemLabelled(const wxTreeCtrl* tree, const wxTreeItemId& below, const wxString& text)
{
    wxTreeItemIdValue cookie = nullptr;
    for (auto item = tree->GetFirstChild(below, cookie); item; item = tree->GetNextSibling(item)) {
        if (tree->GetItemText(item) == text)
            return item;
        if (const wxTreeItemId found = ItemLabelled(tree, item, text))
            return found;
    }
    return {};
}

// The first choice below `parent` that can be seen, and the text field that Tab leaves for it.
struct FirstChoice {
    wxTextCtrl* before = nullptr;
    wxChoice* choice = nullptr;
};

void FindFirstChoice(const wxWindow* parent, FirstChoice& found)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (found.choice)
            return;
        if (!child->IsShownOnScreen())
            continue;
        if (auto* choice = dynamic_cast<wxChoice*>(child))
            found.choice = choice;
        else if (auto* field = dynamic_cast<wxTextCtrl*>(child))
            found.before = field;
        else
            FindFirstChoice(child, found);
    }
}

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

// Boxes and file dialogs that have no parent go to the workspace; once closed, none may leave it
// over the document.
TEST_F(Workspace, TheDocumentComesBackInFrontOnceABoxOrAFileDialogCloses)
{
    const wxDocument* document = Open("Sample.phys", Bytes::WrittenBy(WritePhysicsSample));
    ASSERT_TRUE(document);
    wxFrame* frame = FrameOf(document);
    const auto documentInFront = [&] { return AboveTheWorkspace(frame->GetTitle()); };
    BringToFront(frame); // where the user is

    {
        SCOPED_TRACE("the box of an unknown format, answered");
        mFolder.Write("Junk", Bytes().Text("7 bytes")); // selected, as it comes first
        Manager().SetLastDirectory(mFolder.Path());
        mDialogs.PressOnScreen(WXK_RETURN);
        mDialogs.ShowBoxes();
        ChooseMenu(frame, wxID_OPEN);
        EXPECT_THAT(mDialogs.TakeMessages(),
                    ElementsAre("Open File: Sorry, the format for this file is unknown."));
        EXPECT_EQ(mDialogs.TakeScreens().size(), 2u);
        WaitUntil(documentInFront);
    }
    {
        SCOPED_TRACE("a file dialog, cancelled with the focus on a choice");
        auto* tree = Find<wxTreeCtrl>(frame);
        tree->SelectItem(ItemLabelled(tree, tree->GetRootItem(), "Appearance and Sounds"));
        FirstChoice first; // "Activation:"
        WaitUntil([&] {
            FindFirstChoice(frame, first);
            return first.choice && first.before;
        });
        // Reached by the keyboard, the focus is inside the choice, where the program cannot see it.
        MoveFocus(first.before);
        wxUIActionSimulator().Char(WXK_TAB);
        WaitUntil([&] { return !first.before->HasFocus(); });

        mDialogs.PressOnScreen(WXK_ESCAPE);
        ChooseMenu(frame, wxID_OPEN);
        EXPECT_EQ(mDialogs.TakeScreens().size(), 1u) << "the file dialog never came to the front";
        WaitUntil(documentInFront);
    }
}

// A box over the workspace leaves the workspace in front, where the window manager would leave it
// too, rather than bring up the document last in use.
TEST_F(Workspace, ABoxLeavesInFrontTheWindowThatWasBefore)
{
    wxFrame* frame = FrameOf(Open("Sample.phys", Bytes::WrittenBy(WritePhysicsSample)));
    WaitUntil([&] { return AboveTheWorkspace(frame->GetTitle()); });
    BringToFront(GetMainFrame());

    mDialogs.ShowBoxes();
    ChooseMenu(GetMainFrame(), wxID_ABOUT);
    EXPECT_THAT(mDialogs.TakeScreens(),
                ElementsAre(ElementsAre("Sample.phys", "Vantorel Workspace", "About Vantorel")));
    WaitUntil([&] { return GetMainFrame()->IsActive() || frame->IsActive(); });
    Settle();
    EXPECT_TRUE(GetMainFrame()->IsActive());
    EXPECT_FALSE(AboveTheWorkspace(frame->GetTitle()));
}

// GTK lists a name that is not valid UTF-8 as "... (invalid encoding)", and hands the program no
// name for it. It lists a valid name that holds the replacement character in the same way, but
// hands over its name. wxWidgets would take some names that are not valid UTF-8 for others: the
// overlong "/" here for "a/.phys".
TEST_F(Workspace, ANameIsRefusedOnlyIfItIsNotUtf8)
{
    const Bytes sample = Bytes::WrittenBy(WritePhysicsSample);
    Manager().SetLastDirectory(mFolder.Path());
    for (const std::string name : {"caf\xe9.shpA", "half\xED\xA0\x80.phys",
                                   "past\xF4\x90\x80\x80.phys", "a\xE0\x80\xAF.phys"}) {
        SCOPED_TRACE(testing::PrintToString(name));
        mFolder.Run("rm -f ./* && printf 7 > '" + name + "'");
        mDialogs.PressOnScreen(WXK_RETURN, WXK_ESCAPE); // the only file is selected
        ChooseMenu(GetMainFrame(), wxID_OPEN);
        EXPECT_THAT(mDialogs.TakeMessages(),
                    ElementsAre("vantorel: Sorry, a file whose name is not valid UTF-8 cannot be "
                                "opened or saved."));
        EXPECT_EQ(mDialogs.TakeScreens().size(), 2u) << "the file dialog did not stay open";
        EXPECT_TRUE(Manager().GetDocuments().empty());
    }

    mFolder.Run("rm ./*");
    mFolder.Write("odd\xEF\xBF\xBDname.phys", sample);
    mDialogs.PressOnScreen(WXK_RETURN);
    ChooseMenu(GetMainFrame(), wxID_OPEN);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre());
    ASSERT_EQ(Manager().GetDocuments().size(), 1u);

    auto* document = dynamic_cast<wxDocument*>(Manager().GetDocuments().front());
    document->Modify(true);
    ChooseMenu(FrameOf(document), wxID_SAVE);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(mFolder.Read("odd\xEF\xBF\xBDname.phys"), sample);
}

// Once GTK has completed the name typed into that of its listing, such as
// "odd\xEF\xBF\xBDname.phys (invalid encoding)".
bool HoldsAListing(wxDialog* dialog)
{
    return dynamic_cast<wxFileDialog&>(*dialog).GetPath().EndsWith(" (invalid encoding)");
}

// For Ctrl+V; false if the clipboard cannot be opened.
bool PutOnClipboard(const wxString& text)
{
    if (!wxTheClipboard->Open())
        return false;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    return true;
}

// GTK's location field completes a pasted or typed name that holds the replacement character into
// its listing, which names no file.
TEST_F(Workspace, ANameThatTheFileDialogCompletesIntoItsListingOpens)
{
    const wxString path =
        mFolder.Write("odd\xEF\xBF\xBDname.phys", Bytes::WrittenBy(WritePhysicsSample));
    ASSERT_TRUE(PutOnClipboard(path));

    mDialogs.PressOnScreen(
        {{'l', wxMOD_CONTROL}, {'v', wxMOD_CONTROL}, {WXK_RETURN, {}, {}, HoldsAListing}});
    ChooseMenu(GetMainFrame(), wxID_OPEN);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre());
    ASSERT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_EQ(dynamic_cast<wxDocument*>(Manager().GetDocuments().front())->GetFilename(), path);
}

// GTK's completion follows what is typed once typing has paused for 300 ms; a second leaves room.
Dialogs::Keystroke AfterAPause(int key, int modifiers = wxMOD_NONE)
{
    return {key, modifiers, std::nullopt,
            [since = std::optional<Clock::time_point>()](wxDialog*) mutable {
                if (!since)
                    since = Clock::now();
                return Clock::now() - *since > std::chrono::seconds(1);
            }};
}

// Tab completes a name in a save dialog. GTK must ask before it replaces the entry meant, and
// Cancel must leave the file whole.
TEST_F(Workspace, ANameThatTheSaveDialogCompletesIntoItsListingIsAskedAboutAndReplaced)
{
    const Bytes before = Bytes().Text("the file that was there");
    const wxString path = mFolder.Write("odd\xEF\xBF\xBDname.phys", before);
    wxDocument* document = Open("Sample.phys", Bytes::WrittenBy(WritePhysicsSample));
    ASSERT_TRUE(document);
    const std::vector<Dialogs::Keystroke> typed = {{'a', wxMOD_CONTROL},
                                                   {'o'},
                                                   {'d'},
                                                   {'d'},
                                                   AfterAPause(WXK_TAB),
                                                   {WXK_RETURN, {}, {}, HoldsAListing}};
    const auto then = [&](std::vector<Dialogs::Keystroke> keys) {
        keys.insert(keys.begin(), typed.begin(), typed.end());
        return keys;
    };

    mDialogs.PressOnScreen(then({{WXK_ESCAPE, wxMOD_NONE, ""}, {WXK_ESCAPE}}));
    ChooseMenu(FrameOf(document), wxID_SAVEAS);
    EXPECT_EQ(mFolder.Read("odd\xEF\xBF\xBDname.phys"), before);
    EXPECT_EQ(document->GetFilename(), mFolder.Path("Sample.phys"));

    mDialogs.PressOnScreen(then({{WXK_RETURN, wxMOD_NONE, ""}}));
    ChooseMenu(FrameOf(document), wxID_SAVEAS);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre());
    EXPECT_EQ(document->GetFilename(), path);
    EXPECT_EQ(mFolder.Read("odd\xEF\xBF\xBDname.phys"), Bytes::WrittenBy(WritePhysicsSample));
}

// GIO lists the root as "/", though its last name is empty: no listing to put right. GTK must go
// there, and take a path typed next from there.
TEST_F(Workspace, TheRootTypedIntoTheFileDialogIsGoneTo)
{
    const wxString path = mFolder.Write("Sample.phys", Bytes::WrittenBy(WritePhysicsSample));
    ASSERT_TRUE(PutOnClipboard(path.Mid(1)));

    const auto takesThePath = [&](wxDialog* dialog) {
        return dynamic_cast<wxFileDialog&>(*dialog).GetPath() == path;
    };
    mDialogs.PressOnScreen({{'l', wxMOD_CONTROL},
                            {'/'},
                            AfterAPause(WXK_RETURN),
                            AfterAPause('l', wxMOD_CONTROL),
                            {'v', wxMOD_CONTROL},
                            {WXK_RETURN, {}, {}, takesThePath}});
    ChooseMenu(GetMainFrame(), wxID_OPEN);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre());
    ASSERT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_EQ(dynamic_cast<wxDocument*>(Manager().GetDocuments().front())->GetFilename(), path);
}

// With the location field emptied, GTK answers for the row that is selected, but names no entry.
// That is no name to refuse: the dialog stays for a choice, and Escape then hides the field and
// closes it.
TEST_F(Workspace, AnAnswerThatNamesNothingOpensNothingAndSaysNothing)
{
    mFolder.Write("a.phys", Bytes::WrittenBy(WritePhysicsSample));
    mFolder.Write("b.phys", Bytes::WrittenBy(WritePhysicsSample));
    Manager().SetLastDirectory(mFolder.Path());

    mDialogs.PressOnScreen({{'l', wxMOD_CONTROL},
                            {'a', wxMOD_CONTROL},
                            {WXK_BACK},
                            AfterAPause(WXK_RETURN),
                            AfterAPause(WXK_ESCAPE),
                            {WXK_ESCAPE}});
    ChooseMenu(GetMainFrame(), wxID_OPEN);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre());
    EXPECT_TRUE(Manager().GetDocuments().empty());
}

// wxWidgets spells the folder that a dialog starts in and the name that it offers. Its own
// conversion wrote U+100041 as "A", and so started the dialogs in the folder beside.
TEST_F(Workspace, TheDialogsOfADocumentStartInItsOwnFolder)
{
    const Bytes sample = Bytes::WrittenBy(WritePhysicsSample);
    const Bytes other = Bytes().Text("another file");
    mFolder.Run("mkdir f\xF4\x80\x81\x81 fA");
    mFolder.Write("fA/p.phys", other);
    mFolder.Write("fA/r.phys", other);
    const wxString path = mFolder.Write("f\xF4\x80\x81\x81/r.phys", sample);
    wxDocument* document = Open("f\xF4\x80\x81\x81/p.phys", sample);
    ASSERT_TRUE(document);

    mDialogs.PressOnScreen({AfterAPause(WXK_RETURN), {WXK_RETURN, wxMOD_NONE, ""}}); // Replace
    ChooseMenu(FrameOf(document), wxID_SAVEAS);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre());
    EXPECT_EQ(document->GetFilename(), mFolder.Path("f\xF4\x80\x81\x81/p.phys"));
    EXPECT_EQ(mFolder.Read("fA/p.phys"), other);

    Manager().SetLastDirectory(wxPathOnly(document->GetFilename()));
    mDialogs.PressOnScreen(
        {{'l', wxMOD_CONTROL}, {'r'}, {'.'}, {'p'}, {'h'}, {'y'}, {'s'}, AfterAPause(WXK_RETURN)});
    ChooseMenu(FrameOf(document), wxID_OPEN);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre());
    ASSERT_EQ(Manager().GetDocuments().size(), 2u);
    EXPECT_EQ(dynamic_cast<wxDocument*>(Manager().GetDocuments().back())->GetFilename(), path);
}

#ifdef __WXGTK__
// wxWidgets cannot spell such a folder, and GTK would start on its recent files instead.
TEST_F(Workspace, AWorkingFolderWhoseNameIsNotUtf8IsWhereTheFileDialogStarts)
{
    mFolder.Run("mkdir 'd\xff'");
    const std::filesystem::path folder = NativePath(mFolder.Path()) / "d\xff";
    const auto startsThere = [&](wxDialog* dialog) {
        gchar* current = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog->GetHandle()));
        const bool there = current && folder == current;
        g_free(current);
        return there;
    };
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Manager().SetLastDirectory("");
    mDialogs.PressOnScreen({{WXK_ESCAPE, wxMOD_NONE, std::nullopt, startsThere}});
    ChooseMenu(GetMainFrame(), wxID_OPEN);
    std::filesystem::current_path(before);
    EXPECT_TRUE(Manager().GetDocuments().empty());
}

// GTK's recent files, where the program records each file that it opens.
bool IsRecent(const wxString& path)
{
    gchar* uri = g_filename_to_uri(NativePath(path).c_str(), nullptr, nullptr);
    const bool recent = uri && gtk_recent_manager_has_item(gtk_recent_manager_get_default(), uri);
    g_free(uri);
    return recent;
}

TEST_F(Workspace, TheRecentFilesHoldTheFileOpenedAndNoOther)
{
    const wxString beside = mFolder.Write("xA.phys", Bytes().Text("another file"));
    ASSERT_TRUE(Open("x\xF4\x80\x81\x81.phys", Bytes::WrittenBy(WritePhysicsSample)));
    // GTK records a file once it has looked up its type, which it does in the background.
    WaitUntil([&] { return IsRecent(mFolder.Path("x\xF4\x80\x81\x81.phys")); });
    EXPECT_FALSE(IsRecent(beside));
}
#endif

} // namespace
