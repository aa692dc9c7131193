#pragma once

#include "shapes/widgets/ThumbnailGrid.h"

// Both carry the selected index; -1 when the selection was cleared.
wxDECLARE_EVENT(wxEVT_FRAMEBROWSER, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_FRAMEBROWSER_DELETE, wxCommandEvent);

// A thumbnail for each frame of a collection version.
class FrameBrowser : public ThumbnailGrid {
public:
    FrameBrowser(wxWindow* parent, int id);

    // The version's bitmaps, in order, for the frames to refer to.
    void AddBitmap(const ShapesBitmap* bitmap);
    void ClearBitmaps();
    void AddFrame(const ShapesFrame* frame);
    // After the frame has been given another bitmap or mirroring.
    void RebuildThumbnail(int index);
    void Clear() override;

private:
    int CellCount() const override { return static_cast<int>(mFrames.size()); }
    int CellBitmapIndex(int cell) const override;
    wxBitmap CellThumbnail(int cell) override { return FrameThumbnail(*mFrames[cell]); }

    std::vector<const ShapesFrame*> mFrames;
};
