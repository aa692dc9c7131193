#include "app/VantorelDocManager.h"

#include "common/BigEndianBuffer.h"
#include "common/Files.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <optional>

namespace {

constexpr std::uint32_t kSoundsSignatureSize = 8;
constexpr std::uint32_t kCollectionHeaderSize = 32;
constexpr std::uint32_t kShapesHeaderSize = 32 * kCollectionHeaderSize;
constexpr std::uint32_t kPhysicsDirectoryField = 72;
constexpr std::uint32_t kPhysicsHeaderSize = 128;

bool IsSoundsFile(BigEndianBuffer& start)
{
    if (!start.Holds(0, kSoundsSignatureSize))
        return false;
    start.Position(0);
    return start.ReadULong() <= 1 && start.ReadULong() == FourCharCode("snd2");
}

bool IsShapesFile(BigEndianBuffer& start, std::int64_t fileSize)
{
    if (!start.Holds(0, kShapesHeaderSize))
        return false;
    const auto nextChunkFits = [&] {
        const std::int64_t offset = start.ReadLong();
        const std::int64_t length = start.ReadLong();
        return offset == -1 || (offset < fileSize && offset + length <= fileSize);
    };
    for (std::uint32_t header = 0; header < kShapesHeaderSize; header += kCollectionHeaderSize) {
        start.Position(header);
        if (start.ReadULong() != 0 || !nextChunkFits() || !nextChunkFits())
            return false;
    }
    return true;
}

bool IsPhysicsFile(BigEndianBuffer& start, std::int64_t fileSize)
{
    if (!start.Holds(kPhysicsHeaderSize, 4))
        return false;
    start.Position(0);
    const std::uint16_t version = start.ReadUShort();
    const std::uint16_t dataVersion = start.ReadUShort();
    start.Position(kPhysicsDirectoryField);
    const std::int32_t directoryOffset = start.ReadLong();
    start.Position(kPhysicsHeaderSize);
    return (version <= 2 || version == 4) && dataVersion <= 2 && directoryOffset < fileSize &&
           start.ReadULong() == FourCharCode("MNpx");
}

// The description of the template that opens this file; empty if none does.
wxString KindOfFile(const wxString& path)
{
    const wxString extension = wxFileName(path).GetExt();
    if (extension == "sndA" || extension == "snd2")
        return _("Sounds");
    if (extension == "shpA" || extension == "shp2")
        return _("Shapes");

    std::ifstream stream = OpenFile(path);
    const auto size = StreamLength(stream);
    if (!size)
        return {};
    BigEndianBuffer start(std::min(*size, kShapesHeaderSize));
    if (!ReadBuffer(stream, 0, start))
        return {};

    if (IsSoundsFile(start))
        return _("Sounds");
    if (IsShapesFile(start, *size))
        return _("Shapes");
    if (IsPhysicsFile(start, *size))
        return _("Physics");
    return {};
}

// As the log titles its errors.
wxString ErrorTitle()
{
    const wxString name = wxTheApp->GetAppDisplayName();
    return name.empty() ? _("File error") : wxString::Format(_("%s Error"), name);
}

void RefuseUndecodableName(wxWindow* parent)
{
    wxMessageBox(_("Sorry, a file whose name is not valid UTF-8 cannot be opened or saved."),
                 ErrorTitle(), wxOK | wxICON_EXCLAMATION, parent);
}

// GTK lists a name that is not valid UTF-8 with a note after it, and so one that holds the
// replacement character. An entry whose name is not valid UTF-8 comes back as an empty path, or,
// when it was taken from the name field, as its listing; so may another listed entry. This is the
// name of the entry meant by a dialog's answer, or nothing if that name is not valid UTF-8.
std::optional<wxString> EntryMeant(const wxString& answer)
{
    if (answer.empty())
        return std::nullopt;
    const std::vector<std::filesystem::path> listed = EntriesListedAs(answer);
    if (listed.empty())
        return answer;
    if (listed.size() == 1 && HasUtf8Name(listed.front()))
        return wxString::FromUTF8(listed.front().string());
    return std::nullopt;
}

// Once a file or folder dialog has closed, puts the name of the entry meant in place of a listing:
// until then GTK would read the name from its own field again. A file dialog does not close with a
// name that is not valid UTF-8, but a folder dialog does: its answer then becomes empty, as if it
// had been cancelled, and this returns false.
bool TakeEntryMeant(wxDialog* dialog)
{
    if (dialog->GetReturnCode() != wxID_OK)
        return true;
    if (auto* files = dynamic_cast<wxFileDialog*>(dialog);
        files && !files->HasFlag(wxFD_MULTIPLE)) {
        const std::optional<wxString> meant = EntryMeant(files->GetPath());
        if (meant && *meant != files->GetPath())
            files->SetPath(*meant);
        return true;
    }
    if (auto* folders = dynamic_cast<wxDirDialog*>(dialog)) {
        const std::optional<wxString> meant = EntryMeant(folders->GetPath());
        if (meant != folders->GetPath()) // wxGTK's own would move the closed chooser instead
            folders->wxDirDialogBase::SetPath(meant.value_or(""));
        return meant.has_value();
    }
    return true;
}

// The frame that the user is in, unless a dialog has the focus.
wxTopLevelWindow* ActiveFrame()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* frame = dynamic_cast<wxTopLevelWindow*>(window);
        if (frame && !dynamic_cast<wxDialog*>(window) && frame->IsActive())
            return frame;
    }
    return nullptr;
}

