/*
 * Reads the answer of a file dialog, on GTK from the chooser's own bytes and elsewhere from
 * wxWidgets.
 */
#include "common/FileDialogs.h"

#include "common/Files.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#ifdef __WXGTK__

std::optional<wxString> ChosenName(GtkFileChooser* chooser)
{
    gchar* chosen = gtk_file_chooser_get_filename(chooser);
    if (!chosen)
        return std::nullopt;
    std::optional<wxString> name = PathText(chosen);
    // GTK hands over a string that the caller must free; `name` holds its own text by now.
    g_free(chosen);
    // An unreadable name becomes an empty string, which keeps nullopt for "no entry chosen".
    return name.value_or("");
}

#endif

wxString FileDialogAnswer(const wxFileDialog& dialog)
{
#ifdef __WXGTK__
    return ChosenName(GTK_FILE_CHOOSER(dialog.GetHandle())).value_or("");
#else
    return dialog.GetPath();
#endif
}

wxString AskForPath(wxWindow* parent, const wxString& message, const wxString& folder,
                    const wxString& name, const wxString& wildcard, long style)
{
    wxFileDialog dialog(parent, message, folder, name, wildcard, style);
    // Cancelling, choosing nothing and an unreadable name all come back as an empty path, so
    // callers need a single test.
    return dialog.ShowModal() == wxID_OK ? FileDialogAnswer(dialog) : wxString();
}
