#pragma once

#include "tests/support/Dialogs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

// A test inside the running application. It starts once the workspace is framed on the screen, and
// whatever it leaves open is closed without saving.
class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the file and opens it; null if the program refuses it.
    wxDocument* Open(const std::string& name, const Bytes& bytes);

    static wxDocManager& Manager() { return *wxDocManager::GetDocumentManager(); }
    static wxFrame* FrameOf(const wxDocument* document);

    TempFolder mFolder;
    LogCapture mLog;
    Dialogs mDialogs;
};

// Handles the events that are waiting.
void Settle();

// Handles events until the condition holds; the test fails if it never does.
void WaitUntil(const std::function<bool()>& condition);

// Waits until the window is on the screen and the program knows where the window manager framed it:
// until then the window may lie at the place it asked for, and a size may leave out the borders.
void WaitUntilFramed(const wxFrame* window);

// Brings the window to the front and waits until it is the active one, as a click on it would.
void BringToFront(wxTopLevelWindow* window);

// Whether the menu item could be chosen now.
bool IsEnabled(wxFrame* frame, int command);

// These do what the user would. The test fails if the item or control is disabled or hidden.
void ChooseMenu(wxFrame* frame, int command);
void Type(wxWindow* textField, const wxString& text);
void Pick(wxWindow* choiceOrList, int item);
void Tick(wxWindow* checkBox, bool checked);
void Click(wxWindow* button);
// Gives the control the keyboard focus, in a window brought to the front as a click would, and
// waits until it has it; the one that had it has then been told that it lost it.
void MoveFocus(wxWindow* control);

// Whether the control is marked as showing a text that is not stored: it has a colour of its own.
bool MarkedNotStored(const wxWindow* control);

// The first window of that class below `parent`, optionally by identifier; null if there is none.
template <typename Window>
Window* FindOrNull(const wxWindow* parent, int id = wxID_ANY)
{
    for (wxWindow* child : parent->GetChildren()) {
        auto* found = dynamic_cast<Window*>(child);
        if (!found || (id != wxID_ANY && found->GetId() != id))
            found = FindOrNull<Window>(child, id);
        if (found)
            return found;
    }
    return nullptr;
}

template <typename Window = wxWindow>
Window* Find(const wxWindow* parent, int id = wxID_ANY)
{
    if (auto* found = FindOrNull<Window>(parent, id))
        return found;
    throw std::runtime_error("no such window with the identifier " + std::to_string(id));
}
