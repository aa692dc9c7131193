#include "common/NumberSpin.h"

#include "common/Numbers.h"
#include "common/StoredField.h"

#include <algorithm>

#ifdef __WXGTK__
#include <gtk/gtk.h>

struct NumberSpin::Gtk {
    // By the time GTK reads the text, each keystroke has been stored or refused.
    static gboolean Input(GtkSpinButton*, gdouble* value, gpointer spin)
    {
        *value = static_cast<const NumberSpin*>(spin)->mStored;
        return TRUE;
    }

    // At the wheel, GTK steps from the number it last read, which may be older than the typed one;
    // at the keys and the arrows, it reads the text first.
    static gboolean Scroll(GtkWidget* button, GdkEvent*, gpointer)
    {
        gtk_spin_button_update(GTK_SPIN_BUTTON(button));
        return FALSE;
    }
};
#endif

NumberSpin::NumberSpin(wxWindow* parent, wxWindowID id) : wxSpinCtrl(parent, id, "0")
{
#ifdef __WXGTK__
    mHandlers = {
        g_signal_connect(GetHandle(), "input", G_CALLBACK(Gtk::Input), this),
        g_signal_connect(GetHandle(), "scroll-event", G_CALLBACK(Gtk::Scroll), nullptr),
    };
#endif
    Bind(wxEVT_KILL_FOCUS, &NumberSpin::OnKillFocus, this);
}

// The widget outlives this part of the control, and GTK may read its text while it goes.
NumberSpin::~NumberSpin()
{
#ifdef __WXGTK__
    for (const gulong handler : mHandlers)
        g_signal_handler_disconnect(GetHandle(), handler);
#endif
}

void NumberSpin::ShowStored(int stored, int min, int max)
{
    mStored = stored;
    {
        const wxEventBlocker notAnEdit(this);
        SetRange(std::min(min, stored), std::max(max, stored));
        SetValue(stored);
    }
    MarkNotStored(this, false);
}

void NumberSpin::AfterEdit(int stored)
{
    mStored = stored;
    MarkNotStored(this, ParseInteger(GetTextValue()) != stored);
}

void NumberSpin::OnKillFocus(wxFocusEvent& event)
{
    {
        const wxEventBlocker notAnEdit(this);
        SetValue(mStored);
    }
    MarkNotStored(this, false);
    event.Skip();
}
