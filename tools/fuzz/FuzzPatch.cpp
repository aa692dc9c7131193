#include "shapes/model/ShapesDocument.h"
#include "tools/fuzz/Property.h"
#include "tools/fuzz/SmallShapes.h"

// A refused patch may have been applied in part, so the document is checked either way.
void CheckInput(const std::string& bytes)
{
    static const std::string base = SmallShapesFile(3);
    ShapesDocument document;
    Require(Load(document, base), "the base file loads");

    std::istringstream patch(bytes);
    const bool changed = document.LoadPatch(patch).changed;
    const std::string saved = Saved(document);
    Require(changed || saved == base, "a patch that changes the file says so");
    CheckSavedFile<ShapesDocument>(saved);
}
