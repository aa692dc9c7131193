/*
 * Answers modal dialogs through wxWidgets' modal hook, in one of two ways. Enter either returns a
 * button at once, so that the dialog never opens, or notes the dialog in mShown and lets it open.
 * In the second case a timer calls LookAtScreen, which presses the queued keys once the right
 * window is in front, and Exit removes the entry when the dialog closes. Both ways put the texts
 * of message boxes into mMessages.
 */
#include "tests/support/Dialogs.h"

#include "tests/support/Screen.h"
#include "tests/support/WindowTest.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include <utility>

namespace {

// How often, and how many times, the screen is looked at while a box is meant to be in front.
constexpr int kLookInterval = 50;
// At 50 ms a look this is about ten seconds, after which the wait counts as failed.
constexpr int kLooks = 200;

// GTK's chooser takes a path only while it is on the screen, and takes its time over it.
void ChooseFile(wxFileDialog* chooser, const wxString& path)
{
    chooser->SetPath(path);
    chooser->wxDialog::Show();
    WaitUntil([&] { return chooser->GetPath() == path; });
    chooser->wxDialog::Show(false);
}

// The title that the window manager shows; a file or folder dialog's is its message.
std::string TitleOf(const wxDialog* dialog)
{
    if (const auto* files = dynamic_cast<const wxFileDialog*>(dialog))
        return files->GetMessage().utf8_string();
    if (const auto* folders = dynamic_cast<const wxDirDialog*>(dialog))
        return folders->GetMessage().utf8_string();
    return dialog->GetTitle().utf8_string();
}

} // namespace

Dialogs::Dialogs()
{
    Register();
    mTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { LookAtScreen(); });
}

Dialogs::~Dialogs()
{
    EXPECT_EQ(mAnswers.size(), 0u) << "an expected dialog never appeared";
}

void Dialogs::Answer(std::function<int(wxDialog*)> answer)
{
    mAnswers.push_back(std::move(answer));
}

void Dialogs::Press(int button)
{
    Answer([button](wxDialog*) { return button; });
}

void Dialogs::ChoosePath(const wxString& path)
{
    Answer([path](wxDialog* dialog) {
        if (auto* folders = dynamic_cast<wxDirDialog*>(dialog))
            folders->wxDirDialogBase::SetPath(path); // GTK would hand it over only on a real click
        else
            ChooseFile(&dynamic_cast<wxFileDialog&>(*dialog), path);
        return wxID_OK;
    });
}

void Dialogs::EnterText(const wxString& text)
{
    Answer([text](wxDialog* dialog) {
        dynamic_cast<wxTextEntryDialog&>(*dialog).SetValue(text);
        return wxID_OK;
    });
}

std::vector<std::string> Dialogs::TakeMessages()
{
    return std::exchange(mMessages, {});
}

void Dialogs::ShowBoxes()
{
    mShowBoxes = true;
}

std::vector<std::vector<std::string>> Dialogs::TakeScreens()
{
    return std::exchange(mScreens, {});
}

std::vector<Framing> Dialogs::TakeFramings()
{
    return std::exchange(mFramings, {});
}

void Dialogs::PressOnScreen(int key, int keyAfterBox)
{
    mKeysForNext = {{key}};
    if (keyAfterBox)
        mKeysForNext.push_back({.key = keyAfterBox, .afterBox = true});
}

void Dialogs::PressOnScreen(const std::vector<Keystroke>& keys)
{
    mKeysForNext = keys;
}

