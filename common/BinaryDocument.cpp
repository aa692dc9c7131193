#include "common/BinaryDocument.h"

#include "common/Files.h"

#include <wx/intl.h>
#include <wx/log.h>

bool BinaryDocument::DoOpenDocument(const wxString& path)
{
    std::ifstream stream = OpenFile(path);
    if (!stream) {
        wxLogError(_("File \"%s\" could not be opened for reading."), path);
        return false;
    }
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
    const std::error_code error =
        SaveFile(path, [this](std::ostream& stream) { SaveObject(stream); });
    if (error)
        wxLogError(_("Failed to save document to the file \"%s\": %s."), path,
                   wxString(error.message()));
    return !error;
}
