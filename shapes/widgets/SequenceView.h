#pragma once

#include "shapes/widgets/ThumbnailWindow.h"

#include <cstdint>

class wxView;

// Carries the selected cell; -1 when the selection was cleared.
wxDECLARE_EVENT(wxEVT_SEQUENCEVIEW, wxCommandEvent);

// A sequence as a grid, one row to a view. The user changes a cell's frame with the arrows that
// appear under the pointer, with Shift and an arrow key, or in a dialog.
class SequenceView : public ThumbnailWindow {
public:
    SequenceView(wxWindow* parent, int id);

    // The version's bitmaps and frames, in order, for the sequence to refer to.
    void AddBitmap(const ShapesBitmap* bitmap);
    void AddFrame(const ShapesFrame* frame);
    // Edits go straight into `frameIndexes`, and mark the view's document modified.
    void SetSeqParameters(int numberOfViews, int framesPerView,
                          std::vector<std::int16_t>* frameIndexes, wxView* view);
    // Also lets go of the frame indexes.
    void Clear() override;

private:
    static constexpr int mLabelWidth = 30;

    void UpdateVirtualSize() override;
    int BestFit() const;
    int CellCount() const override;
    const ShapesFrame& CellFrame(int cell) const;
    wxBitmap CellThumbnail(int cell) override { return FrameThumbnail(CellFrame(cell)); }
    bool HasViewLabels() const { return mNumberOfViews != 1 && mNumberOfViews != 10; }
    wxRect GetPrevArrowButtonRect(int cell) const;
    wxRect GetNextArrowButtonRect(int cell) const;
    // -1 or 1 for a point on one of the cell's arrows, otherwise 0.
    int ArrowAt(int cell, const wxPoint& point) const;

    void OnPaint(wxPaintEvent& event);
    void DrawHoverOverlay(wxDC& dc, int cell) const;
    void DrawViewLabels(wxDC& dc) const;

    void OnMouseUp(wxMouseEvent& event);
    void OnMouseDoubleClick(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void PopupFrameIndexDialog(int cell);
    void StepFrameIndex(int cell, int step);
    void SetFrameIndex(int cell, int frameIndex);

    std::vector<const ShapesFrame*> mFrames;
    int mNumberOfViews = 10; // the views code
    std::vector<std::int16_t>* mFrameIndexes = nullptr;
    wxView* mView = nullptr;
    wxBitmap mLeftArrow;
    wxBitmap mRightArrow;
};
