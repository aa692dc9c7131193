/*
 * Opens sounds files in the application's window, works its controls, lists and menus, and checks
 * what they show and what the document saves. Show sets mDocument and mFrame, which the other
 * helpers need, so it comes before them. MouseClick moves the real pointer, for tests where focus
 * or a double click matters. Dialogs block, so a test prepares its answer before the command that
 * opens one. TearDown fails a test that has not taken its messages and log entries.
 */
#include "sounds/view/SoundsView.h"

#include "app/Menus.h"
#include "sounds/model/SoundsDocument.h"
#include "tests/sounds/RecordingSpeaker.h"
#include "tests/sounds/SoundsBytes.h"
#include "tests/support/StoredFields.h"
#include "tests/support/WindowTest.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum SoundsView::ControlId;

// A permutation that the lists show as `size`.
Bytes Sound(int size)
{
    // The header takes 22 bytes, so size must be at least that.
    return StandardSound(Samples(size - 22));
}

class SoundsWindow : public WindowTest {
protected:
    void TearDown() override
    {
        EXPECT_THAT(mDialogs.TakeMessages(), IsEmpty());
        EXPECT_THAT(mLog.Take(), IsEmpty());
        WindowTest::TearDown();
    }

    void Show(const Bytes& file)
    {
        mDocument = dynamic_cast<SoundsDocument*>(Open("Test.sndA", file));
        // An ASSERT would leave just this helper, and the test would go on with a null mFrame; an
        // exception ends the test.
        if (!mDocument)
            throw std::runtime_error("the file did not open");
        mFrame = FrameOf(mDocument);
    }

    template <typename Window = wxWindow>
    Window* Control(int id) const
    {
        return Find<Window>(mFrame, id);
    }

    // The entries, with the selected one in brackets.
    wxString Listed(int id) const
    {
        const auto* list = Control<wxListBox>(id);
        wxArrayString entries = list->GetStrings();
        if (const int selected = list->GetSelection(); selected != wxNOT_FOUND)
            entries[selected] = "[" + entries[selected] + "]";
        // There is no escape character because the names contain the separator: by default wxJoin
        // would put a backslash into "Sound 0".
        return wxJoin(entries, ' ', '\0');
    }

    wxString Permutations() const
    {
        return Listed(EIGHT_BIT_LIST) + "|" + Listed(SIXTEEN_BIT_LIST);
    }

    // Clicks on the list's first row with the real mouse.
    void MouseClick(int id, int clicks = 1) const
    {
        // The pointer hits whatever window is on top, so the frame has to come to the front first.
        // An empty list has no row there but still takes the focus. The click arrives through the
        // event loop, hence the wait at the end.
        BringToFront(mFrame);
        const wxPoint point = Control(id)->ClientToScreen(wxPoint(30, 12));
        mFolder.Run(wxString::Format("xdotool mousemove %d %d click --repeat %d 1", point.x,
                                     point.y, clicks)
                        .ToStdString());
        WaitUntil([&] { return Control(id)->HasFocus(); });
    }

    SoundsDocument* mDocument = nullptr;
    wxFrame* mFrame = nullptr;
};

