#pragma once

#include "tests/physics/PhysicsFile.h"
#include "tests/support/WindowTest.h"

#include <wx/treectrl.h>

// The labels that lead down the tree to an item.
using TreePath = std::vector<wxString>;

// The window of an open physics file, as the user sees it.
struct PhysicsWindow {
    explicit PhysicsWindow(wxDocument* opened);

    void Select(const TreePath& path) const;
    // Every item of the tree, from top to bottom.
    std::vector<wxTreeItemId> Items() const;
    wxString Text(int id) const;
    // Whether a save would write exactly these tables; if not, names the first byte that differs.
    testing::AssertionResult Holds(const Chunks& chunks) const;

    wxDocument* document;
    wxFrame* frame;
    wxTreeCtrl* tree;
};
