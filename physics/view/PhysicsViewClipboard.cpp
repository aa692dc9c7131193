// A whole record travels as its bytes in the file.

#include "common/Clipboard.h"
#include "physics/view/PhysicsView.h"

namespace {

// Calls use(record, clipboardFormat) if the item is a whole record, and says whether it is.
bool WithRecord(PhysicsDocument& document, const PhysicsTreeItemData& item, auto use)
{
    const int index = item.Index();
    // Each case calls use with another record type, so the callback has to be generic. The format
    // differs with the type too, which keeps a copied weapon from being pasted over an effect.
    switch (item.Section()) {
    case SECTION_ALIEN:
        use(document.GetMonsterDefinition(index), "application/vnd.vantorel.monster");
        return true;
    case SECTION_EFFECT:
        use(document.GetEffectDefinition(index), "application/vnd.vantorel.effect");
        return true;
    case SECTION_SHOT:
        use(document.GetProjectileDefinition(index), "application/vnd.vantorel.projectile");
        return true;
    case SECTION_PHYSICS_CONSTANTS:
        use(document.GetPhysicsConstants(index), "application/vnd.vantorel.physics");
        return true;
    case SECTION_WEAPON:
        use(document.GetWeaponDefinition(index), "application/vnd.vantorel.weapon");
        return true;
    default:
        // Headings end here, so the index of -1 in the initial selection never reaches the
        // document.
        return false;
    }
}

} // namespace

bool PhysicsView::CanCopyAndPaste() const
{
    // The callback is empty because only the answer of WithRecord matters.
    return WithRecord(Document(), mSelection, [](const auto&, const char*) {});
}

void PhysicsView::MenuEditCopy(wxCommandEvent&)
{
    WithRecord(Document(), mSelection, []<typename Record>(Record& record, const char* format) {
        // Holds kSize bytes, the least that MenuEditPaste accepts for this type.
        BigEndianBuffer payload(Record::kSize);
        CopyToClipboard(format, record.SaveObject(payload));
    });
}

void PhysicsView::MenuEditPaste(wxCommandEvent&)
{
    WithRecord(Document(), mSelection, [this]<typename Record>(Record& record, const char* format) {
        auto bytes = PasteFromClipboard(format);
        // Leaves the record as it was if nothing came back or the bytes are too few. Extra bytes
        // are accepted, but only the first kSize go into the payload.
        if (!bytes || bytes->size() < Record::kSize)
            return;
        BigEndianBuffer payload(bytes->data(), Record::kSize);
        record.LoadObject(payload);
        // Comes after LoadObject, so that the form shows the pasted values rather than the old
        // ones.
        ShowSelection();
        Document().Modify(true);
    });
}
