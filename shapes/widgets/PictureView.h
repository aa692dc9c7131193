#pragma once

#include "shapes/model/BitmapPicture.h"

#include <wx/scrolwin.h>

#include <optional>

class ShapesBitmap;
class ShapesColorTable;

// The body of the bitmap view and the frame view: one bitmap at its natural size, centred, and
// panned by dragging. Each paint renders only the part that it needs, so that a bitmap of any size
// costs no more memory than the window. The bitmap and the colour table are borrowed, and either
// may be null.
class PictureView : public wxScrolledWindow {
public:
    ShapesBitmap* GetBitmap() const { return mBitmap; }
    // Renders it anew, also when it is the same one.
    void SetBitmap(ShapesBitmap* bitmap);
    void SetColorTable(const ShapesColorTable* table);
    void SetTranspPixelsDisplay(bool white);

protected:
    PictureView(wxWindow* parent, int id, const char* noPixelsMessage);

    virtual void Orient(BitmapPicture&) const {}
    virtual bool CanScroll() const { return true; }

    void Render();
    // The top-left corner of the bitmap when it is centred in the virtual area.
    wxPoint CentredCorner() const;
    // Only from a paint handler, since it draws no more than the window is to repaint.
    void DrawPicture(wxDC& dc, const wxPoint& corner) const;
    // Takes left presses, left releases and motion.
    void Pan(wxMouseEvent& event);
    // Takes the mouse wheel.
    void ScrollByWheel(wxMouseEvent& wheel);

    ShapesBitmap* mBitmap = nullptr;
    const ShapesColorTable* mColorTable = nullptr;

private:
    wxSize BitmapSize() const;

    const char* mNoPixelsMessage;
    std::optional<BitmapPicture> mPicture;
    bool mWhiteTransparency = true;
    std::optional<wxPoint> mPanAnchor; // the point of the virtual area that the pointer holds
    int mWheelRotation = 0;            // what is left over from the last notches, on a fine wheel
};
