/*
 * Runs the real application inside a Google Test run and drives it as a user would. One
 * environment starts wxWidgets and makes an event loop active; no main loop runs, so events are
 * handled only when a test asks for it. Settle does that once, WaitUntil repeats it until a
 * condition holds, and the other waits are built on WaitUntil. The input helpers check that a
 * control is usable, change it, and send by hand the event that wxWidgets leaves out for changes
 * made in code.
 */
#include "tests/support/WindowTest.h"

#include "app/VantorelApp.h"
#include "tests/support/Screen.h"

#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <chrono>
#include <memory>
#include <optional>

wxIMPLEMENT_APP_NO_MAIN(VantorelApp);

namespace {

// The real application, started once for all the tests of a run.
class WindowEnvironment : public testing::Environment {
    void SetUp() override
    {
        int argc = 1;
        char name[] = "vantorel";
        char* argv[] = {name, nullptr};
        ASSERT_TRUE(wxEntryStart(argc, argv));
        ASSERT_TRUE(wxTheApp->CallOnInit());
        mLoop = std::make_unique<wxGUIEventLoop>();
        wxEventLoopBase::SetActive(mLoop.get());
    }

    void TearDown() override
    {
        // The loop is made last in SetUp, so a null one means that start-up failed.
        if (!mLoop)
            return;
        if (wxWindow* workspace = wxTheApp->GetTopWindow())
            workspace->Close(true);
        // A closed frame is deleted only in idle time, so this must come while the loop is still
        // active.
        Settle();
        wxEventLoopBase::SetActive(nullptr);
        mLoop.reset();
        wxTheApp->OnExit();
        wxEntryCleanup();
    }

    std::unique_ptr<wxGUIEventLoop> mLoop;
};

// Initialising this constant registers the environment before main runs; Google Test then owns and
// deletes it.
const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new WindowEnvironment);

void ExpectUsable(const wxWindow* control)
{
    EXPECT_TRUE(control->IsEnabled() && control->IsShownOnScreen())
        << "control " << control->GetId() << " is disabled or hidden";
}

void Notify(wxWindow* control, wxEventType type, int value)
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    event.SetExtraLong(1); // a list box says with this that the item was selected
    control->HandleWindowEvent(event);
}

} // namespace

void WindowTest::SetUp()
{
    // The program knows the borders that the window manager put around the workspace long before
    // a user can open a file, and until it does a new window is sized as if it had none.
    const auto* workspace = dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow());
    ASSERT_TRUE(workspace);
    WaitUntilFramed(workspace);
}

void WindowTest::TearDown()
{
    for (wxDocument* document : Manager().GetDocumentsVector())
        document->Modify(false);
    Manager().CloseDocuments();
    Settle();
}

wxDocument* WindowTest::Open(const std::string& name, const Bytes& bytes)
{
    wxDocument* document = Manager().CreateDocument(mFolder.Write(name, bytes), wxDOC_SILENT);
    Settle();
    return document;
}

wxFrame* WindowTest::FrameOf(const wxDocument* document)
{
    return dynamic_cast<wxFrame*>(document->GetDocumentWindow());
}

void Settle()
{
    // Yield handles the waiting events; the idle pass then deletes windows that were closed and
    // updates the interface.
    wxEventLoopBase::GetActive()->Yield();
    wxTheApp->ProcessIdle();
}

void WaitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (Settle(); !condition(); Settle()) {
        // A timeout leaves only this function: the failure is recorded, but the caller carries on
        // with its next line.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited in vain";
        wxEventLoopBase::GetActive()->DispatchTimeout(10);
    }
}

void WaitUntilFramed(const wxFrame* window)
{
    WaitUntil([window] {
        const std::optional<Framing> framing = FramingOf(window->GetTitle().utf8_string());
        if (!window->IsShownOnScreen() || !framing)
            return false;
        const wxMenuBar* menus = window->GetMenuBar();
        // For a window of 800 x 650 with a client area of 790 x 600 and a menu bar 20 high, the
        // borders are 10 x 30, which must equal left + right and top + bottom.
        const wxSize borders =
            window->GetSize() - window->GetClientSize() - wxSize(0, menus ? menus->GetSize().y : 0);
        return borders == wxSize(framing->left + framing->right, framing->top + framing->bottom) &&
               window->GetPosition() == wxPoint(framing->x, framing->y);
    });
}

void BringToFront(wxTopLevelWindow* window)
{
    WaitUntil([window] {
        // Raised anew at each poll, in case an earlier request had no effect.
        window->Raise();
        return window->IsActive();
    });
}

bool IsEnabled(wxFrame* frame, int command)
{
    // Without this the answer would be the state at the last menu update.
    frame->GetMenuBar()->UpdateMenus();
    return frame->GetMenuBar()->IsEnabled(command);
}

void ChooseMenu(wxFrame* frame, int command)
{
    // The user's click on the menu would have brought its window to the front.
    if (const auto* child = dynamic_cast<wxDocChildFrame*>(frame))
        child->GetView()->Activate(true);
    EXPECT_TRUE(IsEnabled(frame, command)) << "menu item " << command << " is disabled";
    frame->ProcessCommand(command);
}

void Type(wxWindow* textField, const wxString& text)
{
    ExpectUsable(textField);
    // SetValue sends the text event itself, so no Notify follows. A control of another type throws
    // std::bad_cast.
    dynamic_cast<wxTextCtrl&>(*textField).SetValue(text);
}

void Pick(wxWindow* choiceOrList, int item)
{
    ExpectUsable(choiceOrList);
    // SetSelection sends no event, so the handlers learn of the choice from Notify.
    dynamic_cast<wxItemContainer&>(*choiceOrList).SetSelection(item);
    Notify(choiceOrList, dynamic_cast<wxListBox*>(choiceOrList) ? wxEVT_LISTBOX : wxEVT_CHOICE,
           item);
}

void Tick(wxWindow* checkBox, bool checked)
{
    ExpectUsable(checkBox);
    dynamic_cast<wxCheckBox&>(*checkBox).SetValue(checked);
    Notify(checkBox, wxEVT_CHECKBOX, checked);
}

void Click(wxWindow* button)
{
    ExpectUsable(button);
    Notify(button, wxEVT_BUTTON, 0);
}

void MoveFocus(wxWindow* control)
{
    ExpectUsable(control);
    // Only in the active window does the focus move at once, and tell the control that had it.
    BringToFront(dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(control)));
    control->SetFocus();
    WaitUntil([control] { return control->HasFocus(); });
}

bool MarkedNotStored(const wxWindow* control)
{
    return control->UseBackgroundColour();
}
