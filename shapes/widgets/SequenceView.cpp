/*
 * Lays a sequence's frame indexes out as a grid of thumbnails and edits them in the caller's
 * vector. Each cell resolves in two steps, from index to frame and from frame to bitmap, and an
 * index without a frame is allowed. Arrow buttons, Shift with the arrow keys and the index dialog
 * all end in SetFrameIndex, which stores the value, repaints and marks the document modified. The
 * frames and the vector are borrowed, so Clear or a new SetSeqParameters must come before the
 * vector goes.
 */
#include "shapes/widgets/SequenceView.h"

#include "common/Numbers.h"
#include "shapes/model/ShapesFrame.h"
#include "shapes/model/ShapesSequence.h"
#include "shapes/widgets/WidgetSupport.h"

#include <wx/docview.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <array>

wxDEFINE_EVENT(wxEVT_SEQUENCEVIEW, wxCommandEvent);

namespace {

// One byte to a row, its lowest bit leftmost.
using ArrowBits = std::array<std::uint8_t, 7>;
constexpr ArrowBits arrow_left_bits{0x08, 0x0C, 0x0E, 0x0F, 0x0E, 0x0C, 0x08};
constexpr ArrowBits arrow_right_bits{0x01, 0x03, 0x07, 0x0F, 0x07, 0x03, 0x01};
constexpr int kArrowWidth = 4;
constexpr int kArrowPadding = 2;

wxBitmap MakeArrow(const ArrowBits& rows)
{
    wxImage image(kArrowWidth, rows.size());
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (!(rows[y] >> x & 1))
                image.SetRGB(x, y, 255, 255, 255);
        }
    }
    return image;
}

} // namespace

SequenceView::SequenceView(wxWindow* parent, int id)
    : ThumbnailWindow(parent, id, wxEVT_SEQUENCEVIEW), mLeftArrow(MakeArrow(arrow_left_bits)),
      mRightArrow(MakeArrow(arrow_right_bits))
{
    // The paint handler has to cover the whole background, since the system no longer erases it;
    // with a refresh on every motion, erasing could flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(kScrollUnit, kScrollUnit);
    Bind(wxEVT_PAINT, &SequenceView::OnPaint, this);
    Bind(wxEVT_MOTION, [this](wxMouseEvent&) { Refresh(); });
    Bind(wxEVT_LEFT_UP, &SequenceView::OnMouseUp, this);
    Bind(wxEVT_LEFT_DCLICK, &SequenceView::OnMouseDoubleClick, this);
    Bind(wxEVT_KEY_DOWN, &SequenceView::OnKeyDown, this);
}

void SequenceView::AddBitmap(const ShapesBitmap* bitmap)
{
    if (AppendBitmap(bitmap, "SequenceView: someone tried to add a bitmap with NULL pixels"))
        Relayout();
}

void SequenceView::AddFrame(const ShapesFrame* frame)
{
    if (!frame)
        return;
    mFrames.push_back(frame);
    Relayout();
}

void SequenceView::SetSeqParameters(int numberOfViews, int framesPerView,
                                    std::vector<std::int16_t>* frameIndexes, wxView* view)
{
    mNumberOfViews = numberOfViews;
    mRows = ActualNumberOfViews(numberOfViews);
    // BestFit divides by this, so it must not be zero.
    mColumns = std::max(framesPerView, 1);
    mGridLeft = mMargin + (HasViewLabels() ? mMargin + mLabelWidth : 0);
    mFrameIndexes = frameIndexes;
    mView = view;
    Relayout();
}

void SequenceView::Clear()
{
    mFrames.clear();
    mFrameIndexes = nullptr;
    mView = nullptr;
    ThumbnailWindow::Clear();
}

int SequenceView::CellCount() const
{
    return mFrameIndexes ? static_cast<int>(mFrameIndexes->size()) : 0;
}

const ShapesFrame& SequenceView::CellFrame(int cell) const
{
    // Serves for -1, the index of an empty cell, and for indexes past the end, so callers need no
    // check of their own.
    static const ShapesFrame withoutBitmap;
    const int index = (*mFrameIndexes)[cell];
    return index >= 0 && index < std::ssize(mFrames) ? *mFrames[index] : withoutBitmap;
}

void SequenceView::UpdateVirtualSize()
{
    if (CellCount() == 0) {
        SetVirtualSize(0, 0);
        return;
    }
    // A fitted grid does not scroll; a unit of 0 turns scrolling off.
    const int unit = mAutoSize ? 0 : kScrollUnit;
    SetScrollRate(unit, unit);
    if (mAutoSize)
        UseThumbnailSize(BestFit());
    SetVirtualSize(mGridLeft + mColumns * Step(), mMargin + mRows * Step());
}

