#include "tests/physics/view/PhysicsWindow.h"
#include "tools/samples/PhysicsSample.h"

#include <wx/choice.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>

#include <gtk/gtk.h>

// These run on a laptop's screen of 1366 x 768, lower than the largest form.
namespace {

class PhysicsSmallScreen : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(wxDisplay().GetGeometry().GetSize(), wxSize(1366, 768));
        WindowTest::SetUp();
    }
};

wxString Describe(const wxWindow* control)
{
    return wxString::Format("%s %d \"%s\"", control->GetClassInfo()->GetClassName(),
                            control->GetId(), control->GetLabel());
}

// The form area's part of the screen that the user sees.
wxRect Visible(const wxScrolledWindow* forms)
{
    return {forms->GetScreenPosition() + forms->GetClientAreaOrigin(), forms->GetClientSize()};
}

// Whether GTK's keyboard focus is on the control or inside it: a choice's button takes it, and
// wxGTK does not know.
bool HoldsFocus(const wxWindow* control)
{
    GtkWidget* focus = gtk_window_get_focus(
        GTK_WINDOW(wxGetTopLevelParent(const_cast<wxWindow*>(control))->GetHandle()));
    GtkWidget* widget = control->GetHandle();
    return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

TEST_F(PhysicsSmallScreen, TheFormsScrollAndEachControlOfTheLargestComesIntoView)
{
    const PhysicsWindow window(Open("physics", PhysicsFile(RandomChunks(1))));
    auto* forms = Find<wxScrolledWindow>(window.frame);
    const wxWindow* canvas = Find<wxPanel>(forms);
    WaitUntilFramed(window.frame);
    const wxSize size = window.frame->GetSize();

    window.Select({"Weapon 0", "Weapon Definition"});
    Settle();
    EXPECT_EQ(forms->GetVirtualSize(), forms->GetClientSize()) << "a smaller form scrolls";
    window.Select({"Weapon 0", "Trigger Settings"});
    Settle();
    EXPECT_EQ(window.frame->GetSize(), size);
    EXPECT_TRUE(wxDisplay(window.frame).GetClientArea().Contains(Visible(forms)));
    EXPECT_GT(forms->GetVirtualSize().y, forms->GetClientSize().y) << "nothing to scroll";
    // Otherwise the bar would lie over the form, and show only while the pointer moves.
    EXPECT_LT(forms->GetClientSize().x, forms->GetSize().x) << "the scroll bar takes no room";
    EXPECT_LE(forms->GetVirtualSize().x, forms->GetClientSize().x) << "it scrolls across";

    std::vector<wxWindow*> controls;
    for (wxWindow* child : canvas->GetChildren()) {
        if (child->IsShown() && !dynamic_cast<wxStaticBox*>(child))
            controls.push_back(child);
    }
    ASSERT_EQ(controls.size(), 2 * 2 * 18); // both triggers' fields, each with its label
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        for (auto other = std::next(control); other != controls.end(); ++other) {
            EXPECT_FALSE((*control)->GetRect().Intersects((*other)->GetRect()))
                << Describe(*control) << " overlaps " << Describe(*other);
        }
    }

    // As the scroll bar would, with the control's top at the top or the form's end at the bottom.
    int unit = 0;
    forms->GetScrollPixelsPerUnit(nullptr, &unit);
    ASSERT_GT(unit, 0);
    for (const wxWindow* control : controls) {
        forms->Scroll(0, control->GetPosition().y / unit);
        WaitUntil([&] { return Visible(forms).Contains(control->GetScreenRect()); });
    }
}

// Tab moves the focus as GTK does it, from a key of the X server, and the form follows it to a text
// field and to a choice that lie below the fold.
TEST_F(PhysicsSmallScreen, TheFormScrollsToTheControlThatTakesTheFocus)
{
    const PhysicsWindow window(Open("physics", PhysicsFile(RandomChunks(2))));
    const auto* forms = Find<wxScrolledWindow>(window.frame);
    WaitUntilFramed(window.frame);

    const struct {
        TreePath form;
        int from;
        int to;
    } steps[] = {
        {{"Shots", "Shot 1"}, 213, 214},                        // "Maximum contrails:"
        {{"Weapon 1", "Trigger Settings"}, 288 + 18, 297 + 18}, // the secondary "Shell casing type"
    };
    for (const auto& [form, from, to] : steps) {
        SCOPED_TRACE(testing::Message() << "control " << to);
        window.Select(form);
        Settle();
        wxWindow* target = Find(window.frame, to);
        ASSERT_FALSE(Visible(forms).Contains(target->GetScreenRect())) << to << " is in view";
        MoveFocus(Find(window.frame, from));
        mFolder.Run("xdotool key Tab");
        WaitUntil([&] { return HoldsFocus(target); });
        WaitUntil([&] { return Visible(forms).Contains(target->GetScreenRect()); });
    }
}

// The wheel arrives as it does from a mouse, through the X server and GTK, over a choice that shows
// an item: GTK would pick the next one.
TEST_F(PhysicsSmallScreen, OverAChoiceTheWheelScrollsTheFormAndPicksNothing)
{
    const PhysicsWindow window(Open("Sample.phys", Bytes::WrittenBy(WritePhysicsSample)));
    auto* forms = Find<wxScrolledWindow>(window.frame);
    WaitUntilFramed(window.frame);
    window.Select({"Weapon 0", "Trigger Settings"});
    Settle();
    BringToFront(window.frame);

    auto* projectile = Find<wxChoice>(forms, 289);
    const int picked = projectile->GetSelection();
    ASSERT_NE(picked, wxNOT_FOUND);
    const wxPoint over = projectile->GetScreenRect().GetPosition() + wxPoint(10, 10);
    mFolder.Run(wxString::Format("xdotool mousemove %d %d click 5", over.x, over.y).utf8_string());
    WaitUntil([&] { return forms->GetViewStart().y > 0; });
    Settle();
    EXPECT_EQ(projectile->GetSelection(), picked);
    EXPECT_FALSE(window.document->IsModified());
}

} // namespace
