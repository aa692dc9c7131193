#pragma once

#include "shapes/widgets/ThumbnailWindow.h"

// The body of both browsers: as many cells to a row as fit the width, scrolling vertically. The
// Delete key asks the owner to delete the selected element.
class ThumbnailGrid : public ThumbnailWindow {
protected:
    ThumbnailGrid(wxWindow* parent, int id, wxEventType selectionEvent, wxEventType deleteEvent);

    virtual int CellBitmapIndex(int cell) const = 0;

private:
    void UpdateVirtualSize() override;
    wxSize GridFor(int thumbnailSize) const;
    int BestFit() const;
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    wxEventType mDeleteEvent;
};
