#pragma once

#include <wx/treebase.h>

enum ShapesTreeSection {
    TREESECTION_COLLECTION = 1,
    TREESECTION_VERSION,
    TREESECTION_BITMAPS,
    TREESECTION_COLOR_TABLES,
    TREESECTION_FRAMES,
    TREESECTION_SEQUENCES, // the list's own node, and each sequence under it
};

// What a node of the Shapes tree stands for; -1 where it has no version or no sequence.
class ShapesTreeItemData : public wxTreeItemData {
public:
    ShapesTreeItemData(int collection, int version, int section, int sequence = -1)
        : mCollection(collection), mVersion(version), mSection(section), mSequence(sequence)
    {
    }

    int CollID() const { return mCollection; }
    int Version() const { return mVersion; }
    int Section() const { return mSection; }
    int Sequence() const { return mSequence; }

private:
    int mCollection;
    int mVersion;
    int mSection;
    int mSequence;
};
