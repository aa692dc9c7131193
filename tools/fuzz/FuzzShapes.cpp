#include "shapes/model/BitmapPicture.h"
#include "shapes/model/ShapesDocument.h"
#include "shapes/model/ShapesFrame.h"
#include "tools/fuzz/Property.h"

#include <algorithm>

namespace {

// Every bitmap as the editor draws it, in its version's first colour table if it has one: the
// whole picture and its thumbnails, as it is and mirrored both ways. A size of 3 shrinks even the
// smallest seeds' bitmaps.
void DrawBitmaps(const ShapesDocument& document)
{
    ShapesFrame mirrored;
    mirrored.mXMirror = true;
    mirrored.mYMirror = true;
    for (unsigned c = 0; c < document.CollectionCount(); ++c) {
        for (unsigned v = 0; v < ShapesCollection::kVersionCount; ++v) {
            const ShapesColorTable* table = document.GetColorTable(c, v, 0);
            for (unsigned i = 0; i < document.CollectionBitmapCount(c, v); ++i) {
                BitmapPicture picture(*document.GetBitmap(c, v, i), table, true);
                const wxSize size = picture.GetSize();
                for (const bool mirror : {false, true}) {
                    if (mirror)
                        picture.MirrorAs(mirrored);
                    const wxImage whole = picture.Render();
                    Require(!whole.IsOk() || whole.GetSize() == size,
                            "a picture is drawn at its own size");
                    for (const int side : {3, 64}) {
                        const wxBitmap thumbnail = picture.Thumbnail(side);
                        Require(!thumbnail.IsOk() ||
                                    std::max(thumbnail.GetWidth(), thumbnail.GetHeight()) <=
                                        std::min(side, std::max(size.x, size.y)),
                                "a thumbnail fits its square and is never enlarged");
                    }
                }
            }
        }
    }
}

} // namespace

void CheckInput(const std::string& bytes)
{
    if (ShapesDocument document; Load(document, bytes)) {
        DrawBitmaps(document);
        CheckSavedFile<ShapesDocument>(Saved(document));
    }
}
