#pragma once

#include <wx/treebase.h>

// What an item of the tree stands for.
enum PhysicsSection {
    SECTION_HEADING = -1,
    SECTION_ALIEN = 1,
    SECTION_ALIEN_APPEARANCE,
    SECTION_ALIEN_COMBAT,
    SECTION_ALIEN_CONSTANTS,
    SECTION_ALIEN_BEHAVIOR,
    SECTION_ALIEN_IMMUNITIES,
    SECTION_EFFECT,
    SECTION_SHOT,
    SECTION_PHYSICS_CONSTANTS,
    SECTION_WEAPON,
    SECTION_WEAPON_DEFINITION,
    SECTION_WEAPON_TRIGGERS,
};

class PhysicsTreeItemData : public wxTreeItemData {
public:
    PhysicsTreeItemData(int index, int section) : mIndex(index), mSection(section) {}

    // The record's position in its table; -1 for a heading.
    int Index() const { return mIndex; }
    int Section() const { return mSection; }

private:
    int mIndex;
    int mSection;
};
