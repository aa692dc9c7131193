/*
 * Reads each fuzz input as both palette formats and requires that a table with colours survives a
 * save and a reload unchanged.
 */
#include "common/Files.h"
#include "shapes/model/ShapesColorTable.h"
#include "tools/fuzz/Property.h"

#include <wx/filefn.h>

void CheckInput(const std::string& bytes)
{
    for (const wxString extension : {"act", "gpl"}) {
        std::istringstream input(bytes);
        const ShapesColorTable table(input, extension);
        // A table without colours counts as refused input, so nothing is asked of it.
        if (table.ColorCount() == 0)
            continue;

        const wxString path = CreateTemporaryFile("palette");
        const int result =
            extension == "act" ? table.SaveToPhotoshop(path) : table.SaveToGimp(path);
        Require(result == 0, "what was accepted can be saved");
        std::ifstream saved = OpenFile(path);
        Require(ShapesColorTable(saved, extension) == table,
                "what was saved loads as the same table");
        wxRemoveFile(path);
    }
}