TEST_F(SoundsWindow, ShowsEachClassWithoutModifyingIt)
{
    Bytes file = SoundsFile(2, 2, {{Sound(30), Sound(31)}, {}, {Sound(40)}, {Sound(41)}});
    // Class 0 is in records 0 and 2, one for each source. Both get the same settings, since
    // differing sources bring up a warning.
    for (const std::size_t source : {0, 2}) {
        const std::size_t first = RecordAt(source);
        file.Put16(first, -5).Put16(first + 2, 2).Put16(first + 4, 0x41).Put16(first + 6, 16384);
        file.Put32(first + 8, 0x8000).Put32(first + 12, 0x20000);
        file.Put16(RecordAt(source + 1) + 2, 3).Put16(RecordAt(source + 1) + 6, 100);
    }
    Show(file);
    EXPECT_EQ(Listed(CLASS_LIST), "[Sound 0] Sound 1");
    EXPECT_EQ(Permutations(), "[30] 31|40");
    EXPECT_EQ(Control<wxTextCtrl>(CLASS_ID_FIELD)->GetValue(), "-5");
    EXPECT_EQ(Control<wxRadioBox>(VOLUME_RADIO_BOX)->GetStringSelection(), "Loud");
    EXPECT_EQ(Control<wxChoice>(CHANCE_CHOICE)->GetStringSelection(), "50%");
    EXPECT_EQ(Control<wxTextCtrl>(LOW_PITCH_FIELD)->GetValue(), "0.5");
    EXPECT_EQ(Control<wxTextCtrl>(HIGH_PITCH_FIELD)->GetValue(), "2");
    // 0x41 has bits 0 and 6 set.
    for (int bit = 0; bit < 7; ++bit)
        EXPECT_EQ(Control<wxCheckBox>(FIRST_FLAG_CHECKBOX + bit)->GetValue(), bit % 6 == 0) << bit;

    // Its volume and its chance are none of those on offer.
    Pick(Control(CLASS_LIST), 1);
    EXPECT_EQ(Control(CLASS_NUMBER_TEXT)->GetLabel(), "1");
    EXPECT_EQ(Permutations(), "|[41]");
    EXPECT_EQ(Control<wxChoice>(CHANCE_CHOICE)->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(mDocument->IsModified());
    EXPECT_EQ(Saved(*mDocument), file);
}

TEST_F(SoundsWindow, SettingsGoIntoBothSourcesAndAreSaved)
{
    Bytes file = SoundsFile(2, 2, {{}, {}, {}, {}});
    // Bit 15 has no checkbox and must survive: 0x8040 with bit 1 set and bit 6 cleared is 0x8002.
    Show(file.Put16(RecordAt(1) + 4, 0x8040).Put16(RecordAt(3) + 4, 0x8040));
    Pick(Control(CLASS_LIST), 1);
    Type(Control(CLASS_ID_FIELD), "70000");
    Pick(Control(CHANCE_CHOICE), 5);
    Tick(Control(FIRST_FLAG_CHECKBOX + 1), true);
    Tick(Control(LAST_FLAG_CHECKBOX), false);
    Type(Control(LOW_PITCH_FIELD), "0.1");
    Type(Control(HIGH_PITCH_FIELD), "65535.99999");
    // SetSelection would send no event, so the radio box is given the command that a click would
    // send.
    wxCommandEvent loud(wxEVT_RADIOBOX, VOLUME_RADIO_BOX);
    loud.SetInt(2);
    Control<wxRadioBox>(VOLUME_RADIO_BOX)->Command(loud);
    ChooseMenu(mFrame, wxID_SAVE);

    for (const std::size_t record : {RecordAt(1), RecordAt(3)}) {
        // 70000 - 65536 = 4464, 0.1 * 65536 rounds to 6554, and 65535.99999 becomes the largest
        // value that 32 bits hold.
        file.Put16(record, 4464).Put16(record + 2, 2).Put16(record + 4, 0x8002);
        file.Put16(record + 6, 16384).Put32(record + 8, 6554).Put32(record + 12, 0xFFFFFFFF);
    }
    EXPECT_EQ(mFolder.Read("Test.sndA"), file);

    Type(Control(CLASS_ID_FIELD), "12x");
    // 65536 is the first whole number too large for the 16 bits before the point. Refused texts
    // leave the stored values as they are.
    for (const char* text : {"", "1,5", "-1", "65536", "1e300", "nan"})
        Type(Control(LOW_PITCH_FIELD), text);
    EXPECT_TRUE(mDocument->IsModified());
    EXPECT_EQ(Saved(*mDocument), file);
}

TEST_F(SoundsWindow, AFieldIsMarkedWhileItsNumberIsNotStoredAndShowsTheStoredOneOnceLeft)
{
    Bytes file = SoundsFile(2, 1, {{}, {}});
    Show(file);
    const wxString lowPitch = Control<wxTextCtrl>(LOW_PITCH_FIELD)->GetValue();
    // Each edit gives the texts to type in turn, whether the field ends up marked, and what it
    // shows once left. 12x keeps the 12 stored on the way, 70000 is marked because 4464 is stored,
    // and 2.50 is not marked, as it differs from 2.5 just in spelling.
    const struct {
        int id;
        FieldEdit edit;
    } cases[] = {
        {CLASS_ID_FIELD, {{"1", "12", "12x"}, true, "12"}},
        {CLASS_ID_FIELD, {{"70000"}, true, "4464"}},
        {CLASS_ID_FIELD, {{"-7"}, false, "-7"}},
        {LOW_PITCH_FIELD, {{"-1"}, true, lowPitch}},
        {HIGH_PITCH_FIELD, {{"2.50"}, false, "2.5"}},
    };
    for (const auto& [id, edit] : cases)
        ExpectMarkedUntilLeft(Control(id), edit, Control(CLASS_LIST));
    // What was stored last is -7, and 2.5 as 0x28000. With one class, record 1 belongs to the
    // second source.
    for (const std::size_t record : {RecordAt(0), RecordAt(1)})
        file.Put16(record, -7).Put32(record + 12, 0x28000);
    EXPECT_EQ(Saved(*mDocument), file);
}

TEST_F(SoundsWindow, WarnsOnceOfDifferingOrSingleSources)
{
    // Record 3 is class 1 of the second source, so its high pitch now differs from that in record
    // 1.
    Show(SoundsFile(2, 2, {{}, {}, {}, {}}).Put32(RecordAt(3) + 12, 1));
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(StartsWith("Warning !: It seems")));
    Manager().CloseDocuments();

    Show(SoundsFile(2, 0, {{Sound(30)}, {}}));
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(StartsWith("Warning !: It seems")));
    // There is no second source to import into, so this must add nothing.
    MoveFocus(Control(SIXTEEN_BIT_LIST));
    ChooseMenu(mFrame, MENU_SOUNDS_IMPORT_SOUND);
    Type(Control(CLASS_ID_FIELD), "9");
    EXPECT_EQ(Saved(*mDocument), SoundsFile(2, 0, {{Sound(30)}, {}}).Put16(RecordAt(0), 9));
}

