/*
 * Builds the panel for one sequence, shows the selected sequence in it and writes edits back, and
 * also adds and deletes sequences. The selection is mSelectedSequence, set from the tree;
 * SelectedSequence turns it into a pointer, and the edit handlers return early when that is null.
 * Simple numbers go through the kNumberFields table, while the view code and frames per view also
 * reshape the frame indexes, so the sequence view must be given its parameters again after them.
 * Tree nodes are kept in step with the document's list, and the selection leaves a sequence before
 * it is deleted.
 */
#include "common/Controls.h"
#include "common/Numbers.h"
#include "shapes/view/ShapesView.h"

#include <wx/wupdlock.h>

#include <algorithm>

namespace {

// Several stored codes can share one label. A sequence with code 3 is shown as "Animation with 4
// views" and keeps its 3 while it is only looked at; picking that type from the list stores 4.
struct SequenceType {
    const char* label;
    std::vector<int> codes; // choosing the type stores the first
};

const SequenceType kSequenceTypes[] = {
    {"Display a random frame", {10}},      {"Animation with 1 view", {1}},
    {"Animation with 4 views", {4, 3}},    {"Animation with 5 views", {11, 9}},
    {"Animation with 8 views", {8, 2, 5}},
};

// A mode's position here is its number in the file.
constexpr const char* kTransferModes[] = {"Normal",
                                          "Fade out to black",
                                          "50% invisibility",
                                          "75% invisibility",
                                          "Pulsate",
                                          "Wobble",
                                          "Fast wobble",
                                          "100% static",
                                          "50% static",
                                          "Landscape",
                                          "Smear",
                                          "Fade out static",
                                          "Pulsating static",
                                          "Fold in",
                                          "Fold out",
                                          "Horizontal slide",
                                          "Fast horizontal slide",
                                          "Vertical slide",
                                          "Fast vertical slide",
                                          "Wander",
                                          "Fast wander",
                                          "Big landscape"};

// Ties a field's identifier to its label and to the member it edits, so that creating, showing and
// storing these fields need no case for each.
struct SequenceNumber {
    int id;
    const char* label;
    ShapesSequence::Number member;
};

// Those numbered below CHOICE_TRANSFER_MODE stand in the left grid, the others in the right one.
constexpr SequenceNumber kNumberFields[] = {
    {FIELD_TICKS_PER_FRAME, "Ticks per frame:", &ShapesSequence::mTicksPerFrame},
    {FIELD_LOOP_FRAME, "Loop at frame:", &ShapesSequence::mLoopFrame},
    {FIELD_KEY_FRAME, "Key frame:", &ShapesSequence::mKeyFrame},
    {FIELD_TRANSFER_MODE_PERIOD, "Transfer mode period:", &ShapesSequence::mTransferModePeriod},
    {FIELD_FIRST_FRAME_SOUND, "First frame sound:", &ShapesSequence::mFirstFrameSound},
    {FIELD_KEY_FRAME_SOUND, "Key frame sound:", &ShapesSequence::mKeyFrameSound},
    {FIELD_LAST_FRAME_SOUND, "Last frame sound:", &ShapesSequence::mLastFrameSound},
};

// The position in kSequenceTypes, or -1 for an unknown views code.
int TypeOfCode(int code)
{
    // Code 9, for example, is found in the fourth entry and gives 3; a code in no entry, such as
    // 7, falls through to -1.
    for (int i = 0; i < std::ssize(kSequenceTypes); ++i) {
        if (std::ranges::count(kSequenceTypes[i].codes, code) > 0)
            return i;
    }
    return -1;
}

// The identifier must be in kNumberFields, since the result of the search is used unchecked.
// FIELD_FRAMES_PER_VIEW is not in the table, which is why both callers sort it out first.
ShapesSequence::Number MemberOf(int id)
{
    return std::ranges::find(kNumberFields, id, &SequenceNumber::id)->member;
}

// What the sequence holds of the number field with that identifier.
int SequenceNumberOf(const ShapesSequence& sequence, int id)
{
    return id == FIELD_FRAMES_PER_VIEW ? sequence.FramesPerView() : sequence.*MemberOf(id);
}

} // namespace

