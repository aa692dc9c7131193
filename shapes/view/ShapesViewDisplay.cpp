#include "app/Menus.h"
#include "shapes/view/ShapesView.h"

#include <wx/menu.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// From MENU_VIEW_TN_SMALL on; -1 is the best fit.
constexpr int kThumbnailSizes[] = {32, 64, 128, -1};

} // namespace

void ShapesView::ForEachPictureWidget(const auto& visit)
{
    visit(mBitmapBrowser);
    visit(mBitmapView);
    visit(mFrameBrowser);
    visit(mFrameView);
    visit(mSequenceView);
}

const ShapesColorTable* ShapesView::ViewColorTable() const
{
    return Chunk() ? Chunk()->GetColorTable(mViewCT) : nullptr;
}

// Makes everything that shows pictures render them anew.
void ShapesView::DrawWith(const ShapesColorTable* table)
{
    const wxBusyCursor busy;
    ForEachPictureWidget([&](auto* widget) { widget->SetColorTable(table); });
}

void ShapesView::UpdateColorTableMenu()
{
    const int count = Chunk() ? Chunk()->ColorTableCount() : 0;
    // The check moves first, and between enabled items: if a disabled one loses it, wxGTK does not
    // notice and ignores the next click on that item.
    const int checked = MENU_VIEW_CT_0 + std::max(mViewCT, 0);
    for (int id = MENU_VIEW_CT_0; id <= MENU_VIEW_CT_7; ++id)
        mMenuBar->Enable(id, true);
    mMenuBar->Check(checked, true);
    for (int id = MENU_VIEW_CT_0 + count; id <= MENU_VIEW_CT_7; ++id)
        mMenuBar->Enable(id, false);
}

void ShapesView::MenuViewCT(wxCommandEvent& event)
{
    mViewCT = event.GetId() - MENU_VIEW_CT_0;
    DrawWith(ViewColorTable());
}

void ShapesView::MenuViewTNSize(wxCommandEvent& event)
{
    const int size = kThumbnailSizes[event.GetId() - MENU_VIEW_TN_SMALL];
    mBitmapBrowser->SetThumbnailSize(size);
    mFrameBrowser->SetThumbnailSize(size);
    mSequenceView->SetThumbnailSize(size);
}

void ShapesView::MenuViewTransparency(wxCommandEvent& event)
{
    const wxBusyCursor busy;
    ForEachPictureWidget([&](auto* widget) { widget->SetTranspPixelsDisplay(!event.IsChecked()); });
}

void ShapesView::MenuViewCenterOrigin(wxCommandEvent& event)
{
    mFrameView->SetCenterOrigin(event.IsChecked());
}
