/*
 * Drives the real window with random input and checks after every step that the document still
 * saves to bytes that load and save unchanged. Each step throws a die to select a tree node,
 * choose a menu command, import a prepared file or use a control of the visible panel. All choices
 * come from one generator with a known seed, so a failing run can be repeated, and adding or
 * moving a call to Below changes everything that comes after it.
 */
#include "tests/shapes/view/ShapesWindow.h"

#include <wx/menu.h>

#include <cstdlib>
#include <random>

namespace {

int Setting(const char* variable, int fallback)
{
    const char* value = std::getenv(variable);
    // Text that is not a number counts as 0, which for the steps means that the loop does not run
    // at all.
    return value ? std::atoi(value) : fallback;
}

// A user who does anything that the window allows, in any order. The sanitizers are the judges.
// LONG_USE_STEPS and LONG_USE_SEED make it a longer or another run.
class LongUse : public ShapesWindow {
protected:
    // Gives 0 to limit - 1. The limit must be above zero, because it is used as a divisor.
    int Below(int limit) { return static_cast<int>(mRandom() % limit); }
    template <typename Value>
    Value AnyOf(std::initializer_list<Value> values)
    {
        return values.begin()[Below(values.size())];
    }

    void SelectAnyNode()
    {
        // The path goes from collection to version, section and item. One time in eight it asks
        // for collection 2, which the file does not define, and one time in six for the 16-bit
        // version.
        std::vector<int> path{Below(8) ? Below(2) : 2, Below(6) == 0, Below(4), Below(3)};
        // Three and four levels are drawn three times as often as one or two, since the panels
        // with the most to do lie there.
        path.resize(AnyOf({1, 2, 3, 3, 3, 4, 4, 4}));
        // Not every path exists, so it is shortened until it meets a node.
        while (!Node(path).IsOk())
            path.pop_back();
        Select(path);
    }

    void ChooseAnyCommand()
    {
        // The type is spelled out because the ids come from different enumerations. Paste stands
        // twice to be drawn twice as often.
        const int command = AnyOf<int>({wxID_COPY, wxID_PASTE, wxID_PASTE, wxID_DELETE,
                                        MENU_SHAPES_NEW_FRAME, MENU_SHAPES_NEW_SEQUENCE,
                                        MENU_VIEW_CT_0 + Below(4), MENU_VIEW_TN_SMALL + Below(4),
                                        MENU_VIEW_TRANSPARENCY, MENU_VIEW_CENTER_ORIGIN});
        if (IsEnabled(mFrame, command))
            Menu(command);
    }

    void ImportAnyFile()
    {
        const auto [command, name] =
            AnyOf<std::pair<int, const char*>>({{MENU_SHAPES_ADD_BITMAP, "picture.png"},
                                                {MENU_SHAPES_ADD_COLOR_TABLE, "colours.gpl"},
                                                {MENU_SHAPES_IMPORT_PATCH, "whole.ShPa"},
                                                {MENU_SHAPES_IMPORT_PATCH, "cut.ShPa"}});
        if (IsEnabled(mFrame, command))
            MenuWithPath(command, mFolder.Path(name));
    }

    void UseWidget(wxWindow* widget)
    {
        const wxPoint point(7 + Below(200), 7 + Below(64));
        // The drag starts from the middle, where something is more likely to be under the mouse
        // than at a random point.
        const wxPoint middle = wxPoint(0, 0) + widget->GetClientSize() / 2;
        ClickAt(widget, point, Below(2));
        DragMouse(widget, middle, point);
        PressKey(widget, AnyOf({WXK_LEFT, WXK_RIGHT, WXK_UP, WXK_DOWN, WXK_DOWN, WXK_DELETE}),
                 AnyOf({wxMOD_NONE, wxMOD_SHIFT}));
        // Draws at once, so that trouble in the drawing code shows up in this step and not in a
        // later one.
        Repaint(widget);
    }

    // False if it is nothing that the user can work on now.
    bool Use(wxWindow* window)
    {
        // The tree is left to SelectAnyNode.
        if (!window->IsShownOnScreen() || !window->IsEnabled() || window == mTree)
            return false;
        if (dynamic_cast<wxTextCtrl*>(window))
            Type(window,
                 AnyOf({"0", "1", "3", "12", "-1", "-2", "300", "40000", "2147483647", "", "x"}));
        else if (const auto* choice = dynamic_cast<wxChoice*>(window))
            Pick(window, Below(choice->GetCount()));
        else if (dynamic_cast<wxCheckBox*>(window))
            Tick(window, Below(2));
        else if (dynamic_cast<wxButton*>(window))
            Click(window);
        else if (dynamic_cast<wxScrolledWindow*>(window) || dynamic_cast<CTView*>(window))
            UseWidget(window);
        else
            return false;
        return true;
    }

    void UseAnyControl()
    {
        const wxWindowList& controls = mTree->GetParent()->GetChildren();
        // The condition does the work. After 100 controls that cannot be used, the step passes
        // without an action.
        for (int tries = 0; tries < 100 && !Use(controls[Below(controls.size())]); ++tries) {
        }
    }

    std::mt19937 mRandom = std::mt19937(Setting("LONG_USE_SEED", 1));
};

TEST_F(LongUse, WhateverIsDoneTheFileSavesAndOpensAgain)
{
    const Bytes file = ShapesFileOf(
        {{0, SmallChunk().Build()}, {1, ChunkBytes().Build()}, {2, SmallChunk().Build()}});
    // The base has just an empty chunk in entry 0, so the patch carries all the contents of the
    // file. Half of it makes a patch that breaks off.
    const Bytes patch = Bytes::WrittenBy([&](std::ostream& stream) {
        LoadShapes(file)->SavePatch(stream, *LoadShapes(ShapesFile(ChunkBytes())));
    });
    mFolder.Write("whole.ShPa", patch);
    mFolder.Write("cut.ShPa", patch.Slice(0, patch.size() / 2));
    mFolder.Write("colours.gpl", Bytes().Text("0 0 255\n9 9 9\n1 2 3\n4 5 6\n7 8 9\n"));
    mFolder.Run("convert -size 150x90 gradient:black-blue picture.png");
    OpenShapes(file);

    for (int step = Setting("LONG_USE_STEPS", 400); step > 0; --step) {
        // Out of 100 steps about 20 select, 25 choose a command, 4 import and 51 use a control.
        const int dice = Below(100);
        if (dice < 20)
            SelectAnyNode();
        else if (dice < 45)
            ChooseAnyCommand();
        else if (dice < 49)
            ImportAnyFile();
        else
            UseAnyControl();
        const Bytes saved = Saved(*mDocument);
        // The count of remaining steps tells where in the run it failed, and the seed gives the
        // same way there.
        ASSERT_EQ(Saved(*LoadShapes(saved)), saved) << step << " steps before the end";
    }

    // Taken before the menu command, to show that the file on disk holds the same as the document
    // did.
    const Bytes saved = Saved(*mDocument);
    Menu(wxID_SAVE);
    OpenShapes(mFolder.Read("1.shpA"));
    EXPECT_EQ(Saved(*mDocument), saved);
}

} // namespace