TEST_F(SoundsWindow, AFileWithoutClassesOffersOnlyToAddOne)
{
    Show(SoundsFile(0, 1, {}));
    // The plus turns enumerators of different types into int, so that the list has one element
    // type.
    for (const int command : {+MENU_SOUNDS_IMPORT_SOUND, +MENU_SOUNDS_EXPORT_SOUND, +wxID_DELETE})
        EXPECT_FALSE(IsEnabled(mFrame, command)) << command;
    Type(Control(CLASS_ID_FIELD), "3");
    EXPECT_FALSE(mDocument->IsModified());

    ChooseMenu(mFrame, MENU_SOUNDS_ADD_CLASS);
    ChooseMenu(mFrame, MENU_SOUNDS_ADD_CLASS);
    EXPECT_EQ(Listed(CLASS_LIST), "[Sound 0] Sound 1");
    EXPECT_TRUE(mDocument->IsModified());
    // The new class has no permutation to export.
    ChooseMenu(mFrame, MENU_SOUNDS_EXPORT_SOUND);
    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(StartsWith("Error : No selection")));
}

TEST_F(SoundsWindow, ABadFileLeavesNoDocument)
{
    // The header promises 10 records, but the file ends before the first.
    EXPECT_EQ(Open("Bad.sndA", SoundsFile(2, 5, {})), nullptr);
    EXPECT_THAT(mLog.Take(),
                testing::Contains("[SoundsDocument] There was an error while loading, see log"));
    EXPECT_THAT(Manager().GetDocumentsVector(), IsEmpty());
}

TEST_F(SoundsWindow, DeleteRemovesTheSelectedPermutationOnlyFromAFocusedList)
{
    Show(SoundsFile(2, 1, {{Sound(30)}, {Sound(40), Sound(41), Sound(42)}}));
    MoveFocus(Control(CLASS_LIST));
    // The focus decides what the command acts on: from the class list it removes nothing.
    ChooseMenu(mFrame, wxID_DELETE);
    EXPECT_FALSE(mDocument->IsModified());

    MoveFocus(Control(SIXTEEN_BIT_LIST));
    Pick(Control(SIXTEEN_BIT_LIST), 1);
    EXPECT_EQ(Permutations(), "30|40 [41] 42");
    ChooseMenu(mFrame, wxID_DELETE);
    // Afterwards the first permutation of the class is selected, not a neighbour of the deleted
    // one.
    EXPECT_EQ(Permutations(), "[30]|40 42");
    EXPECT_TRUE(mDocument->IsModified());
    EXPECT_EQ(Saved(*mDocument), SoundsFile(2, 1, {{Sound(30)}, {Sound(40), Sound(42)}}));
}

TEST_F(SoundsWindow, ASecondDeleteInTheEmptiedListTakesNothingFromTheOther)
{
    Show(SoundsFile(2, 1, {{Sound(30)}, {Sound(40), Sound(41)}}));
    MouseClick(EIGHT_BIT_LIST);
    ChooseMenu(mFrame, wxID_DELETE);
    EXPECT_EQ(Permutations(), "|[40] 41");
    // 40 is now selected, but the focus is still in the empty list, so nothing may go.
    ChooseMenu(mFrame, wxID_DELETE);
    EXPECT_EQ(Permutations(), "|[40] 41");
    EXPECT_EQ(Saved(*mDocument), SoundsFile(2, 1, {{}, {Sound(40), Sound(41)}}));
}

