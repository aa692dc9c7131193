#pragma once

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <deque>
#include <functional>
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

    // The message boxes since the last call, each as "caption: text".
    std::vector<std::string> TakeMessages();

private:
    int Enter(wxDialog* dialog) override;

    std::deque<std::function<int(wxDialog*)>> mAnswers;
    std::vector<std::string> mMessages;
};
