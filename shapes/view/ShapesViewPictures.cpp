/*
 * Adds pictures to the selected version as bitmaps and exports its bitmaps, or their masks, as BMP
 * files. An added picture is read into memory, converted with the color table in view, adapted to
 * the collection's type and handed to the document, whose pointer then goes to the browsers. Both
 * exports pass through CanExport before ExportBitmap, which dereferences the color table unless it
 * writes a mask.
 */
#include "common/Files.h"
#include "shapes/view/ShapesView.h"

#include <wx/dirdlg.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/utils.h>

namespace {

constexpr const char* kExportErrorTitle = "Error exporting bitmap";

// Not IsOk if the file is no picture; the caller says so, in place of the readers' own complaints.
wxImage LoadPicture(const wxString& path)
{
    const wxLogNull quiet;
    const auto bytes = ReadWholeFile(path);
    if (!bytes || bytes->empty())
        return {};
    // The stream reads from the buffer without copying it, so bytes must live until the image is
    // loaded.
    wxMemoryInputStream stream(bytes->data(), bytes->size());
    wxImage image;
    return image.LoadFile(stream) ? image : wxImage();
}

} // namespace

void ShapesView::MenuShapesAddBitmap(wxCommandEvent&)
{
    const wxString path = AskForFileToOpen("Choose a bitmap to add",
                                           "Common bitmap files (BMP, JPEG, PNG, GIF, "
                                           "TIFF)|*.bmp;*.jpg;*.jpeg;*.tif;*.tiff;*.png;*.gif");
    if (path.empty())
        return;
    const wxImage image = LoadPicture(path);
    if (!image.IsOk()) {
        ShowError("Sorry, could not load bitmap from " + path + ".", "Error adding bitmap");
        return;
    }

    const wxBusyCursor busy;
    auto converted = std::make_unique<ShapesBitmap>(image, ViewColorTable());
    if (!converted->HasPixels())
        return;
    converted->AdaptToCollectionType(Chunk()->Type());
    const ShapesBitmap* bitmap =
        Document()->InsertBitmap(std::move(converted), mSelectedCollection, mSelectedVersion);
    // The document owns the bitmap from here on; the browsers get only its pointer, and nothing is
    // marked modified if the insertion failed.
    if (!bitmap)
        return;
    GetDocument()->Modify(true);

    mBitmapBrowser->AddBitmap(bitmap);
    mFrameBrowser->AddBitmap(bitmap);
    if (SelectedSequence())
        mSequenceView->AddBitmap(bitmap);
    // One more bitmap widens the range of the frame panel's spin control, and a frame whose index
    // named no bitmap may now have a picture.
    ShowSelectedFrame();
}

void ShapesView::ExportSelectedBitmap(Export kind)
{
    const int index = mBitmapBrowser->GetSelection();
    if (index < 0 || !CanExport(kind))
        return;
    const wxString message = wxString::Format(
        kind == Export::Mask ? "Export bitmap %d mask" : "Export bitmap %d", index);
    const wxString path = AskForFileToSave(message, ExportName(kind, index), "BMP image|*.bmp");
    if (!path.empty() && !ExportBitmap(kind, index, path))
        ShowError("Sorry, could not save bitmap to " + path + ".", kExportErrorTitle);
}

void ShapesView::ExportAllBitmaps(Export kind)
{
    if (!CanExport(kind))
        return;
    const wxString folder = wxDirSelector("Select destination folder");
    if (folder.empty())
        return;

    const int count = Chunk()->BitmapCount();
    int failures = 0;
    {
        // The inner block ends the busy cursor before the error message opens.
        const wxBusyCursor busy;
        // A failed export adds 1 and the loop goes on, so one bad file does not stop the rest and
        // a single message gives the total.
        for (int i = 0; i < count; ++i)
            failures += !ExportBitmap(kind, i, folder + "/" + ExportName(kind, i));
    }
    if (failures > 0)
        ShowError(wxString::Format("Sorry, could not save %d of %d bitmaps to %s.", failures, count,
                                   folder),
                  kExportErrorTitle);
}

// A mask needs no colors, so the color table is asked for, and its absence reported, only for
// pictures.
bool ShapesView::CanExport(Export kind)
{
    return kind == Export::Mask || RequireColorTable(kExportErrorTitle);
}

bool ShapesView::ExportBitmap(Export kind, int index, const wxString& path) const
{
    const ShapesBitmap* bitmap =
        Document()->GetBitmap(mSelectedCollection, mSelectedVersion, index);
    return kind == Export::Mask ? bitmap->SaveMaskToBMP(path)
                                : bitmap->SaveToBMP(path, *ViewColorTable());
}

wxString ShapesView::ExportName(Export kind, int index)
{
    // Pads the index to three digits: 7 gives bitmap007.bmp, or bitmap007mask.bmp for a mask, and
    // 1234 keeps all four.
    return wxString::Format(kind == Export::Mask ? "bitmap%.3dmask.bmp" : "bitmap%.3d.bmp", index);
}

// The table that pictures are drawn with; null, once the user has been told, if it gives no
// colours.
const ShapesColorTable* ShapesView::RequireColorTable(const wxString& errorTitle)
{
    const ShapesColorTable* table = ViewColorTable();
    if (table && table->ColorCount() > 0)
        return table;
    ShowError("Sorry, this collection has no colors for its bitmaps. Add a color table first.",
              errorTitle);
    return nullptr;
}
