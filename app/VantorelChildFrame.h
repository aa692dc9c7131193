#pragma once

#include <wx/docview.h>

// A document's window, whose commands reach its own view and no other.
class VantorelChildFrame : public wxDocChildFrame {
public:
    using wxDocChildFrame::wxDocChildFrame;

protected:
    bool TryBefore(wxEvent& event) override;
};
