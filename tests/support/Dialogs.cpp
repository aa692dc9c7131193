#include "tests/support/Dialogs.h"

#include "tests/support/WindowTest.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <utility>

namespace {

// GTK's chooser takes a path only while it is on the screen, and takes its time over it.
void ChooseFile(wxFileDialog* chooser, const wxString& path)
{
    chooser->SetPath(path);
    chooser->wxDialog::Show();
    WaitUntil([&] { return chooser->GetPath() == path; });
    chooser->wxDialog::Show(false);
}

} // namespace

Dialogs::Dialogs()
{
    Register();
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

int Dialogs::Enter(wxDialog* dialog)
{
    if (const auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
        mMessages.push_back((box->GetCaption() + ": " + box->GetMessage()).utf8_string());
        if (!(box->GetMessageDialogStyle() & (wxYES_NO | wxCANCEL)))
            return wxID_OK;
    }
    if (mAnswers.empty()) {
        ADD_FAILURE() << "unexpected dialog " << dialog->GetTitle().utf8_string();
        return wxID_CANCEL;
    }
    const auto answer = std::move(mAnswers.front());
    mAnswers.pop_front();
    return answer(dialog);
}
