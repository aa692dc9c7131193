/*
 * Puts whole chunks on the clipboard as the same bytes that a file holds, and single bitmaps as
 * ordinary pictures.
 */
#include "common/Clipboard.h"
#include "common/Files.h"
#include "shapes/model/ImageUtilities.h"
#include "shapes/model/ShapesChunk.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/log.h>

namespace {

constexpr const char* kChunkFormat = "application/vnd.vantorel.shapeschunk";

} // namespace

void ShapesChunk::ClipboardCopy() const
{
    const std::int64_t size = SizeInFile();
    // Tested before a buffer of that size is allocated.
    if (size > kMaxFileSize) {
        wxLogError("[ShapesChunk] The collection is too large to copy");
        return;
    }
    BigEndianBuffer payload(size);
    CopyToClipboard(kChunkFormat, SaveObject(payload));
}

bool ShapesChunk::ClipboardPaste(const std::function<void()>& beforeReplacing)
{
    auto bytes = PasteFromClipboard(kChunkFormat);
    if (!bytes)
        return false;
    BigEndianBuffer payload(bytes->data(), bytes->size());
    DecodeBudget budget(payload.Size());
    // Loading clears its target, so the data goes into a chunk of its own, and a bad paste leaves
    // this one as it was.
    ShapesChunk pasted(mVerbose);
    pasted.LoadObject(payload, budget);
    if (!pasted.IsGood())
        return false;
    // Runs when the data has proved good but the old contents are still in place, and is skipped
    // for a failed paste.
    beforeReplacing();
    *this = std::move(pasted);
    return true;
}

void ShapesBitmap::ClipboardCopy(const ShapesColorTable& table) const
{
    const wxImage image = ShapesBitmapToOpaqueImage(*this, table);
    const wxClipboardLocker clipboard;
    if (!clipboard || !image.IsOk())
        return;
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxBitmapDataObject(image));
}

bool ShapesBitmap::ClipboardPaste(const ShapesColorTable& table)
{
    const wxClipboardLocker clipboard;
    wxBitmapDataObject picture;
    if (!clipboard || !wxTheClipboard->GetData(picture) || !picture.GetBitmap().IsOk())
        return false;
    return FromImage(picture.GetBitmap().ConvertToImage(), &table);
}
