/*
 * Exports the open document as a patch against a base shapes file that the user picks, and applies
 * a patch file to the open document. Import drops the selection first and has the views rebuilt
 * from the document afterwards.
 */
#include "common/FileDialogs.h"
#include "common/Files.h"
#include "shapes/view/ShapesView.h"

#include <wx/filedlg.h>

namespace {

// A wildcard is a list of description and pattern pairs joined by bars, so this appends one more
// pair, with the platform's own match-all pattern.
wxString OrAllFiles(const wxString& wildcard)
{
    return wildcard + "|All files (*.*)|" + wxFileSelectorDefaultWildcardStr;
}

} // namespace

void ShapesView::MenuShapesGeneratePatch(wxCommandEvent&)
{
    const wxString basePath = AskForFileToOpen("Choose a base file (e.g. standard Quenlith shapes)",
                                               OrAllFiles("Shapes files (*.shpA)|*.shpA"));
    ShapesDocument base;
    if (basePath.empty() || !base.DoOpenDocument(basePath))
        return;

    const wxString path =
        AskForFileToSave("Export patch file", "Shapes Patch.ShPa", "Shapes patch|*.ShPa");
    const auto write = [&](std::ostream& stream) { Document()->SavePatch(stream, base); };
    if (!path.empty() && SaveFile(path, write))
        ShowError("Sorry, could not save shapes patch to " + path + ".",
                  "Error saving shapes patch");
}

void ShapesView::MenuShapesImportPatch(wxCommandEvent&)
{
    const wxString path = AskForPath(nullptr, "Choose a patch file", "", "",
                                     OrAllFiles("Patch files (*.ShPa)|*.ShPa"), wxFD_OPEN);
    if (path.empty())
        return;

    // LoadPatch may replace elements that the widgets point to, so they must be emptied before it
    // runs.
    ClearSelection();
    std::ifstream file = OpenFile(path);
    const ShapesDocument::PatchResult result = Document()->LoadPatch(file);
    // The two results are independent: a patch that stops halfway can have changed the document,
    // which then counts as modified although the error is shown too.
    if (result.changed)
        GetDocument()->Modify(true);
    GetDocument()->UpdateAllViews();
    if (!result.complete)
        ShowError("Error loading shapes patch; the patch may be partially applied!",
                  "Error loading shapes patch");
}
