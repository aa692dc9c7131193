#pragma once

#include "tests/support/Screen.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Plays the user in modal dialogs. Answers are queued before the command that asks for them; a box
// with only an OK button needs none. A dialog without an answer fails the test, and so does an
// answer that nothing asked for.
class Dialogs : private wxModalDialogHook {
public:
    Dialogs();
    ~Dialogs() override;

    // Returns the button that closes the dialog, such as wxID_OK.
    void Answer(std::function<int(wxDialog*)> answer);
    void Press(int button);
    // For a file or a folder dialog.
    void ChoosePath(const wxString& path);
    void EnterText(const wxString& text);

    // The message boxes since the last call, each as "caption: text", in the order they were shown.
    std::vector<std::string> TakeMessages();

    // From now on a message box really opens. Once it is in front of all windows, the titles on
    // the screen are recorded, bottom first, and the box is closed with the Return key. A box that
    // stays behind another window fails the test.
    void ShowBoxes();
    // What the screen showed for each box since the last call.
    std::vector<std::vector<std::string>> TakeScreens();
    // Where the window manager framed each box once it was in front, since the last call.
    std::vector<Framing> TakeFramings();

    // Lets the next dialog, such as a file dialog, really open, and once it is in front of all
    // windows, presses the key there: WXK_ESCAPE cancels it. The second key is pressed once the
    // dialog has answered the first with a message box and is in front again. A dialog that closes
    // before its last key fails the test.
    void PressOnScreen(int key, int keyAfterBox = 0);
    // As above, with each key pressed in turn while the dialog, or the window of the title given,
    // is in front (GTK's own questions have an empty title), and once the dialog is `ready`.
    struct Keystroke {
        int key;
        int modifiers = wxMOD_NONE;
        std::optional<std::string> inFront = std::nullopt;
        std::function<bool(wxDialog*)> ready = nullptr;
        bool afterBox = false; // once a message box has come since the key before
    };
    void PressOnScreen(const std::vector<Keystroke>& keys);

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
    void LookAtScreen();

    std::deque<std::function<int(wxDialog*)>> mAnswers;
    std::vector<std::string> mMessages;

    struct ShownBox {
        wxDialog* box;
        std::string title;
        std::string message; // a message box's, until its first key; else empty
        std::vector<Keystroke> keys{{WXK_RETURN}};
        int looks = 0;
        std::size_t messagesAtKey = 0; // when the key before was pressed
    };
    bool mShowBoxes = false;
    std::vector<ShownBox> mShown; // nested, the innermost last
    std::vector<std::vector<std::string>> mScreens;
    std::vector<Framing> mFramings;
    std::vector<Keystroke> mKeysForNext;
    wxTimer mTimer;
};
