#pragma once

#include "shapes/widgets/ScrolledWidget.h"

#include <wx/bitmap.h>
#include <wx/pen.h>

#include <map>
#include <tuple>
#include <vector>

class ShapesBitmap;
class ShapesColorTable;
class ShapesFrame;

// What the two browsers and the sequence view share: a grid of square cells with one of them
// selected, each showing a thumbnail. A thumbnail is rendered when it is first painted, and then
// serves every cell that shows the same picture. Between Freeze and Thaw nothing is laid out.
//
// Elements and the colour table are borrowed: Clear and SetColorTable before they are destroyed.
class ThumbnailWindow : public ScrolledWidget {
public:
    int GetSelection() const { return mSelection; }

    void SetColorTable(const ShapesColorTable* table);
    void SetTranspPixelsDisplay(bool white);
    // A size below 1 asks for the best fit.
    void SetThumbnailSize(int size);

    // Forgets all thumbnails, after their pixels or colours have changed.
    void RebuildThumbnails();
    // Forgets all elements, and the selection.
    virtual void Clear();

protected:
    static constexpr int mMargin = 7;

    ThumbnailWindow(wxWindow* parent, int id, wxEventType selectionEvent);

    // Chooses mColumns, mRows, mGridLeft, the virtual size and in best fit the thumbnail size.
    virtual void UpdateVirtualSize() = 0;
    virtual int CellCount() const = 0;
    virtual wxBitmap CellThumbnail(int cell) = 0;

    void Relayout();
    void UseThumbnailSize(int size);
    int Step() const { return mThumbnailSize + mMargin; }
    wxRect CellRect(int cell) const;
    // For a point of the virtual area; -1 between the cells.
    int CellAt(const wxPoint& point) const;
    // The columns and rows that can be seen.
    wxRect VisibleCells() const;

    void Select(int cell);
    // To the neighbouring cell, if there is one; to the first cell if none is selected.
    void MoveSelection(const wxPoint& direction);
    bool HasSelection() const { return mSelection >= 0 && mSelection < CellCount(); }

    // Ignores null, and logs the message for a bitmap without pixels. True if it was added.
    bool AppendBitmap(const ShapesBitmap* bitmap, const char* noPixelsMessage);
    // The longer side of a bitmap, or 0 for an index that names none.
    int LongerSide(int bitmapIndex) const;
    // The frame's bitmap, mirrored; black without a colour table; a cross without a bitmap.
    wxBitmap FrameThumbnail(const ShapesFrame& frame);
    // Forgets the thumbnails of one bitmap.
    void ForgetThumbnails(int bitmapIndex);

    void DrawCells(wxDC& dc);
    static wxPen ThumbnailPen() { return {wxColour(200, 200, 200)}; }

    std::vector<const ShapesBitmap*> mBitmaps;
    const ShapesColorTable* mColorTable = nullptr;
    int mThumbnailSize = 64;
    bool mAutoSize = false;
    int mSelection = -1;
    int mColumns = 1;
    int mRows = 0;
    int mGridLeft = mMargin;

private:
    using Picture = std::tuple<int, bool, bool>; // bitmap index, X mirror, Y mirror

    void DoFreeze() override {}
    void DoThaw() override { Relayout(); }
    void OnMouseDown(wxMouseEvent& event);
    wxBitmap CreateThumbnail(const ShapesFrame& frame) const;

    wxEventType mSelectionEvent;
    bool mWhiteTransparency = true;
    std::map<Picture, wxBitmap> mThumbnails;
};