void ShapesView::CreateSequencePanel()
{
    mSequenceBox = new wxStaticBox(mMainPanel, wxID_ANY, "Sequence");
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    AddLabel(nameRow, "Name:", 0);
    mSequenceNameField = new StoredField(mMainPanel, FIELD_SEQUENCE_NAME);
    mSequenceNameField->Bind(
        wxEVT_TEXT, [this](wxCommandEvent& event) { EditSequenceName(event.GetString()); });
    nameRow->Add(mSequenceNameField, 1, wxALIGN_CENTER);
    nameRow->Add(new wxButton(mMainPanel, BUTTON_DELETE_SEQUENCE, "Delete sequence"), 0,
                 wxALIGN_CENTER | wxLEFT, 20);

    mSequenceBoxSizer = new wxStaticBoxSizer(mSequenceBox, wxVERTICAL);
    mSequenceBoxSizer->Add(nameRow, 0, wxEXPAND | wxALL, 5);
    mSequenceBoxSizer->Add(CreateSequenceGrids(), 0, wxEXPAND | wxALL, 5);
    mSequenceView = new SequenceView(mMainPanel, wxID_ANY);
    mSequenceBoxSizer->Add(mSequenceView, 1, wxEXPAND | wxALL, 5);
}

wxSizer* ShapesView::CreateSequenceGrids()
{
    auto* left = new wxFlexGridSizer(2, 4, 0);
    auto* right = new wxFlexGridSizer(2, 4, 0);
    // Puts a labelled control into the grid that its identifier calls for, and returns it with its
    // own type, so that callers can store it or bind to it.
    const auto add = [&](const wxString& label, auto* control) {
        const bool onLeft = control->GetId() < CHOICE_TRANSFER_MODE;
        wxSizer* grid = onLeft ? left : right;
        AddLabel(grid, label, onLeft ? 120 : 150);
        grid->Add(control, 0, wxALIGN_CENTER_VERTICAL);
        return control;
    };
    const auto addNumber = [&](const wxString& label, int id) {
        auto* field = add(label, new NumberField(mMainPanel, id));
        field->Bind(wxEVT_TEXT, [this, field](wxCommandEvent& event) {
            EditSequenceField(*field, event.GetString());
        });
        return field;
    };

    mSequenceTypeChoice = add("Sequence type:", new wxChoice(mMainPanel, CHOICE_SEQUENCE_TYPE));
    for (const SequenceType& type : kSequenceTypes)
        mSequenceTypeChoice->Append(type.label);
    mFramesPerViewField = addNumber("Frames per view:", FIELD_FRAMES_PER_VIEW);
    mTransferModeChoice = add("Transfer mode:", new wxChoice(mMainPanel, CHOICE_TRANSFER_MODE));
    for (const char* mode : kTransferModes)
        mTransferModeChoice->Append(mode);
    for (const SequenceNumber& field : kNumberFields)
        addNumber(field.label, field.id);
    // The choice was made before the number fields so that it heads the right grid, but Tab
    // follows the order of creation; without this it would be reached before the fields made after
    // it for the left grid.
    mTransferModeChoice->MoveAfterInTabOrder(mMainPanel->FindWindow(FIELD_KEY_FRAME));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, 0, wxRIGHT, 10);
    row->AddStretchSpacer();
    row->Add(right);
    return row;
}

ShapesSequence* ShapesView::SelectedSequence() const
{
    return Chunk() ? Chunk()->GetSequence(mSelectedSequence) : nullptr;
}

// The sequence view holds elements only while a sequence is selected, and bitmaps and frames can be
// deleted only while none is.
void ShapesView::ShowSelectedSequence()
{
    // These rows are handed to each change of views or frames per view, so they are emptied here
    // lest those of one sequence turn up in another.
    mSequenceRows.clear();
    mSequenceView->Clear();
    ShapesSequence* sequence = SelectedSequence();
    if (!sequence)
        return;

    const int type = TypeOfCode(sequence->NumberOfViews());
    mSequenceNameField->ShowStored(sequence->Name());
    // An unknown code gives -1 and is shown as the first type; only the control shows that, the
    // sequence keeps its code.
    mSequenceTypeChoice->SetSelection(std::max(type, 0));
    ShowNumber(mFramesPerViewField, sequence->FramesPerView());
    SelectOrClear(mTransferModeChoice, sequence->mTransferMode);
    // The cast holds because CreateSequenceGrids made a NumberField for each identifier in the
    // table.
    for (const SequenceNumber& field : kNumberFields)
        ShowNumber(static_cast<NumberField*>(mMainPanel->FindWindow(field.id)),
                   sequence->*field.member);
    UpdateCounts();
    {
        // The bitmaps and frames must be in the view before the cells that refer to them by index.
        const wxWindowUpdateLocker batch(mSequenceView);
        AddBitmapsTo(mSequenceView);
        AddFramesTo(mSequenceView);
        ShowSequenceCells(*sequence);
    }
    // The warning waits until the panel is complete and the update lock is released, since the
    // message holds up this function.
    if (type < 0) {
        ShowError(wxString::Format("This sequence has an unknown type %d, and Vantorel can not "
                                   "handle it. Something strange may happen now!",
                                   sequence->NumberOfViews()),
                  "Warning");
    }
}

