#pragma once

#include <wx/spinctrl.h>

#include <array>

// A spin control for a number that goes into the record at each keystroke, under the rule of a
// stored field: it is marked while its text is not what the record holds, and shows the stored
// number once it is left. GTK reads the text into the control's number when the focus leaves it, on
// Enter and before a step, and would put the nearest end of the range in place of a number outside
// it; here it reads the stored number instead, so that nothing goes into the record that was not
// typed or stepped to. Keys, arrows and the wheel all step from the stored number. A step is
// reported as an edit of the text, and GetValue is the stored number.
class NumberSpin : public wxSpinCtrl {
public:
    NumberSpin(wxWindow* parent, wxWindowID id);
    ~NumberSpin() override;

    // Shows the stored number, without an edit event and without the mark. It is shown as it is
    // even outside [min, max], and may be typed again until another is shown; a step stays within
    // [min, max], and one from outside goes to its nearest end.
    void ShowStored(int stored, int min, int max);

    // Whether a typed number may go into the record: one of [min, max], or the one shown last.
    bool Accepts(int number) const;

    // After an edit, the number stored now: the control is marked unless its text reads as that.
    void AfterEdit(int stored);

private:
    struct Gtk;

    void OnKillFocus(wxFocusEvent& event);

    int mStored = 0;
    int mShown = 0;
    int mMin = 0;
    int mMax = 0;
    std::array<unsigned long, 3> mHandlers{}; // of GTK's signals; two of them name this control
};
