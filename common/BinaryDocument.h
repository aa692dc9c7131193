#pragma once

#include <wx/docview.h>

// The one way in which all documents open and save. A subclass supplies LoadObject and SaveObject;
// a SaveObject that cannot go on logs why and fails its stream.
class BinaryDocument : public wxDocument {
public:
    // True when the file could be opened and LoadObject ran; the subclass judges what it read.
    bool DoOpenDocument(const wxString& path) override;

    // On failure the old file stays whole, the reason is logged and the document stays modified.
    bool DoSaveDocument(const wxString& path) override;

    // As the framework's own, but the path is read as every other path is (AskForPath).
    bool SaveAs() override;

    // Does nothing: the framework's own would load a second time into the filled document.
    bool Revert() override { return false; }
};
