#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <vector>

class ShapesColorTable;

// Follows every click, and carries the number of selected colours.
wxDECLARE_EVENT(wxEVT_CTVIEW_SELECTION, wxCommandEvent);
// Follows the colour dialog, confirmed or not, and carries the colour's position.
wxDECLARE_EVENT(wxEVT_CTVIEW_COLOR, wxCommandEvent);

// One colour table as a grid of swatches. Shift selects several, and a double click edits one in
// place. The table is borrowed.
class CTView : public wxPanel {
public:
    explicit CTView(wxWindow* parent);

    // Null shows none. Clears the selection; call it again when the table has grown.
    void SetColorTable(ShapesColorTable* table);
    // One flag to a colour.
    std::vector<bool> GetSelection() const { return mSelection; }

private:
    static constexpr int mMargin = 7;

    int ColorCount() const { return static_cast<int>(mSelection.size()); }
    int ColumnsFor(int swatchSize) const;
    void CalculateSwatchSize();
    wxRect SwatchRect(int position) const;
    // -1 between the swatches.
    int SwatchAt(const wxPoint& point) const;

    void OnPaint(wxPaintEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseDoubleClick(wxMouseEvent& event);

    ShapesColorTable* mColorTable = nullptr;
    int mSwatchSize = 0;
    int mColumns = 1;
    wxBitmap mSelfLuminescentIcon;
    std::vector<bool> mSelection;
};
