#include "app/VantorelDocManager.h"

#include "common/BigEndianBuffer.h"
#include "common/FileDialogs.h"
#include "common/Files.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

// The application's name as the framework derives it: the base name of the program file.
wxString ErrorTitle()
{
    const wxString name = wxTheApp->GetAppName();
    return name.empty() ? _("File error") : name;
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
    if (listed.size() == 1)
        return PathText(listed.front());
    return std::nullopt;
}

#ifdef __WXGTK__

bool IsAcceptance(int response)
{
    return response == GTK_RESPONSE_ACCEPT || response == GTK_RESPONSE_OK ||
           response == GTK_RESPONSE_YES || response == GTK_RESPONSE_APPLY;
}

// The shown text field of the dialog whose text ends with the listing, or null.
GtkEntry* FieldEndingIn(GtkWidget* widget, const std::string& listing)
{
    if (!gtk_widget_get_mapped(widget))
        return nullptr;
    if (GTK_IS_ENTRY(widget)) {
        const std::string_view text = gtk_entry_get_text(GTK_ENTRY(widget));
        return text.ends_with(listing) ? GTK_ENTRY(widget) : nullptr;
    }
    if (!GTK_IS_CONTAINER(widget))
        return nullptr;
    struct Search {
        const std::string& listing;
        GtkEntry* found = nullptr;
    } search{listing};
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) {
            auto* search = static_cast<Search*>(data);
            if (!search->found)
                search->found = FieldEndingIn(child, search->listing);
        },
        &search);
    return search.found;
}

// As if typed, with the cursor after it; but the field's completion would put the listing back,
// and is not told.
void PutText(GtkEntry* field, const std::string& text)
{
    GtkEntryCompletion* completion = gtk_entry_get_completion(field);
    const auto byCompletion = static_cast<GSignalMatchType>(G_SIGNAL_MATCH_DATA);
    if (completion)
        g_signal_handlers_block_matched(field, byCompletion, 0, 0, nullptr, nullptr, completion);
    g_object_freeze_notify(G_OBJECT(field));
    gtk_entry_set_text(field, text.c_str());
    gtk_editable_set_position(GTK_EDITABLE(field), -1);
    g_object_thaw_notify(G_OBJECT(field));
    if (completion)
        g_signal_handlers_unblock_matched(field, byCompletion, 0, 0, nullptr, nullptr, completion);
}

// Runs when a dialog answers, before the file dialog's own handler looks for the file chosen. GTK
// lists some names with a note after them (EntriesListedAs), completes a typed name into that
// listing, and puts it in the name field when its row is clicked; it would then look for the
// listing, and the dialog would answer with it once closed. The name of the entry meant takes the
// listing's place in the field, so that GTK looks in the folder that was typed and asks about that
// entry, as it would for any other name. A name that is not valid UTF-8 is left for the dialog's
// OK to refuse.
gboolean PutEntryMeantInField(GSignalInvocationHint*, guint, const GValue* values, gpointer)
{
    GObject* dialog = G_OBJECT(g_value_get_object(&values[0]));
    if (!GTK_IS_FILE_CHOOSER(dialog) || !IsAcceptance(g_value_get_int(&values[1])) ||
        gtk_file_chooser_get_select_multiple(GTK_FILE_CHOOSER(dialog)))
        return TRUE;
    const std::optional<wxString> chosen = ChosenName(GTK_FILE_CHOOSER(dialog));
    const std::optional<wxString> meant = chosen ? EntryMeant(*chosen) : std::nullopt;
    if (!meant)
        return TRUE;

    std::filesystem::path entry = NativePath(*meant);
    if (!entry.has_filename()) // a folder, with the separator after it
        entry = entry.parent_path();
    if (!ListedWithNote(entry)) // any other answer is GTK's to take as it stands
        return TRUE;
    const std::string listing = ListedName(entry);
    if (listing.empty())
        return TRUE;
    // GTK completes a folder's listing with a separator after it.
    for (const std::string& ending : {listing + G_DIR_SEPARATOR_S, listing}) {
        if (GtkEntry* field = FieldEndingIn(GTK_WIDGET(dialog), ending)) {
            std::string text = gtk_entry_get_text(field);
            text.replace(text.size() - ending.size(), listing.size(), entry.filename().native());
            PutText(field, text);
            break;
        }
    }
    return TRUE; // stays for the next dialog
}

