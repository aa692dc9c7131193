#include "tests/physics/view/PhysicsWindow.h"

#include <wx/choice.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>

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

    // Over a choice, the wheel scrolls, as it does elsewhere in the form.
    forms->Scroll(0, 0);
    auto* projectile = Find<wxChoice>(canvas, 289);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(projectile);
    wheel.m_wheelDelta = 120;
    wheel.m_wheelRotation = -120; // one notch down
    wheel.m_linesPerAction = 3;
    projectile->HandleWindowEvent(wheel);
    Settle();
    EXPECT_EQ(forms->GetViewStart().y, 3);
    EXPECT_FALSE(window.document->IsModified());
}

} // namespace