int Dialogs::Enter(wxDialog* dialog)
{
    if (!mShown.empty() && mShown.back().box == dialog)
        return wxID_NONE; // a file dialog is shown through its base class as well
    const auto* box = dynamic_cast<wxMessageDialog*>(dialog);
    const std::string message =
        box ? (box->GetCaption() + ": " + box->GetMessage()).utf8_string() : "";
    // Queued keys come before the other cases, so they also open a message box that would
    // otherwise be answered at once. The exchange uses them up: a dialog nested in this one goes
    // through the cases afresh.
    if (!mKeysForNext.empty()) {
        mShown.push_back({.box = dialog,
                          .title = TitleOf(dialog),
                          .message = message,
                          .keys = std::exchange(mKeysForNext, {})});
        mTimer.Start(kLookInterval);
        return wxID_NONE;
    }
    if (box) {
        if (mShowBoxes) {
            mShown.push_back({dialog, box->GetCaption().utf8_string(), message});
            mTimer.Start(kLookInterval);
            return wxID_NONE;
        }
        mMessages.push_back(message);
        // A box with just an OK button is done here; one with Yes, No or Cancel has its text
        // recorded and then takes the next answer from the queue.
        if (!(box->GetMessageDialogStyle() & (wxYES_NO | wxCANCEL)))
            return wxID_OK;
    }
    if (mAnswers.empty()) {
        ADD_FAILURE() << "unexpected dialog " << dialog->GetTitle().utf8_string();
        return wxID_CANCEL;
    }
    // Taken off the queue before it runs, so a dialog that the answer itself brings up gets the
    // one after it.
    const auto answer = std::move(mAnswers.front());
    mAnswers.pop_front();
    return answer(dialog);
}

void Dialogs::Exit(wxDialog* dialog)
{
    // A dialog that was entered twice also exits twice. The second time its entry is gone, and the
    // comparison keeps an outer dialog's entry from being removed in its place.
    if (!mShown.empty() && mShown.back().box == dialog) {
        const ShownBox& shown = mShown.back();
        if (!shown.keys.empty())
            ADD_FAILURE() << "\"" << shown.title << "\" closed with " << shown.keys.size()
                          << " of its keys left";
        mShown.pop_back();
    }
    if (mShown.empty())
        mTimer.Stop();
}

// Runs inside the box's own event loop.
void Dialogs::LookAtScreen()
{
    if (mShown.empty())
        return;
    ShownBox& shown = mShown.back();
    if (shown.keys.empty()) { // answered; waiting for it to close
        if (++shown.looks < kLooks)
            return;
        ADD_FAILURE() << "\"" << shown.title << "\" stays open after its last key";
        shown.looks = 0;
        if (shown.box->IsModal())
            shown.box->EndModal(wxID_CANCEL);
        else // a message box that GTK runs itself
            wxUIActionSimulator().Char(WXK_ESCAPE);
        return;
    }
    const std::vector<std::string> screen = WindowsFromBottom();
    const Keystroke& next = shown.keys.front();
    const std::string& inFront = next.inFront.value_or(shown.title);
    const bool front = !screen.empty() && screen.back() == inFront;
    const bool ready = front && (!next.afterBox || mMessages.size() > shown.messagesAtKey) &&
                       (!next.ready || next.ready(shown.box));
    // While not ready this waits, until the 200th look. Then it goes on, reports the failure below
    // and presses the key all the same, so that the box can still close.
    if (!ready && ++shown.looks < kLooks)
        return;
    // Has to come before messagesAtKey is set, or the box's own text would count as its reply:
    // with one message at the first key, `afterBox` waits for a second.
    if (!shown.message.empty())
        mMessages.push_back(std::exchange(shown.message, {}));
    if (ready) {
        mScreens.push_back(screen);
        if (const std::optional<Framing> framing = FramingOf(shown.title))
            mFramings.push_back(*framing);
    } else {
        ADD_FAILURE() << "the box \"" << inFront << "\" is "
                      << (front ? "not ready for its key" : "not in front")
                      << (next.afterBox ? " after a box of its own" : "");
    }
    shown.looks = 0;
    shown.messagesAtKey = mMessages.size();
    // Copied and erased before the press: if the key closes the box while Char is still running,
    // Exit finds no keys left, and `shown`, gone by then, isn't touched again.
    const Keystroke key = shown.keys.front();
    shown.keys.erase(shown.keys.begin());
    wxUIActionSimulator().Char(key.key, key.modifiers);
}
