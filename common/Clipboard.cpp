/*
 * Moves raw bytes under a named format; the locker keeps the clipboard open until each function
 * returns.
 */
#include "common/Clipboard.h"

#include "common/Files.h"
#include "common/GenericEndianBuffer.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

void CopyToClipboard(const wxString& format, const GenericEndianBuffer& payload)
{
    const wxClipboardLocker clipboard;
    if (!clipboard)
        return;
    auto* object = new wxCustomDataObject(wxDataFormat(format));
    object->SetData(payload.Size(), payload.Data());
    // The clipboard takes ownership of the object, which is why it is created with new and not
    // deleted here.
    wxTheClipboard->SetData(object);
}

std::optional<std::vector<std::uint8_t>> PasteFromClipboard(const wxString& format)
{
    const wxClipboardLocker clipboard;
    wxCustomDataObject object{wxDataFormat(format)};
    // The size is checked before the copy is made, so an oversized payload is treated like an
    // absent one.
    if (!clipboard || !wxTheClipboard->GetData(object) || object.GetSize() > kMaxFileSize)
        return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(object.GetData());
    return std::vector(bytes, bytes + object.GetSize());
}
