#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include <optional>

class ShapesBitmap;
class ShapesColorTable;

// The body of the bitmap view and the frame view: one bitmap at its natural size, centred, and
// panned by dragging. The bitmap and the colour table are borrowed, and either may be null.
class PictureView : public wxScrolledWindow {
public:
    ShapesBitmap* GetBitmap() const { return mBitmap; }
    // Renders it anew, also when it is the same one.
    void SetBitmap(ShapesBitmap* bitmap);
    void SetColorTable(const ShapesColorTable* table);
    void SetTranspPixelsDisplay(bool white);

protected:
    PictureView(wxWindow* parent, int id, const char* noPixelsMessage);

    virtual wxImage Orient(const wxImage& image) const { return image; }
    virtual bool CanScroll() const { return true; }

    void Render();
    // The top-left corner of the bitmap when it is centred in the virtual area.
    wxPoint CentredCorner() const;
    void DrawPicture(wxDC& dc, const wxPoint& corner) const;
    // Takes left presses, left releases and motion.
    void Pan(wxMouseEvent& event);

    ShapesBitmap* mBitmap = nullptr;
    const ShapesColorTable* mColorTable = nullptr;

private:
    wxSize BitmapSize() const;

    const char* mNoPixelsMessage;
    wxBitmap mRenderedBitmap;
    bool mWhiteTransparency = true;
    std::optional<wxPoint> mPanAnchor; // the point of the virtual area that the pointer holds
};
