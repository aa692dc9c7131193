/*
 * Builds the panel that browses and edits the frames of the selected version, and carries edits
 * made there into the document. The frame browser's selection decides which frame
 * ShowSelectedFrame hands to the frame view and writes into the controls. The edit handlers take
 * the frame back from mFrameView->GetFrame() and do nothing when it is null. An edit stores its
 * value, marks the document modified and redraws what shows it; the scaled rectangle is recomputed
 * after changes of bitmap, scale factor or coordinates. The browser and the view hold pointers to
 * frames, so both must let go before a frame is deleted.
 */
#include "common/Controls.h"
#include "common/Numbers.h"
#include "shapes/view/ShapesView.h"

#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>

namespace {

constexpr int kLabelWidth = 150;
constexpr int kFieldWidth = 60;

// From CHECKBOX_X_MIRROR on, and from FIELD_ORIGIN_X on.
constexpr bool ShapesFrame::*kFlags[] = {&ShapesFrame::mXMirror, &ShapesFrame::mYMirror,
                                         &ShapesFrame::mKeypointObscured};
// Indexed by a field's identifier less FIELD_ORIGIN_X, so the order must match that of the
// identifiers: FIELD_KEYPOINT_X has to lie two above FIELD_ORIGIN_X to reach mKeypointX.
constexpr std::int16_t ShapesFrame::*kCoordinates[] = {
    &ShapesFrame::mOriginX, &ShapesFrame::mOriginY, &ShapesFrame::mKeypointX,
    &ShapesFrame::mKeypointY};

// What the frame holds of the field with that identifier.
int FrameNumber(const ShapesFrame& frame, int id)
{
    switch (id) {
    case FIELD_FRAME_SCALE_FACTOR:
        return frame.mScaleFactor;
    case FIELD_MINIMUM_LIGHTNESS:
        return frame.LightnessPercent();
    default:
        // Only the four coordinate fields may come this way; another identifier would index
        // outside the table.
        return frame.*kCoordinates[id - FIELD_ORIGIN_X];
    }
}

} // namespace

void ShapesView::CreateFramesPanel()
{
    mFrameBrowser = new FrameBrowser(mMainPanel, FRAME_BROWSER);
    mFramesCountLabel = new wxStaticText(mMainPanel, wxID_ANY, "N frames");
    mFrameBox = new wxStaticBox(mMainPanel, wxID_ANY, "Frame N");
    mFrameBoxSizer = new wxStaticBoxSizer(mFrameBox, wxHORIZONTAL);
    mFrameBoxSizer->Add(CreateFrameGrid(), 0, wxALL, 5);
    mFrameView = new FrameView(mMainPanel, FRAME_VIEW);
    mFrameBoxSizer->Add(mFrameView, 1, wxEXPAND | wxALL, 5);
    mFramesSizer = CreateBrowserPanel(mFrameBrowser, mFramesCountLabel, mFrameBoxSizer);
}

wxSizer* ShapesView::CreateFrameGrid()
{
    auto* grid = new wxFlexGridSizer(2, 5, 0);
    const auto addCheckbox = [&](int id, const wxString& label) {
        auto* checkbox = new wxCheckBox(mMainPanel, id, label);
        grid->Add(checkbox, 0, wxALIGN_CENTER_VERTICAL);
        // The checkbox carries its own label, so an empty cell fills the second column and the
        // next row starts at the left.
        grid->AddSpacer(0);
        return checkbox;
    };
    const auto addField = [&](int id, const wxString& label) {
        AddLabel(grid, label, kLabelWidth);
        auto* field = new NumberField(mMainPanel, id, "0");
        // The handler outlives this function, so it captures the field pointer by value. It is
        // bound after construction, so the initial "0" never reaches it.
        field->Bind(wxEVT_TEXT, [this, field](wxCommandEvent& event) {
            EditFrameField(*field, event.GetString());
        });
        grid->Add(AtLeastWide(field, kFieldWidth), 0, wxALIGN_CENTER_VERTICAL);
        return field;
    };

    AddLabel(grid, "Associated bitmap:", 0);
    mBitmapIndexSpin = new NumberSpin(mMainPanel, SPIN_BITMAP_INDEX);
    grid->Add(mBitmapIndexSpin, 0, wxALIGN_CENTER_VERTICAL);
    mXMirrorCheckbox = addCheckbox(CHECKBOX_X_MIRROR, "X mirror");
    mYMirrorCheckbox = addCheckbox(CHECKBOX_Y_MIRROR, "Y mirror");
    mFrameScaleFactorField = addField(FIELD_FRAME_SCALE_FACTOR, "Scale factor:");
    mOriginXField = addField(FIELD_ORIGIN_X, "Origin X:");
    mOriginYField = addField(FIELD_ORIGIN_Y, "Origin Y:");
    mKeypointXField = addField(FIELD_KEYPOINT_X, "Keypoint X:");
    mKeypointYField = addField(FIELD_KEYPOINT_Y, "Keypoint Y:");
    mKeypointObscuredCheckbox = addCheckbox(CHECKBOX_KEYPOINT_OBSCURED, "Keypoint obscured");
    mMinimumLightnessField = addField(FIELD_MINIMUM_LIGHTNESS, "Minimum lightness (%):");
    return grid;
}

