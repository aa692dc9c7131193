/*
 * Opens generated sample files in their editors and checks that each window, once the window
 * manager has framed it, lies wholly inside the work area of its display. Both tests compare the
 * frame's screen rectangle with that area, and the second does so after a print preview has come
 * and gone.
 */
#include "app/VantorelApp.h"
#include "app/VantorelMain.h"
#include "tests/support/Screen.h"
#include "tests/support/WindowTest.h"
#include "tools/samples/PhysicsSample.h"
#include "tools/samples/ShapesSample.h"
#include "tools/samples/SoundsSample.h"

#include <wx/display.h>
#include <wx/print.h>

// These run on a laptop's screen of 1366 x 768, lower than the largest physics form.
namespace {

wxString Describe(const wxRect& rect)
{
    return wxString::Format("%d,%d %dx%d", rect.x, rect.y, rect.width, rect.height);
}

using SmallScreen = WindowTest;

TEST_F(SmallScreen, EveryEditorsWindowOpensInsideTheWorkArea)
{
    // On a larger screen the windows could fit without being limited, so at any other size the
    // test stops here.
    ASSERT_EQ(wxDisplay().GetGeometry().GetSize(), wxSize(1366, 768));

    const struct {
        const char* name;
        Bytes bytes;
    } samples[] = {
        {"Sample.shpA", Bytes::WrittenBy(WriteShapesSample)},
        {"Sample.sndA", Bytes::WrittenBy(WriteSoundsSample)},
        {"Sample.phys", Bytes::WrittenBy(WritePhysicsSample)},
    };
    for (const auto& [name, bytes] : samples) {
        wxDocument* document = Open(name, bytes);
        ASSERT_TRUE(document) << name;
        const wxFrame* frame = FrameOf(document);
        // The screen rectangle takes in title bar and borders, so measuring before they are there
        // could pass a window that sticks out.
        WaitUntilFramed(frame);
        const wxRect workArea = wxDisplay(frame).GetClientArea();
        EXPECT_TRUE(workArea.Contains(frame->GetScreenRect()))
            << name << " lies at " << Describe(frame->GetScreenRect()) << " in "
            << Describe(workArea);
    }
}

// The preview's frame is one that the window manager has framed and closed by the time the next one
// is sized.
TEST_F(SmallScreen, ThePhysicsWindowFitsAfterAPrintPreview)
{
    wxDocument* shapes = Open("Sample.shpA", Bytes::WrittenBy(WriteShapesSample));
    ASSERT_TRUE(shapes);
    ChooseMenu(FrameOf(shapes), wxID_PREVIEW);
    auto* preview = Find<wxPreviewFrame>(GetMainFrame());
    WaitUntil([preview] {
        return preview->IsShownOnScreen() && FramingOf(preview->GetTitle().utf8_string());
    });
    preview->Close();
    // Closing a top-level window only queues its deletion, so the test waits until the preview is
    // really gone.
    WaitUntil([] { return !FindOrNull<wxPreviewFrame>(GetMainFrame()); });

    wxDocument* physics = Open("Sample.phys", Bytes::WrittenBy(WritePhysicsSample));
    ASSERT_TRUE(physics);
    const wxFrame* frame = FrameOf(physics);
    WaitUntilFramed(frame);
    const wxRect workArea = wxDisplay(frame).GetClientArea();
    EXPECT_TRUE(workArea.Contains(frame->GetScreenRect()))
        << "it lies at " << Describe(frame->GetScreenRect()) << " in " << Describe(workArea);
    // Containment alone would also pass a window far too small; equal heights show that it fills
    // the work area from top to bottom.
    EXPECT_EQ(frame->GetScreenRect().height, workArea.height) << "its forms are taller than that";
}

} // namespace