// The view receives the address of the sequence's own frame indexes, not a copy, so it must be
// cleared before the sequence goes away.
void ShapesView::ShowSequenceCells(ShapesSequence& sequence)
{
    mSequenceView->SetSeqParameters(sequence.NumberOfViews(), sequence.FramesPerView(),
                                    &sequence.FrameIndexes(), this);
}

// The record cuts a long name short.
void ShapesView::EditSequenceName(const wxString& text)
{
    ShapesSequence* sequence = SelectedSequence();
    if (!sequence)
        return;
    sequence->SetName(text);
    RelabelSequenceNode();
    GetDocument()->Modify(true);
    // Tells the field whether the name was stored as typed, and what was stored if not.
    mSequenceNameField->AfterEdit(sequence->Name() == text, sequence->Name());
}

void ShapesView::EditSequenceField(NumberField& field, const wxString& text)
{
    ShapesSequence* sequence = SelectedSequence();
    if (!sequence)
        return;
    const auto number = ParseInteger(text);
    // Marks the document modified only when the sequence took the number; after a refusal
    // AfterEdit gets the number still held.
    if (number && StoreSequenceNumber(*sequence, field.GetId(), *number))
        GetDocument()->Modify(true);
    field.AfterEdit(SequenceNumberOf(*sequence, field.GetId()));
}

// Returns whether the number was stored. A new count of frames per view changes the layout of the
// cells, so the sequence view is set up again, but only after a success.
bool ShapesView::StoreSequenceNumber(ShapesSequence& sequence, int id, int number)
{
    if (id != FIELD_FRAMES_PER_VIEW)
        return sequence.SetNumber(MemberOf(id), number);
    if (!sequence.SetFramesPerView(number, mSequenceRows))
        return false;
    ShowSequenceCells(sequence);
    return true;
}

void ShapesView::EditSequenceType(wxCommandEvent&)
{
    ShapesSequence* sequence = SelectedSequence();
    const int type = mSequenceTypeChoice->GetSelection();
    if (!sequence || type == wxNOT_FOUND)
        return;
    // Stores the type's first code and passes mSequenceRows along as SetFramesPerView does, then
    // the cells are laid out for the new number of views.
    sequence->SetNumberOfViews(kSequenceTypes[type].codes.front(), mSequenceRows);
    GetDocument()->Modify(true);
    ShowSequenceCells(*sequence);
}

void ShapesView::EditSequenceXferMode(wxCommandEvent&)
{
    ShapesSequence* sequence = SelectedSequence();
    if (!sequence)
        return;
    sequence->mTransferMode = mTransferModeChoice->GetSelection();
    GetDocument()->Modify(true);
}

void ShapesView::MenuShapesNewSequence(wxCommandEvent&)
{
    if (!Document()->InsertSequence(std::make_unique<ShapesSequence>(), mSelectedCollection,
                                    mSelectedVersion))
        return;
    GetDocument()->Modify(true);
    // Adds just the node that the tree lacks, so the existing nodes and the selection stay as they
    // are.
    AppendSequenceNodes(GetSequencesTreeItem(mSelectedCollection, mSelectedVersion));
    UpdateCounts();
}

void ShapesView::DeleteSequence(wxCommandEvent&)
{
    if (!SelectedSequence())
        return;
    // Copied first, because selecting the list node below makes OnTreeSelect overwrite
    // mSelectedSequence.
    const int index = mSelectedSequence;
    const wxTreeItemId list = GetSequencesTreeItem(mSelectedCollection, mSelectedVersion);
    mTree->SelectItem(list); // which makes the panel let go of the sequence

    Document()->DeleteSequence(mSelectedCollection, mSelectedVersion, index);
    GetDocument()->Modify(true);
    // All nodes are made anew, since the later sequences move down by one: with 2 deleted out of 0
    // to 4, the old 3 and 4 become 2 and 3, in label and in node data.
    mTree->DeleteChildren(list);
    AppendSequenceNodes(list);
}
