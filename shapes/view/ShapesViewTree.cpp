/*
 * Fills the tree from the document and turns a selected node into a loaded version and a visible
 * panel. Nodes below the root carry a collection, a version, a section and perhaps a sequence, and
 * lookups compare these data rather than labels. OnUpdate clears the selection and rebuilds the
 * tree, while OnTreeSelect loads a version only when it differs from the current one, then shows
 * the section's panel and the sequence. ClearSelection takes the window back to the empty state,
 * which is needed before the document's contents are replaced.
 */
#include "common/DefaultNames.h"
#include "shapes/view/ShapesView.h"

namespace {

// The first child for which the test holds; not IsOk if there is none.
template <typename Test>
wxTreeItemId FindChild(const wxTreeCtrl* tree, const wxTreeItemId& parent, Test test)
{
    // An invalid parent gives an invalid result, so lookups can be chained without a check after
    // each step.
    if (!parent.IsOk())
        return {};
    wxTreeItemIdValue cookie = nullptr;
    wxTreeItemId child = tree->GetFirstChild(parent, cookie);
    while (child.IsOk() && !test(*static_cast<ShapesTreeItemData*>(tree->GetItemData(child))))
        child = tree->GetNextChild(parent, cookie);
    return child;
}

} // namespace

void ShapesView::OnUpdate(wxView*, wxObject*)
{
    ClearSelection();
    mTree->DeleteAllItems();
    // The root gets no item data, so DataOf gives null for it and selecting it changes nothing.
    const wxTreeItemId root = mTree->AddRoot(GetDocument()->GetFilename());
    for (int c = 0; c < static_cast<int>(Document()->CollectionCount()); ++c) {
        const wxTreeItemId node =
            mTree->AppendItem(root, DefaultNames::Instance()->Get("collection", c), -1, -1,
                              new ShapesTreeItemData(c, -1, TREESECTION_COLLECTION));
        AppendVersionNode(node, c, 0);
        AppendVersionNode(node, c, 1);
    }
}

void ShapesView::AppendVersionNode(const wxTreeItemId& parent, int collection, int version)
{
    const auto append = [&](const wxTreeItemId& under, const wxString& label, int section) {
        return mTree->AppendItem(under, label, -1, -1,
                                 new ShapesTreeItemData(collection, version, section));
    };
    const wxTreeItemId node = append(
        parent, version == 0 ? "8-bit color version" : "True color version", TREESECTION_VERSION);
    // An undefined version keeps its node, without children, so that it can still be selected.
    if (!Document()->CollectionDefined(collection, version))
        return;
    append(node, "Bitmaps", TREESECTION_BITMAPS);
    append(node, "Color tables", TREESECTION_COLOR_TABLES);
    append(node, "Frames", TREESECTION_FRAMES);
    AppendSequenceNodes(append(node, "Sequences", TREESECTION_SEQUENCES));
}

// Gives a "Sequences" node the children that it still lacks.
void ShapesView::AppendSequenceNodes(const wxTreeItemId& parent)
{
    const int c = DataOf(parent)->CollID();
    const int v = DataOf(parent)->Version();
    const int count = Document()->CollectionSequenceCount(c, v);
    // Starts at the number of children present: with 3 nodes and 5 sequences it adds 3 and 4.
    // After DeleteChildren it starts at 0 and rebuilds them all.
    for (int i = mTree->GetChildrenCount(parent); i < count; ++i)
        mTree->AppendItem(parent, SequenceLabel(c, v, i), -1, -1,
                          new ShapesTreeItemData(c, v, TREESECTION_SEQUENCES, i));
}

void ShapesView::RelabelSequenceNode()
{
    const wxTreeItemId node =
        FindChild(mTree, GetSequencesTreeItem(mSelectedCollection, mSelectedVersion),
                  [this](const auto& data) { return data.Sequence() == mSelectedSequence; });
    mTree->SetItemText(node,
                       SequenceLabel(mSelectedCollection, mSelectedVersion, mSelectedSequence));
}

wxString ShapesView::SequenceLabel(int collection, int version, int sequence) const
{
    const wxString& name = Document()->GetSequence(collection, version, sequence)->Name();
    // Sequence 2 named "Walk" reads "2 - Walk"; without a name it is just "2".
    return wxString::Format("%d", sequence) + (name.empty() ? name : " - " + name);
}

// Goes down from collection to version to section. The result is not IsOk if the version is
// undefined, as its node then has no children.
wxTreeItemId ShapesView::GetSequencesTreeItem(int collection, int version) const
{
    wxTreeItemId node = mTree->GetRootItem();
    node = FindChild(mTree, node, [&](const auto& data) { return data.CollID() == collection; });
    node = FindChild(mTree, node, [&](const auto& data) { return data.Version() == version; });
    return FindChild(mTree, node,
                     [](const auto& data) { return data.Section() == TREESECTION_SEQUENCES; });
}

const ShapesTreeItemData* ShapesView::DataOf(const wxTreeItemId& item) const
{
    return item.IsOk() ? static_cast<ShapesTreeItemData*>(mTree->GetItemData(item)) : nullptr;
}

// 0 while nothing is selected.
int ShapesView::SelectedSection() const
{
    const ShapesTreeItemData* data = DataOf(mTree->GetSelection());
    return data ? data->Section() : 0;
}

void ShapesView::OnTreeSelect(wxTreeEvent& event)
{
    const ShapesTreeItemData* data = DataOf(event.GetItem());
    if (!data)
        return;
    if (data->CollID() != mSelectedCollection || data->Version() != mSelectedVersion)
        LoadVersion(data->CollID(), data->Version());
    // Must follow LoadVersion, which resets the sequence to -1, and come before the two calls
    // below, which read it.
    mSelectedSequence = data->Sequence();
    ShowSection(data->Section());
    ShowSelectedSequence();
}

void ShapesView::ShowSection(int section)
{
    SetEditCommands(section == TREESECTION_SEQUENCES ? _("Delete sequence") : _("Delete"),
                    mSelectedSequence >= 0, section == TREESECTION_VERSION);
    switch (section) {
    case TREESECTION_COLLECTION:
        return ShowPanel(mCollectionSizer);
    case TREESECTION_VERSION:
        return ShowPanel(mVersionSizer);
    case TREESECTION_BITMAPS:
        return ShowPanel(mBitmapsSizer);
    case TREESECTION_COLOR_TABLES:
        return ShowPanel(mColorTablesSizer);
    case TREESECTION_FRAMES:
        return ShowPanel(mFramesSizer);
    default:
        // Reached for a sequence node, for the "Sequences" node itself and for section 0; the last
        // two have no sequence and get the empty panel.
        return ShowPanel(mSelectedSequence >= 0 ? mSequenceBoxSizer : mEmptySizer);
    }
}

// Back to how the window opened: after this, nothing in it points into the document.
void ShapesView::ClearSelection()
{
    mTree->Unselect();
    // Resets mSelectedSequence to -1 as well, so with the tree unselected ShowSection ends at the
    // empty panel.
    LoadVersion(-1, -1);
    ShowSection(SelectedSection());
}
