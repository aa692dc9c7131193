/*
 * Lays one colour table out as square swatches, grown until they would no longer fit the window.
 * SetColorTable and every resize recompute the swatch size and the column count, and SwatchRect
 * turns these into positions for both painting and hit testing. The selection vector doubles as
 * the colour count, so it has to be refilled whenever the table's size changes. Clicks change the
 * selection, while a double click writes the chosen colour straight into the borrowed table.
 */
#include "shapes/widgets/CTView.h"

#include "shapes/model/ShapesColorTable.h"
#include "shapes/widgets/WidgetSupport.h"

#include <wx/colordlg.h>
#include <wx/dcclient.h>

#include <algorithm>

wxDEFINE_EVENT(wxEVT_CTVIEW_SELECTION, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CTVIEW_COLOR, wxCommandEvent);

namespace {

// clang-format off
const char* const self_luminescent_icon_xpm[] = {
    "8 8 2 1",
    "  c None",
    ". c #000000",
    "        ",
    " .      ",
    " ..     ",
    " ...    ",
    " ....   ",
    " .....  ",
    " ...... ",
    "        ",
};
// clang-format on

} // namespace

CTView::CTView(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, kWidgetStyle),
      mSelfLuminescentIcon(self_luminescent_icon_xpm)
{
    SetUpWidget(this);
    Bind(wxEVT_PAINT, &CTView::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { CalculateSwatchSize(); });
    Bind(wxEVT_LEFT_DOWN, &CTView::OnMouseDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CTView::OnMouseDoubleClick, this);
}

void CTView::SetColorTable(ShapesColorTable* table)
{
    mColorTable = table;
    mSelection.assign(table ? table->ColorCount() : 0, false);
    CalculateSwatchSize();
    Refresh();
}

int CTView::ColumnsFor(int swatchSize) const
{
    // A width of 200 holds (200 - 7 - 1) / 27 = 7 swatches of 20 pixels. A window too narrow for
    // one still gets a column, so callers can divide by the result.
    return std::max((GetClientSize().x - mMargin - 1) / (swatchSize + mMargin), 1);
}

void CTView::CalculateSwatchSize()
{
    // A full last row counts as starting another. A single row always passes, but with growing
    // swatches it breaks in the end.
    const auto fits = [this](int size) {
        // Fourteen swatches of 20 pixels in 7 columns give 2 breaks, so 7 + 3 * 27 = 88 must be
        // less than the height.
        const int breaks = ColorCount() / ColumnsFor(size);
        return breaks == 0 || mMargin + (breaks + 1) * (size + mMargin) < GetClientSize().y;
    };
    mSwatchSize = ColorCount() > 0 ? 1 : 0;
    while (ColorCount() > 0 && fits(mSwatchSize + 1))
        ++mSwatchSize;
    // SwatchRect relies on this matching mSwatchSize, so it follows the loop.
    mColumns = ColumnsFor(mSwatchSize);
}

wxRect CTView::SwatchRect(int position) const
{
    const int step = mSwatchSize + mMargin;
    return {mMargin + position % mColumns * step, mMargin + position / mColumns * step, mSwatchSize,
            mSwatchSize};
}

int CTView::SwatchAt(const wxPoint& point) const
{
    for (int i = 0; i < ColorCount(); ++i) {
        if (SwatchRect(i).Contains(point))
            return i;
    }
    return -1;
}

void CTView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const int height = GetClientSize().y;
    // Rows run downwards, so the first swatch below the window ends the work.
    for (int i = 0; i < ColorCount() && SwatchRect(i).y < height; ++i) {
        const wxRect swatch = SwatchRect(i);
        const ShapesColor& color = mColorTable->GetColor(i);
        if (mSelection[i])
            DrawSelectionOutline(dc, swatch.Inflate(3, 3));
        FillRectangle(dc, swatch, DisplayColour(color));
        if (color.mLuminescent)
            dc.DrawBitmap(mSelfLuminescentIcon, swatch.x,
                          swatch.y + swatch.height - mSelfLuminescentIcon.GetHeight(), true);
    }
}

void CTView::OnMouseDown(wxMouseEvent& event)
{
    // Lets the default handling go on, such as taking the focus.
    event.Skip();
    if (!mColorTable)
        return;
    if (!event.ShiftDown())
        mSelection.assign(mSelection.size(), false);
    if (const int hit = SwatchAt(event.GetPosition()); hit >= 0)
        mSelection[hit] = true;
    Refresh();
    SendWidgetEvent(this, wxEVT_CTVIEW_SELECTION,
                    std::count(mSelection.begin(), mSelection.end(), true));
}

void CTView::OnMouseDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    const int hit = SwatchAt(event.GetPosition());
    // Also covers a null table, which has no swatches to hit.
    if (hit < 0)
        return;
    ShapesColor& color = mColorTable->GetColor(hit);
    // A cancelled dialog returns an invalid colour, and the table stays as it was.
    if (const wxColour chosen = wxGetColourFromUser(this, DisplayColour(color)); chosen.IsOk())
        color.SetRgb({chosen.Red(), chosen.Green(), chosen.Blue()});
    Refresh();
    SendWidgetEvent(this, wxEVT_CTVIEW_COLOR, hit);
}
