#pragma once

#include <wx/docview.h>

// Offers every file in File > Open, and tells its kind from its name or else its first bytes.
class VantorelDocManager : public wxDocManager {
public:
    VantorelDocManager();

    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int count, wxString& path,
                                      long flags, bool save = false) override;
    wxDocTemplate* FindTemplateForPath(const wxString& path) override;
};
