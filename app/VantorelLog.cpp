#include "app/VantorelLog.h"

#include "app/VantorelDocManager.h"
#include "common/LeftOutMessages.h"

#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>

#include <algorithm>
#include <utility>

namespace {

// The last ones usually say the most.
constexpr size_t kMaxMessagesShown = 20;

// GTK's box wraps its text at about 60 average characters; fewer allow for the breaks between
// words. Its title bar, margins and button take the height of about ten lines.
constexpr int kWrapCharacters = 50;
constexpr int kLinesOfTheBox = 10;

// How many of the last messages a box over `parent` can show and still fit in the work area of
// its screen, with a line to say that the others are left out; at least one.
size_t MessagesThatFit(const wxArrayString& messages, const wxWindow* parent)
{
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const int wrapWidth = kWrapCharacters * dc.GetCharWidth();
    const auto linesOf = [&](const wxString& message) {
        int lines = 0;
        for (const wxString& line : wxSplit(message, '\n', '\0'))
            lines += std::max(1, (dc.GetTextExtent(line).x + wrapWidth - 1) / wrapWidth);
        return lines;
    };

    const wxRect workArea = (parent ? wxDisplay(parent) : wxDisplay()).GetClientArea();
    int linesLeft = workArea.height / dc.GetCharHeight() - kLinesOfTheBox - 1;
    size_t shown = 0;
    while (shown < std::min(messages.size(), kMaxMessagesShown)) {
        linesLeft -= linesOf(messages[messages.size() - 1 - shown]);
        if (linesLeft < 0)
            break;
        ++shown;
    }
    return std::max<size_t>(shown, 1);
}

wxString LeftOutNote(size_t count)
{
    return wxString::Format(
        wxPLURAL("(%zu other message is left out.)", "(%zu other messages are left out.)", count),
        count);
}

} // namespace

VantorelLog::VantorelLog()
{
    Register();
}

void VantorelLog::DoLogRecord(wxLogLevel level, const wxString& message,
                              const wxLogRecordInfo& info)
{
    if (const std::size_t count = LeftOutIn(info))
        mLeftOut += count;
    else
        wxLogGui::DoLogRecord(level, message, info);
}

void VantorelLog::DoShowSingleLogMessage(const wxString& message, const wxString& title, int style)
{
    const std::size_t leftOut = std::exchange(mLeftOut, 0);
    ShowBox(leftOut > 0 ? LeftOutNote(leftOut) + "\n" + message : message, title, style,
            VantorelDocManager::WindowInFront());
}

// The framework's own dialog for several messages would take the workspace for its parent.
void VantorelLog::DoShowMultipleLogMessages(const wxArrayString& messages, const wxArrayInt&,
                                            const wxArrayLong&, const wxString& title, int style)
{
    wxWindow* parent = VantorelDocManager::WindowInFront();
    const size_t first = messages.size() - MessagesThatFit(messages, parent);
    const size_t leftOut = first + std::exchange(mLeftOut, 0);
    wxString text;
    if (leftOut > 0)
        text << LeftOutNote(leftOut) << "\n";
    for (size_t i = first; i < messages.size(); ++i)
        text << messages[i] << (i + 1 < messages.size() ? "\n" : "");
    ShowBox(text, title, style, parent);
}

void VantorelLog::ShowBox(const wxString& text, const wxString& title, int style, wxWindow* parent)
{
    mShowing = true;
    wxMessageBox(text, title, wxOK | style, parent);
    mShowing = false;
}

int VantorelLog::Enter(wxDialog*)
{
    if (!mShowing)
        Flush();
    return wxID_NONE;
}
