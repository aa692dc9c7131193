/*
 * Shows the selected bitmap with its properties, and carries out edits and deletion. A selection
 * event sets the menu commands and then fills the box through ShowSelectedBitmap, which other
 * operations reuse after a change. Frames are drawn from the same bitmaps, so a visible change
 * also refreshes the frame widgets.
 */
#include "app/Menus.h"
#include "shapes/view/ShapesView.h"

#include <wx/wupdlock.h>

void ShapesView::CreateBitmapsPanel()
{
    mBitmapBrowser = new BitmapBrowser(mMainPanel, BITMAP_BROWSER);
    mBitmapsCountLabel = new wxStaticText(mMainPanel, wxID_ANY, "N bitmaps");
    mBitmapBox = new wxStaticBox(mMainPanel, wxID_ANY, "Bitmap N of M");
    mBitmapSizeLabel = new wxStaticText(mMainPanel, wxID_ANY, "AxB pixels");
    mColumnOrderCheckbox =
        new wxCheckBox(mMainPanel, CHECKBOX_COLUMN_ORDER, "Store pixels in column order");
    mTransparencyCheckbox =
        new wxCheckBox(mMainPanel, CHECKBOX_TRANSPARENCY, "Enable transparency");
    mBitmapView = new BitmapView(mMainPanel);

    auto* info = new wxBoxSizer(wxVERTICAL);
    info->Add(mBitmapSizeLabel, 0, wxBOTTOM, 10);
    info->Add(mColumnOrderCheckbox);
    info->Add(mTransparencyCheckbox);
    mBitmapBoxSizer = new wxStaticBoxSizer(mBitmapBox, wxHORIZONTAL);
    mBitmapBoxSizer->Add(info, 0, wxEXPAND | wxALL, 5);
    mBitmapBoxSizer->Add(mBitmapView, 1, wxEXPAND | wxALL, 5);
    mBitmapsSizer = CreateBrowserPanel(mBitmapBrowser, mBitmapsCountLabel, mBitmapBoxSizer);
}

void ShapesView::ShowSelectedBitmap()
{
    ShapesBitmap* bitmap = Chunk()->GetBitmap(mBitmapBrowser->GetSelection());
    // Null is passed on as well, so the view does not keep an old bitmap. The label and checkboxes
    // then keep stale values, but LayOutPanel hides their box when nothing is selected.
    mBitmapView->SetBitmap(bitmap);
    if (bitmap) {
        mBitmapSizeLabel->SetLabel(
            wxString::Format("%dx%d pixels, %s", bitmap->Width(), bitmap->Height(),
                             bitmap->IsCompressed() ? "RLE" : "plain encoding"));
        mColumnOrderCheckbox->SetValue(bitmap->IsColumnOrdered());
        mTransparencyCheckbox->SetValue(bitmap->IsTransparent());
    }
    UpdateCounts();
}

void ShapesView::OnBitmapSelect(wxCommandEvent& event)
{
    // The event carries the index of the selected bitmap, or a negative number when the selection
    // is gone.
    const bool selected = event.GetInt() >= 0;
    SetEditCommands(selected ? "Delete bitmap" : "Delete", selected, selected);
    EnableCommands({MENU_SHAPES_EXPORT_BITMAP, MENU_SHAPES_EXPORT_BITMAP_MASK}, selected);
    ShowSelectedBitmap();
}

void ShapesView::ToggleBitmapCheckboxes(wxCommandEvent& event)
{
    ShapesBitmap* bitmap = mBitmapView->GetBitmap();
    if (!bitmap)
        return;
    // The order of storage does not alter the picture, so only the transparency branch redraws.
    if (event.GetId() == CHECKBOX_COLUMN_ORDER) {
        bitmap->SetColumnOrdered(event.IsChecked());
    } else {
        bitmap->SetTransparent(event.IsChecked());
        RedrawSelectedBitmap();
    }
    GetDocument()->Modify(true);
}

// Frames may show it too.
void ShapesView::RedrawSelectedBitmap()
{
    mBitmapBrowser->RebuildThumbnail(mBitmapBrowser->GetSelection());
    mFrameBrowser->RebuildThumbnails();
    ShowSelectedBitmap();
    ShowSelectedFrame();
}

void ShapesView::DoDeleteBitmap(int index)
{
    if (index < 0)
        return;
    // Both browsers stay frozen until the function returns, so the emptied lists are not painted
    // in between.
    const wxWindowUpdateLocker bitmapBatch(mBitmapBrowser);
    const wxWindowUpdateLocker frameBatch(mFrameBrowser);
    // All four widgets may hold the doomed bitmap, so they let go before the document destroys it.
    mBitmapBrowser->Clear();
    mBitmapView->SetBitmap(nullptr);
    mFrameBrowser->ClearBitmaps();
    mFrameView->SetBitmap(nullptr);

    Document()->DeleteBitmap(mSelectedCollection, mSelectedVersion, index);
    GetDocument()->Modify(true);

    AddBitmapsTo(mBitmapBrowser);
    // The frame browser lost only its bitmaps above and still has its frames. It needs the new
    // list before the selected frame is shown again.
    AddBitmapsTo(mFrameBrowser);
    ShowSelectedFrame();
}
