#pragma once

#include <wx/filedlg.h>

#include <optional>

// The answers of the file dialogs, read as every other path is read. wxWidgets reads a chooser's
// answer from GTK's bytes by a rule of its own; these read the same bytes through PathText.

#ifdef __WXGTK__
typedef struct _GtkFileChooser GtkFileChooser; // as GTK declares it

// The name that the chooser answers with. Empty if a name in it is not valid UTF-8; nothing if no
// entry is chosen, as when Return is pressed in an empty location field.
std::optional<wxString> ChosenName(GtkFileChooser* chooser);
#endif

// The path that a file dialog answered with; empty if a name in it is not valid UTF-8 or no entry
// is chosen. In place of GetPath.
wxString FileDialogAnswer(const wxFileDialog& dialog);

// In place of wxFileSelector: shows a file dialog and returns its answer (FileDialogAnswer), or
// nothing if it was cancelled.
wxString AskForPath(wxWindow* parent, const wxString& message, const wxString& folder,
                    const wxString& name, const wxString& wildcard, long style);
