/*
 * Implements the steps that the Shapes window tests share. OpenShapes points mDocument, mFrame and
 * mTree at the newest document, and the other methods act through these, so it has to run before
 * them.
 */
#include "tests/shapes/view/ShapesWindow.h"

void ShapesWindow::OpenShapes(const Bytes& file)
{
    // The counter gives each file of a test its own name, such as 1.shpA and 2.shpA.
    mDocument = dynamic_cast<ShapesDocument*>(Open(std::to_string(++mFileCount) + ".shpA", file));
    if (!mDocument)
        throw std::runtime_error("the shapes file did not open");
    mFrame = FrameOf(mDocument);
    mTree = Find<wxTreeCtrl>(mFrame);
    WaitUntil([this] { return mFrame->IsActive(); });
}

void ShapesWindow::OpenAt(List list, const ChunkBytes& chunk)
{
    OpenShapes(ShapesFile(chunk));
    Select({0, 0, list});
}

wxTreeItemId ShapesWindow::Node(const std::vector<int>& path) const
{
    wxTreeItemId node = mTree->GetRootItem();
    for (const int position : path) {
        wxTreeItemIdValue cookie = nullptr;
        // A path that leads nowhere ends in an invalid item rather than an error, which lets tests
        // check that a node is gone.
        node = node.IsOk() ? mTree->GetFirstChild(node, cookie) : node;
        for (int i = 0; i < position && node.IsOk(); ++i)
            node = mTree->GetNextSibling(node);
    }
    return node;
}

void ShapesWindow::Select(const std::vector<int>& path)
{
    mTree->SelectItem(Node(path));
    Settle();
}

void ShapesWindow::MenuWithPath(int command, const wxString& path)
{
    // The path is queued first, since the command asks for it while it runs.
    mDialogs.ChoosePath(path);
    Menu(command);
}

bool ShapesWindow::Shows(const wxString& label) const
{
    const wxWindow* window = wxWindow::FindWindowByLabel(label, mFrame);
    return window && window->IsShownOnScreen();
}

void ShapesWindow::ExpectSaves(const ChunkBytes& chunk)
{
    Menu(wxID_SAVE);
    EXPECT_EQ(mFolder.Read(mDocument->GetUserReadableName().utf8_string()), ShapesFile(chunk));
    EXPECT_FALSE(mDocument->IsModified());
}
