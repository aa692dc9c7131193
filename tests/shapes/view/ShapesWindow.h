#pragma once

#include "app/Menus.h"
#include "shapes/view/ShapesView.h"
#include "tests/shapes/ShapesBytes.h"
#include "tests/shapes/widgets/Input.h"
#include "tests/support/WindowTest.h"

// A test of the Shapes window. It works on the document that was opened last.
class ShapesWindow : public WindowTest {
protected:
    // The nodes below a version.
    enum List { BITMAPS, COLOR_TABLES, FRAMES, SEQUENCES };

    void OpenShapes(const Bytes& file);
    // Opens a file with just this chunk, and selects one of its lists.
    void OpenAt(List list, const ChunkBytes& chunk = SmallChunk());

    // A path is the position of a collection, then of a version, a list and a sequence.
    wxTreeItemId Node(const std::vector<int>& path) const;
    void Select(const std::vector<int>& path);
    // Within the first row of a browser, at the initial thumbnail size.
    template <typename Browser>
    void SelectThumbnail(int index)
    {
        ClickAt(Find<Browser>(mFrame), CellCentre(index));
    }
    static wxPoint CellCentre(int index) { return {39 + 71 * index, 39}; }
    void SelectColorTable(int index) { ClickAt(Find<CTBrowser>(mFrame), {10, 20 + 30 * index}); }

    void Menu(int command) { ChooseMenu(mFrame, command); }
    void MenuWithPath(int command, const wxString& path);
    wxWindow* Control(int id) const { return Find(mFrame, id); }
    wxString TextOf(int id) const { return Find<wxTextCtrl>(mFrame, id)->GetValue(); }
    // Whether a visible label or box reads so.
    bool Shows(const wxString& label) const;

    // The document is modified, and File > Save writes a file with just this chunk.
    void ExpectSaves(const ChunkBytes& chunk);

    ShapesDocument* mDocument = nullptr;
    wxFrame* mFrame = nullptr;
    wxTreeCtrl* mTree = nullptr;

private:
    int mFileCount = 0;
};