// Also called after the version's bitmaps have changed, which the frame's picture and the range of
// its spin control follow.
void ShapesView::ShowSelectedFrame()
{
    ShapesFrame* frame =
        Document()->GetFrame(mSelectedCollection, mSelectedVersion, mFrameBrowser->GetSelection());
    // The old picture goes first, so that the view never pairs it with the new frame; with no
    // frame selected it stays empty.
    mFrameView->SetBitmap(nullptr);
    mFrameView->SetFrame(frame);
    if (frame) {
        mFrameView->SetBitmap(Chunk()->GetBitmap(frame->mBitmapIndex));
        ShowBitmapIndex(*frame);
        mXMirrorCheckbox->SetValue(frame->mXMirror);
        mYMirrorCheckbox->SetValue(frame->mYMirror);
        mKeypointObscuredCheckbox->SetValue(frame->mKeypointObscured);
        ShowFramePoints(*frame);
        ShowNumber(mFrameScaleFactorField, frame->mScaleFactor);
        ShowNumber(mMinimumLightnessField, frame->LightnessPercent());
    }
    UpdateCounts();
}

void ShapesView::ShowFramePoints(const ShapesFrame& frame)
{
    ShowNumber(mOriginXField, frame.mOriginX);
    ShowNumber(mOriginYField, frame.mOriginY);
    ShowNumber(mKeypointXField, frame.mKeypointX);
    ShowNumber(mKeypointYField, frame.mKeypointY);
}

// A negative number in the event means that no frame is selected; the delete command is then
// disabled and loses its "frame" label.
void ShapesView::OnFrameSelect(wxCommandEvent& event)
{
    const bool selected = event.GetInt() >= 0;
    SetEditCommands(selected ? "Delete frame" : "Delete", selected, false);
    ShowSelectedFrame();
}

void ShapesView::ShowBitmapIndex(const ShapesFrame& frame)
{
    // The range starts at -1, which stands for no bitmap: with 12 bitmaps it is -1 to 11, with
    // none only -1. The count is made signed before 1 is taken off, since an unsigned 0 would wrap
    // around.
    mBitmapIndexSpin->ShowStored(frame.mBitmapIndex, -1,
                                 static_cast<int>(Chunk()->BitmapCount()) - 1);
}

// The spin control reports a typed number only when it loses the focus, which is too late for
// Ctrl+S or a click on another frame; a step of its arrows comes as text too. A stored index that
// names no bitmap may be kept, or typed again, while the frame is shown.
void ShapesView::BitmapIndexTyped(wxCommandEvent& event)
{
    const ShapesFrame* frame = mFrameView->GetFrame();
    if (!frame)
        return;
    const auto index = ParseInteger(event.GetString());
    if (index && mBitmapIndexSpin->Accepts(*index))
        SetBitmapIndex(*index);
    // Runs for rejected text too, and gets the index that the frame holds by now, be it the new
    // one or the old.
    mBitmapIndexSpin->AfterEdit(frame->mBitmapIndex);
}