bool Stands(wxWindow* window)
{
    return window && window->IsShown() && !wxTheApp->IsScheduledForDestruction(window);
}

// The frame of the document last in use, while it stands; null if there is none.
wxWindow* FrameInUse()
{
    const wxDocManager* manager = wxDocManager::GetDocumentManager();
    const wxView* view = manager ? manager->GetCurrentView() : nullptr;
    wxWindow* frame = view ? view->GetFrame() : nullptr;
    return Stands(frame) ? frame : nullptr;
}

wxDocTemplate* FindTemplate(const wxDocTemplateVector& templates, const wxString& description)
{
    for (wxDocTemplate* candidate : templates) {
        if (candidate->GetDescription() == description)
            return candidate;
    }
    return nullptr;
}

} // namespace

VantorelDocManager::VantorelDocManager()
{
    // Print Setup has no effect, where the framework would show a page set-up that nothing uses.
    Bind(
        wxEVT_MENU, [](wxCommandEvent&) {}, wxID_PRINT_SETUP);
    Bind(wxEVT_UPDATE_UI, &wxDocManager::OnUpdateDisableIfNoDoc, this, wxID_REVERT);
    Register();
    AddFilter(this);
}

VantorelDocManager::~VantorelDocManager()
{
    RemoveFilter(this);
}

wxDocTemplate* VantorelDocManager::SelectDocumentPath(wxDocTemplate**, int, wxString& path, long,
                                                      bool)
{
    path = wxFileSelector(_("Select a file"), m_lastDirectory, "", "",
                          wxFileSelectorDefaultWildcardStr, wxFD_OPEN);
    if (path.empty())
        return nullptr;

    std::error_code ignored;
    if (!std::filesystem::exists(NativePath(path), ignored)) {
        wxMessageBox(_("Sorry, could not open this file."), ErrorTitle(),
                     wxOK | wxICON_EXCLAMATION);
        path.clear();
        return nullptr;
    }

    m_lastDirectory = wxPathOnly(path);
    wxDocTemplate* found = FindTemplateForPath(path);
    if (!found)
        wxMessageBox(_("Sorry, the format for this file is unknown."), _("Open File"),
                     wxOK | wxICON_EXCLAMATION);
    return found;
}

wxDocTemplate* VantorelDocManager::FindTemplateForPath(const wxString& path)
{
    return ::FindTemplate(GetTemplatesVector(), KindOfFile(path));
}

wxWindow* VantorelDocManager::WindowInFront()
{
    if (wxTopLevelWindow* active = ActiveFrame())
        return active;
    const auto* manager = dynamic_cast<const VantorelDocManager*>(GetDocumentManager());
    if (manager && Stands(manager->mInFront))
        return manager->mInFront;
    if (wxWindow* frame = FrameInUse())
        return frame;
    return wxTheApp->GetTopWindow();
}

// Once the first dialog has closed, no frame is active until the window manager has made one so:
// a box that follows it keeps the frame that was in front before.
int VantorelDocManager::Enter(wxDialog*)
{
    if (mOpenDialogs++ == 0) {
        if (wxTopLevelWindow* active = ActiveFrame())
            mInFront = active;
    }
    return wxID_NONE;
}

// A file dialog is shown through its base class as well, and passes through here twice.
void VantorelDocManager::Exit(wxDialog* dialog)
{
    if (--mOpenDialogs > 0)
        return;
    if (!TakeEntryMeant(dialog))
        RefuseUndecodableName(Stands(mInFront) ? mInFront.get() : nullptr);
    if (Stands(mInFront))
        mInFront->Raise();
}

// A file dialog reports its answer as a press of OK before it closes; refused, it stays open.
int VantorelDocManager::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_BUTTON || event.GetId() != wxID_OK)
        return Event_Skip;
    auto* files = dynamic_cast<wxFileDialog*>(event.GetEventObject());
    if (!files || files->HasFlag(wxFD_MULTIPLE) || EntryMeant(files->GetPath()))
        return Event_Skip;
    RefuseUndecodableName(files);
    return Event_Processed;
}
