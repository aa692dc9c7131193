/*
 * Opens onto a physics document's window and lets a test pick tree items, read text fields and
 * compare what a save would write. The constructor finds the frame and its tree once, and the
 * other methods work through those pointers, so the document's window has to stay open meanwhile.
 */
#include "tests/physics/view/PhysicsWindow.h"

#include <wx/textctrl.h>

#include <algorithm>

namespace {

void AppendItemsBelow(const wxTreeCtrl* tree, const wxTreeItemId& parent,
                      std::vector<wxTreeItemId>& items)
{
    wxTreeItemIdValue cookie = nullptr;
    // An item goes in before its own children and those before its next sibling, which gives the
    // order on the screen.
    for (auto item = tree->GetFirstChild(parent, cookie); item; item = tree->GetNextSibling(item)) {
        items.push_back(item);
        AppendItemsBelow(tree, item, items);
    }
}

} // namespace

PhysicsWindow::PhysicsWindow(wxDocument* opened) : document(opened)
{
    if (!document)
        throw std::runtime_error("the file did not open");
    frame = dynamic_cast<wxFrame*>(document->GetDocumentWindow());
    tree = Find<wxTreeCtrl>(frame);
}

void PhysicsWindow::Select(const TreePath& path) const
{
    auto label = path.begin();
    for (const wxTreeItemId& item : Items()) {
        // One pass serves the whole path: after "Weapon 0" matches, the search for "Trigger
        // Settings" goes on from the next item, so an equal label further up is not taken.
        if (tree->GetItemText(item) == *label && ++label == path.end())
            return tree->SelectItem(item);
    }
    // The label still stands at the first one that was not found.
    throw std::runtime_error("the tree has no item " + label->utf8_string());
}

std::vector<wxTreeItemId> PhysicsWindow::Items() const
{
    std::vector<wxTreeItemId> items;
    AppendItemsBelow(tree, tree->GetRootItem(), items);
    return items;
}

wxString PhysicsWindow::Text(int id) const
{
    return Find<wxTextCtrl>(frame, id)->GetValue();
}

testing::AssertionResult PhysicsWindow::Holds(const Chunks& chunks) const
{
    const Bytes saved = Saved(*document);
    const Bytes expected = PhysicsFile(chunks);
    if (saved == expected)
        return testing::AssertionSuccess();
    // Past the header, whose checksum differs along with anything else.
    const auto differing =
        std::mismatch(saved.begin() + 128, saved.end(), expected.begin() + 128, expected.end());
    return testing::AssertionFailure() << "the file differs at " << differing.first - saved.begin();
}
