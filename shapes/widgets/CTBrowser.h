#pragma once

#include "shapes/widgets/ScrolledWidget.h"

#include <vector>

class ShapesColorTable;

// Carries the selected table's index; -1 when the selection was cleared.
wxDECLARE_EVENT(wxEVT_CTBROWSER, wxCommandEvent);

// One row of swatches for each colour table of a collection version. The tables are borrowed.
class CTBrowser : public ScrolledWidget {
public:
    explicit CTBrowser(wxWindow* parent);

    void AddColorTable(const ShapesColorTable* table);
    void Clear();
    int GetSelection() const { return mSelection; }

private:
    static constexpr int mSwatchHeight = 20;
    static constexpr int mMargin = 10;
    static constexpr int kRowStep = mSwatchHeight + mMargin;

    int RowCount() const { return static_cast<int>(mColorTables.size()); }
    wxRect RowRect(int row) const;
    void UpdateVirtualSize();
    void Select(int row);
    void DrawRow(wxDC& dc, int row) const;

    void OnPaint(wxPaintEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    std::vector<const ShapesColorTable*> mColorTables;
    int mColorCount = 0;
    int mSwatchWidth = 1;
    int mSelection = -1;
};