int SequenceView::BestFit() const
{
    constexpr int kSmallest = 2 * mMargin;
    const wxSize room = GetClientSize();
    // If the margin were 10, 4 columns and 2 rows in a window of 410 by 310, with mGridLeft at 10,
    // would give min(100, 150) - 10 = 90.
    const int fitting =
        std::min((room.x - mGridLeft) / mColumns, (room.y - mMargin) / mRows) - mMargin;
    if (fitting < kSmallest)
        return kSmallest - 1;

    int largest = 0;
    for (int cell = 0; cell < CellCount(); ++cell)
        largest = std::max(largest, LongerSide(CellFrame(cell).mBitmapIndex));
    // Thumbnails grow no larger than the biggest bitmap: in the same example, a longest side of 64
    // gives 64 and one of 300 gives 90. The check above keeps the clamp's bounds in order.
    return largest > 0 ? std::clamp(largest, kSmallest, fitting) : fitting;
}

wxRect SequenceView::GetPrevArrowButtonRect(int cell) const
{
    // The 4 by 7 arrow becomes an 8 by 11 button, 39 below the cell's top in a thumbnail of 50.
    const wxSize size = mLeftArrow.GetSize() + wxSize(2 * kArrowPadding, 2 * kArrowPadding);
    return {CellRect(cell).GetTopLeft() + wxPoint(0, mThumbnailSize - size.y), size};
}

wxRect SequenceView::GetNextArrowButtonRect(int cell) const
{
    wxRect rect = GetPrevArrowButtonRect(cell);
    rect.x += mThumbnailSize - rect.width;
    return rect;
}

int SequenceView::ArrowAt(int cell, const wxPoint& point) const
{
    if (GetPrevArrowButtonRect(cell).Contains(point))
        return -1;
    return GetNextArrowButtonRect(cell).Contains(point) ? 1 : 0;
}

void SequenceView::OnMouseUp(wxMouseEvent& event)
{
    const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
    // A release off the arrows passes a step of 0, which changes nothing.
    if (const int cell = CellAt(point); cell >= 0)
        StepFrameIndex(cell, ArrowAt(cell, point));
    event.Skip();
}

void SequenceView::OnMouseDoubleClick(wxMouseEvent& event)
{
    const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
    // Quick clicks on an arrow arrive as double clicks; they open no dialog, and their releases
    // still step.
    if (const int cell = CellAt(point); cell >= 0 && ArrowAt(cell, point) == 0)
        PopupFrameIndexDialog(cell);
}

void SequenceView::OnKeyDown(wxKeyEvent& event)
{
    // A key that is taken here never reaches the menus, and Ctrl+S must.
    if (event.HasModifiers()) {
        event.Skip();
        return;
    }
    const wxPoint direction = ArrowDirection(event);
    const int key = event.GetKeyCode();
    // HasModifiers leaves Shift out, so it is handled here.
    if (event.ShiftDown()) {
        if (direction.x == 0)
            event.Skip();
        else if (HasSelection())
            StepFrameIndex(mSelection, direction.x);
    } else if (!HasSelection() || direction != wxPoint(0, 0)) {
        // Without a selection every key that gets this far comes here, so Enter cannot open the
        // dialog for no cell.
        MoveSelection(direction);
    } else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        PopupFrameIndexDialog(mSelection);
    } else {
        event.Skip();
    }
}

void SequenceView::PopupFrameIndexDialog(int cell)
{
    const wxString current = wxString::Format("%d", (*mFrameIndexes)[cell]);
    const auto index =
        ParseInteger(wxGetTextFromUser(_("Change frame:"), _("Chage frame"), current, GetParent()));
    // With 12 frames, -1 to 11 are accepted; -1 leaves the cell empty.
    if (index && *index >= -1 && *index < std::ssize(mFrames))
        SetFrameIndex(cell, *index);
}

// An index that a file or a patch left out of range can be stepped towards the valid ones.
void SequenceView::StepFrameIndex(int cell, int step)
{
    const int index = (*mFrameIndexes)[cell] + step;
    // Each direction checks just the bound ahead: with 12 frames, 40 can step down to 39 but not
    // up to 41, and -5 can step up to -4.
    if ((step < 0 && index >= -1) || (step > 0 && index < std::ssize(mFrames)))
        SetFrameIndex(cell, index);
}

void SequenceView::SetFrameIndex(int cell, int frameIndex)
{
    (*mFrameIndexes)[cell] = frameIndex;
    Refresh();
    if (mView)
        mView->GetDocument()->Modify(true);
}
