#pragma once

#include "shapes/widgets/ThumbnailGrid.h"

// Both carry the selected index; -1 when the selection was cleared.
wxDECLARE_EVENT(wxEVT_BITMAPBROWSER, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_BITMAPBROWSER_DELETE, wxCommandEvent);

// A thumbnail for each bitmap of a collection version.
class BitmapBrowser : public ThumbnailGrid {
public:
    BitmapBrowser(wxWindow* parent, int id);

    void AddBitmap(const ShapesBitmap* bitmap);
    void RebuildThumbnail(int index) { ForgetThumbnails(index); }

private:
    int CellCount() const override { return static_cast<int>(mBitmaps.size()); }
    int CellBitmapIndex(int cell) const override { return cell; }
    wxBitmap CellThumbnail(int cell) override;
};