void ShapesView::SetBitmapIndex(int index)
{
    ShapesFrame* frame = mFrameView->GetFrame();
    // Typing the stored index again changes nothing, so it must not mark the document modified.
    if (!frame || frame->mBitmapIndex == index)
        return;
    frame->mBitmapIndex = index;
    // Comes after the new index is stored, because the rectangle is worked out from the frame as
    // it stands.
    Chunk()->UpdateScaledRectangle(*frame);
    GetDocument()->Modify(true);
    mFrameView->SetBitmap(Chunk()->GetBitmap(index));
    mFrameBrowser->RebuildThumbnail(mFrameBrowser->GetSelection());
}

void ShapesView::ToggleFrameCheckboxes(wxCommandEvent& event)
{
    ShapesFrame* frame = mFrameView->GetFrame();
    if (!frame)
        return;
    // Relies on the three checkbox identifiers being consecutive and in the order of kFlags: the
    // second, CHECKBOX_Y_MIRROR, gives index 1 and so mYMirror.
    frame->*kFlags[event.GetId() - CHECKBOX_X_MIRROR] = event.IsChecked();
    GetDocument()->Modify(true);
    mFrameView->SetFrame(frame);
    mFrameBrowser->RebuildThumbnail(mFrameBrowser->GetSelection());
}

// Runs at each change of the text, not just at the end of typing. Text that is no integer leaves
// the frame as it was, and AfterEdit then gets the number that the frame still holds.
void ShapesView::EditFrameField(NumberField& field, const wxString& text)
{
    ShapesFrame* frame = mFrameView->GetFrame();
    if (!frame)
        return;
    if (const auto number = ParseInteger(text))
        StoreFrameNumber(*frame, field.GetId(), *number);
    field.AfterEdit(FrameNumber(*frame, field.GetId()));
}

void ShapesView::StoreFrameNumber(ShapesFrame& frame, int id, int number)
{
    if (id == FIELD_MINIMUM_LIGHTNESS) {
        // A percentage outside 0 to 100 is pulled to the nearer end, with a beep and the field
        // rewritten: 150 is stored and shown as 100, -5 as 0.
        const int percent = std::clamp(number, 0, 100);
        if (percent != number) {
            wxBell();
            ShowNumber(mMinimumLightnessField, percent);
        }
        frame.SetLightnessPercent(percent);
    } else {
        if (id == FIELD_FRAME_SCALE_FACTOR)
            frame.mScaleFactor = number;
        else
            frame.*kCoordinates[id - FIELD_ORIGIN_X] = number;
        // Scale factor and coordinates bear on the scaled rectangle, lightness does not, so only
        // this branch recomputes it.
        Chunk()->UpdateScaledRectangle(frame);
    }
    GetDocument()->Modify(true);
    mFrameView->Refresh();
}

// The dragged point is already in the frame when this runs; what remains is to bring the rectangle
// and the four coordinate fields into line with it.
void ShapesView::OnFramePointDrag(wxCommandEvent&)
{
    ShapesFrame* frame = mFrameView->GetFrame();
    if (!frame)
        return;
    Chunk()->UpdateScaledRectangle(*frame);
    GetDocument()->Modify(true);
    ShowFramePoints(*frame);
}

void ShapesView::MenuShapesNewFrame(wxCommandEvent&)
{
    const ShapesFrame* frame =
        Document()->InsertFrame(Chunk()->MakeNextFrame(), mSelectedCollection, mSelectedVersion);
    if (!frame)
        return;
    GetDocument()->Modify(true);
    mFrameBrowser->AddFrame(frame);
    // The sequence view holds elements only while a sequence is selected; otherwise it gets the
    // new frame when one is next shown.
    if (SelectedSequence())
        mSequenceView->AddFrame(frame);
    UpdateCounts();
}

void ShapesView::DoDeleteFrame(int index)
{
    if (index < 0)
        return;
    // Holds back repainting until the function returns, so the emptied browser is not seen before
    // it is filled again.
    const wxWindowUpdateLocker batch(mFrameBrowser);
    mFrameBrowser->Clear();
    mFrameView->SetFrame(nullptr);

    Document()->DeleteFrame(mSelectedCollection, mSelectedVersion, index);
    GetDocument()->Modify(true);

    // The browser was emptied of bitmaps as well as frames, so both are put back, bitmaps first as
    // in FillWidgets.
    AddBitmapsTo(mFrameBrowser);
    AddFramesTo(mFrameBrowser);
    ShowSelectedFrame();
}
