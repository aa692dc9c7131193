/*
 * Carries a document between its file and the subclass's LoadObject and SaveObject, and turns
 * failures into log messages. SaveAs only chooses the path; the framework's OnSaveDocument brings
 * it back to DoSaveDocument.
 */
#include "common/BinaryDocument.h"

#include "common/FileDialogs.h"
#include "common/Files.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

bool BinaryDocument::DoOpenDocument(const wxString& path)
{
    std::ifstream stream = OpenFile(path);
    if (!stream) {
        wxLogError(_("File \"%s\" could not be opened for reading."), path);
        return false;
    }
    // Besides checking the size, this rewinds the stream, so that LoadObject starts at byte 0.
    if (!StreamLength(stream)) {
        wxLogError(_("File \"%s\" is too large for any of the formats."), path);
        return false;
    }
    try {
        LoadObject(stream);
    } catch (const std::bad_alloc&) {
        wxLogError(_("There is not enough memory to open the file \"%s\"."), path);
        return false;
    }
    return true;
}

bool BinaryDocument::DoSaveDocument(const wxString& path)
{
    // SaveFile also catches a bad_alloc from SaveObject and returns it as an error, so no handler
    // is needed here.
    const std::error_code error =
        SaveFile(path, [this](std::ostream& stream) { SaveObject(stream); });
    if (error)
        wxLogError(_("Failed to save document to the file \"%s\": %s."), path,
                   wxString(error.message()));
    return !error;
}

bool BinaryDocument::SaveAs()
{
    wxDocTemplate* kind = GetDocumentTemplate();
    if (!kind)
        return false;
    const wxString filter =
        kind->GetDescription() + " (" + kind->GetFileFilter() + ")|" + kind->GetFileFilter();
    // A document without a folder in its file name starts in the last directory used.
    wxString folder = wxPathOnly(GetFilename());
    if (folder.empty())
        folder = GetDocumentManager()->GetLastDirectory();
    const wxString path =
        AskForPath(GetDocumentWindow(), _("Save As"), folder, wxFileNameFromPath(GetFilename()),
                   filter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (path.empty() || !OnSaveDocument(path))
        return false;

    // Title and file name change only after a successful save, so that a cancelled or failed one
    // leaves the document tied to its old file.
    SetTitle(wxFileNameFromPath(path));
    SetFilename(path, true);
    // The history reopens a file by finding the template that matches its path, so a name that
    // this one does not match is kept out.
    if (kind->FileMatchesTemplate(path))
        GetDocumentManager()->AddFileToHistory(path);
    return true;
}
