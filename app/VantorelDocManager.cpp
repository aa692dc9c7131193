#include "app/VantorelDocManager.h"

#include "common/BigEndianBuffer.h"
#include "common/Files.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <algorithm>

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

wxString FileErrorTitle()
{
    const wxString name = wxTheApp->GetAppName();
    return name.empty() ? _("File error") : name;
}

// GTK lists such a name as "... (invalid encoding)". Picked to open, it gives an empty path; picked
// in a save dialog, the name as listed, which a save then refuses.
bool ChoseUndecodableName(wxDialog* dialog)
{
    if (dialog->GetReturnCode() != wxID_OK)
        return false;
    wxString path;
    if (const auto* files = dynamic_cast<wxFileDialog*>(dialog))
        path = files->GetPath();
    else if (const auto* folders = dynamic_cast<wxDirDialog*>(dialog))
        path = folders->GetPath();
    else
        return false;
    return path.empty() || HoldsUndecodedName(path);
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
        wxMessageBox(_("Sorry, could not open this file."), FileErrorTitle(),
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

wxWindow* VantorelDocManager::FrameInUse()
{
    const wxDocManager* manager = GetDocumentManager();
    const wxView* view = manager ? manager->GetCurrentView() : nullptr;
    wxWindow* frame = view ? view->GetFrame() : nullptr;
    if (frame && frame->IsShown() && !wxTheApp->IsScheduledForDestruction(frame))
        return frame;
    return nullptr;
}

int VantorelDocManager::Enter(wxDialog*)
{
    ++mOpenDialogs;
    return wxID_NONE;
}

// A file dialog is shown through its base class as well, and passes through here twice.
void VantorelDocManager::Exit(wxDialog* dialog)
{
    if (--mOpenDialogs > 0)
        return;
    if (ChoseUndecodableName(dialog))
        wxMessageBox(_("Sorry, a file whose name is not valid UTF-8 cannot be opened or saved."),
                     FileErrorTitle(), wxOK | wxICON_EXCLAMATION);
    if (auto* frame = dynamic_cast<wxTopLevelWindow*>(FrameInUse()))
        frame->Raise();
}
