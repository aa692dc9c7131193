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

    // GTK shows the number that it has just read or stepped to. One outside [min, max] that is not
    // the stored one was stepped to, through the room that the range leaves around a stored number
    // outside [min, max]; the step ends at the nearest end instead.
    static gboolean Output(GtkSpinButton* button, gpointer data)
    {
        const auto* spin = static_cast<const NumberSpin*>(data);
        GtkAdjustment* adjustment = gtk_spin_button_get_adjustment(button);
        const double value = gtk_adjustment_get_value(adjustment);
        const double nearest = std::clamp<double>(value, spin->mMin, spin->mMax);
        if (value == nearest || value == spin->mStored)
            return FALSE;
        // Set within the adjustment's report of the step, the number starts the report again, and
        // is shown then.
        gtk_adjustment_set_value(adjustment, nearest);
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

NumberSpin::NumberSpin(wxWindow* parent, wxWindowID id)
    : wxSpinCtrl(parent, id, "0"), mMin(GetMin()), mMax(GetMax())
{
#ifdef __WXGTK__
    mHandlers = {
        g_signal_connect(GetHandle(), "input", G_CALLBACK(Gtk::Input), this),
        g_signal_connect(GetHandle(), "output", G_CALLBACK(Gtk::Output), this),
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
    mShown = stored;
    mMin = min;
    mMax = max;
    {
        const wxEventBlocker notAnEdit(this);
        // One past a stored number outside [min, max], so that a step away from it is taken
        // rather than refused at the end of the range.
        SetRange(stored < min ? stored - 1 : min, stored > max ? stored + 1 : max);
        SetValue(stored);
    }
    MarkNotStored(this, false);
}

bool NumberSpin::Accepts(int number) const
{
    return (number >= mMin && number <= mMax) || number == mShown;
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
