#pragma once

#include "shapes/widgets/PictureView.h"

class ShapesFrame;

// The user has moved the origin or the keypoint; the frame already holds the new place.
wxDECLARE_EVENT(wxEVT_FRAMEVIEW_DRAG, wxCommandEvent);

// One frame at full size, with cross-hairs that can be dragged. The owner supplies both the frame,
// which is borrowed, and its bitmap.
class FrameView : public PictureView {
public:
    FrameView(wxWindow* parent, int id);

    ShapesFrame* GetFrame() const { return mFrame; }
    void SetFrame(ShapesFrame* frame);
    // Holds the origin in the middle of the window, where nothing can be dragged.
    void SetCenterOrigin(bool center);

private:
    struct Marker;
    static const Marker kMarkers[2];

    void Orient(BitmapPicture& picture) const override;
    bool CanScroll() const override { return !mCenterOrigin; }
    wxPoint Corner() const;
    wxPoint Place(const Marker& marker) const;

    void OnPaint(wxPaintEvent& event);
    void DrawMarkers(wxDC& dc) const;
    void OnDrag(wxMouseEvent& event);
    void Hover(const wxPoint& point);

    ShapesFrame* mFrame = nullptr;
    bool mCenterOrigin = false;
    const Marker* mNear = nullptr; // under the pointer when it last moved with no button held
    const Marker* mDragging = nullptr;
};