#endif

// What a folder dialog answered (ChosenName). Where GTK names no folder, the answer of wxWidgets
// stands.
wxString FolderAnswer(wxDirDialog* folders)
{
#ifdef __WXGTK__
    if (const std::optional<wxString> chosen = ChosenName(GTK_FILE_CHOOSER(folders->GetHandle())))
        return *chosen;
#endif
    return folders->GetPath();
}

// A folder dialog closes with the name that GTK answered, as wxWidgets reads it. Once it has, it
// answers with the entry meant, as PathText reads it: a listing gives way to the entry's name, and
// a name that is not valid UTF-8 empties the answer, as if the dialog had been cancelled, and this
// returns false.
bool TakeFolderMeant(wxDialog* dialog)
{
    auto* folders = dynamic_cast<wxDirDialog*>(dialog);
    if (!folders || dialog->GetReturnCode() != wxID_OK)
        return true;
    const std::optional<wxString> meant = EntryMeant(FolderAnswer(folders));
    // wxGTK's own would move the closed chooser instead.
    folders->wxDirDialogBase::SetPath(meant.value_or(""));
    return meant.has_value();
}

// wxWidgets starts a file dialog that is given no folder in the working folder, but cannot spell
// that folder where its name is not UTF-8 (FileNameConversion), and GTK would then start it on its
// recent files. Its files are refused there as anywhere, but its folders can be gone into.
void StartInWorkingFolder([[maybe_unused]] wxDialog* dialog)
{
#ifdef __WXGTK__
    auto* files = dynamic_cast<wxFileDialog*>(dialog);
    if (!files || !files->GetDirectory().empty())
        return;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (!error && !PathText(folder))
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(files->GetHandle()), folder.c_str());
#endif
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
#ifdef __WXGTK__
    gpointer dialogs = g_type_class_ref(GTK_TYPE_DIALOG); // whose class makes the signal
    mResponseSignal = g_signal_lookup("response", GTK_TYPE_DIALOG);
    mResponseHook =
        g_signal_add_emission_hook(mResponseSignal, 0, PutEntryMeantInField, nullptr, nullptr);
    g_type_class_unref(dialogs);
#endif
}

VantorelDocManager::~VantorelDocManager()
{
#ifdef __WXGTK__
    g_signal_remove_emission_hook(mResponseSignal, mResponseHook);
#endif
    RemoveFilter(this);
}

wxDocTemplate* VantorelDocManager::SelectDocumentPath(wxDocTemplate**, int, wxString& path, long,
                                                      bool)
{
    path = AskForPath(nullptr, _("Select a file"), m_lastDirectory, "",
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
int VantorelDocManager::Enter(wxDialog* dialog)
{
    StartInWorkingFolder(dialog);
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
    if (!TakeFolderMeant(dialog))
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
    if (!files || files->HasFlag(wxFD_MULTIPLE))
        return Event_Skip;
#ifdef __WXGTK__
    // wxWidgets gives back an empty path both for no entry and for some names that are not valid
    // UTF-8, and reads others as other names (ChosenName).
    const std::optional<wxString> chosen = ChosenName(GTK_FILE_CHOOSER(files->GetHandle()));
    if (!chosen)
        return Event_Processed; // nothing to open or save; the dialog stays for a choice
    const wxString& answer = *chosen;
#else
    const wxString answer = files->GetPath();
#endif
    if (EntryMeant(answer))
        return Event_Skip;
    RefuseUndecodableName(files);
    return Event_Processed;
}
