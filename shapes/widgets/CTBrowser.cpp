/*
 * Stacks colour tables as rows of swatches and lets the mouse or the arrow keys pick one. Adding,
 * clearing and resizing all go through UpdateVirtualSize, which sets the swatch width that
 * painting and hit testing then share. Both kinds of input end in Select, which repaints and sends
 * the event only when the row changes.
 */
#include "shapes/widgets/CTBrowser.h"

#include "shapes/model/ShapesColorTable.h"
#include "shapes/widgets/WidgetSupport.h"

#include <wx/dcclient.h>

#include <algorithm>

wxDEFINE_EVENT(wxEVT_CTBROWSER, wxCommandEvent);

CTBrowser::CTBrowser(wxWindow* parent) : ScrolledWidget(parent, wxID_ANY)
{
    SetScrollRate(kScrollUnit, kScrollUnit);
    Bind(wxEVT_PAINT, &CTBrowser::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { UpdateVirtualSize(); });
    Bind(wxEVT_LEFT_DOWN, &CTBrowser::OnMouseDown, this);
    Bind(wxEVT_KEY_DOWN, &CTBrowser::OnKeyDown, this);
}

void CTBrowser::AddColorTable(const ShapesColorTable* table)
{
    if (!table)
        return;
    // The table added last sets the column count for every row: longer tables are cut off, shorter
    // ones leave a gap at the right.
    mColorCount = table->ColorCount();
    mColorTables.push_back(table);
    UpdateVirtualSize();
}

void CTBrowser::Clear()
{
    mSelection = -1;
    mColorCount = 0;
    mColorTables.clear();
    UpdateVirtualSize();
}

wxRect CTBrowser::RowRect(int row) const
{
    return {mMargin, mMargin + row * kRowStep, mColorCount * mSwatchWidth, mSwatchHeight};
}

void CTBrowser::UpdateVirtualSize()
{
    const int room = GetClientSize().x - 2 * mMargin;
    // A window 660 wide leaves 640, so 64 colours get 10 pixels each; 8 colours would get 80 and
    // are held to 19. The inner max keeps an empty browser from dividing by zero.
    mSwatchWidth = std::clamp(room / std::max(mColorCount, 1), 1, mSwatchHeight - 1);
    SetVirtualSize(mSwatchWidth * mColorCount + 2 * mMargin, mMargin + RowCount() * kRowStep);
    Refresh();
}

void CTBrowser::Select(int row)
{
    if (row == mSelection)
        return;
    mSelection = row;
    Refresh();
    SendWidgetEvent(this, wxEVT_CTBROWSER, row);
}

void CTBrowser::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DoPrepareDC(dc);
    const wxRect visible = VisibleArea();
    // Each row owns the margin above it, so a view of y 100 to 299 paints rows 3 to 9.
    const int end = std::min(visible.GetBottom() / kRowStep + 1, RowCount());
    for (int row = visible.GetTop() / kRowStep; row < end; ++row)
        DrawRow(dc, row);
    if (mSelection >= 0)
        DrawSelectionOutline(dc, RowRect(mSelection).Inflate(3));
}

void CTBrowser::DrawRow(wxDC& dc, int row) const
{
    const ShapesColorTable& table = *mColorTables[row];
    wxRect swatch(RowRect(row).GetTopLeft(), wxSize(mSwatchWidth, mSwatchHeight));
    for (int i = 0; i < std::min(mColorCount, table.ColorCount()); ++i, swatch.x += mSwatchWidth)
        FillRectangle(dc, swatch, DisplayColour(table.GetColor(i)));

    // The dots come last, or the next swatch would hide them in a row of narrow ones.
    wxRect dot(RowRect(row).GetTopLeft() + wxPoint(std::min(2, mSwatchWidth - 1), 2), wxSize(2, 2));
    for (int i = 0; i < std::min(mColorCount, table.ColorCount()); ++i, dot.x += mSwatchWidth) {
        if (table.GetColor(i).mLuminescent)
            FillRectangle(dc, dot, *wxWHITE);
    }
}

void CTBrowser::OnMouseDown(wxMouseEvent& event)
{
    const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
    const int row = point.y / kRowStep;
    // The division assigns the margins to a row as well, hence the Contains test; a click there
    // clears the selection.
    Select(row >= 0 && row < RowCount() && RowRect(row).Contains(point) ? row : -1);
    event.Skip();
}

void CTBrowser::OnKeyDown(wxKeyEvent& event)
{
    const int step = ArrowDirection(event).y;
    if (step == 0) {
        // A key that is taken here never reaches the menus, and Ctrl+S must.
        event.Skip(mSelection >= 0 || event.HasModifiers());
    } else if (RowCount() > 0) {
        // With nothing selected, either arrow picks row 0.
        Select(std::clamp(mSelection + step, 0, RowCount() - 1));
        // Takes in the margins above and below the row; passing the current x leaves the
        // horizontal position alone.
        ScrollIntoView({VisibleArea().x, mSelection * kRowStep, 1, kRowStep + mMargin});
    }
}
