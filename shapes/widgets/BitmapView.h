#pragma once

#include "shapes/widgets/PictureView.h"

// One bitmap at full size.
class BitmapView : public PictureView {
public:
    explicit BitmapView(wxWindow* parent);

private:
    void OnPaint(wxPaintEvent& event);
};