TEST_F(SoundsWindow, AfterAClickOnAnEmptyListTheCommandsActOnThatList)
{
    Show(SoundsFile(2, 1, {{Sound(30)}, {}}));
    mDialogs.Answer([](wxDialog* dialog) {
        // The suggested name consists of the class and the index of the permutation.
        EXPECT_EQ(dynamic_cast<wxFileDialog&>(*dialog).GetFilename(), "Sound 0-0.wav");
        return wxID_CANCEL;
    });
    ChooseMenu(mFrame, MENU_SOUNDS_EXPORT_SOUND);
    mDialogs.ChoosePath(mFolder.Path("out.wav"));
    ChooseMenu(mFrame, MENU_SOUNDS_EXPORT_SOUND);
    EXPECT_THAT(mFolder.Read("out.wav").String(), StartsWith("RIFF"));

    // 30 stays selected in the other list, but the commands now belong to this one: delete finds
    // nothing, and import adds the sound here.
    MouseClick(SIXTEEN_BIT_LIST);
    ChooseMenu(mFrame, wxID_DELETE);
    EXPECT_FALSE(mDocument->IsModified());

    mDialogs.ChoosePath(mFolder.Path("out.wav"));
    ChooseMenu(mFrame, MENU_SOUNDS_IMPORT_SOUND);
    EXPECT_EQ(Permutations(), "[30]|30");
    EXPECT_TRUE(mDocument->IsModified());
    EXPECT_EQ(Saved(*mDocument), SoundsFile(2, 1, {{Sound(30)}, {Sound(30)}}));
}

TEST_F(SoundsWindow, ARefusedImportChangesNothing)
{
    // Five permutations are the limit, so the 8-bit list is full.
    Show(SoundsFile(2, 1, {std::vector(5, Sound(30)), {}}));
    for (const int list : {CLASS_LIST, EIGHT_BIT_LIST}) {
        MoveFocus(Control(list));
        ChooseMenu(mFrame, MENU_SOUNDS_IMPORT_SOUND);
    }
    MoveFocus(Control(SIXTEEN_BIT_LIST));
    // A cancelled dialog brings no message, so four attempts give three messages.
    mDialogs.Press(wxID_CANCEL);
    ChooseMenu(mFrame, MENU_SOUNDS_IMPORT_SOUND);
    mDialogs.ChoosePath(mFolder.Write("bad.wav", Samples(50)));
    ChooseMenu(mFrame, MENU_SOUNDS_IMPORT_SOUND);

    EXPECT_THAT(mDialogs.TakeMessages(), ElementsAre(StartsWith("Error: No selection"),
                                                     StartsWith("Error: permutation limit reached"),
                                                     "Error: Error importing sound"));
    // Of these attempts, just the unreadable file leaves a log entry.
    EXPECT_EQ(mLog.Take().size(), 1u);
    EXPECT_FALSE(mDocument->IsModified());
}

TEST_F(SoundsWindow, TheReasonForARefusalAndItsBoxLieInFrontOfTheWindow)
{
    Show(SoundsFile(2, 1, {{Sound(30)}, {}}));
    MoveFocus(Control(EIGHT_BIT_LIST));
    mFolder.Run("sox -n -r 22050 -c 3 -b 16 three.wav synth 0.1 sine 440");
    mDialogs.ChoosePath(mFolder.Path("three.wav"));
    mDialogs.ShowBoxes();
    // While the capture stands aside, the log entry comes up in a box of its own.
    mLog.StepAside(true);
    ChooseMenu(mFrame, MENU_SOUNDS_IMPORT_SOUND);
    mLog.StepAside(false);

    EXPECT_THAT(mDialogs.TakeMessages(),
                ElementsAre("Vantorel Error: [AppleSoundHeader] The file has 3 channels; a sound "
                            "is mono or stereo.",
                            "Error: Error importing sound"));
    const std::string title = mFrame->GetTitle().utf8_string();
    // Each inner list names the windows from back to front while a box was open, so the box has to
    // come last.
    EXPECT_THAT(mDialogs.TakeScreens(),
                ElementsAre(ElementsAre("Vantorel Workspace", title, "Vantorel Error"),
                            ElementsAre("Vantorel Workspace", title, "Error")));
    EXPECT_FALSE(mDocument->IsModified());
}

TEST_F(SoundsWindow, ADoubleClickPlaysThatSound)
{
    // Made before anything is played, as its constructor sets the environment that playing uses.
    const RecordingSpeaker speaker;
    Show(SoundsFile(2, 1, {{Sound(30)}, {StandardSound(Samples(3000))}}));
    MouseClick(SIXTEEN_BIT_LIST, 2);
    // The double click is handled in the event loop, so wait until there is a recording.
    WaitUntil([&] { return speaker.WasUsed(); });
    EXPECT_TRUE(speaker.Heard(Samples(3000)));
    EXPECT_TRUE(speaker.HeldATemporaryFile());
    EXPECT_THAT(speaker.Litter(), IsEmpty());
    EXPECT_FALSE(mDocument->IsModified());
}

} // namespace
