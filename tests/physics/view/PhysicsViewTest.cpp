/*
 * Tests the tree, the form layout and the clipboard of the physics window by acting as a user
 * would and comparing the document with the expected chunks through Holds. The clipboard carries a
 * record as its bytes in the file, under a format name for its kind. A test can therefore put a
 * record there by hand, or predict a paste by copying bytes between chunks. Browsing and copying
 * must leave the document unmodified.
 */
#include "common/BigEndianBuffer.h"
#include "common/Clipboard.h"
#include "tests/physics/view/PhysicsWindow.h"

#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using PhysicsViewTest = WindowTest;

// Takes bytes of any length, so that a test can offer a record that is too short or too long.
void PutOnClipboard(const wxString& format, Bytes bytes)
{
    CopyToClipboard(format, BigEndianBuffer(bytes.data(), bytes.size()));
}

TEST_F(PhysicsViewTest, BrowsingRandomRecordsChangesNothingAndEveryFormFitsTheWindow)
{
    const Chunks chunks = RandomChunks(6);
    const PhysicsWindow window(Open("physics", PhysicsFile(chunks)));
    const auto* forms = Find<wxScrolledWindow>(window.frame);
    wxSizer* shown = Find<wxPanel>(forms)->GetSizer();
    const wxSize size = window.frame->GetSize();

    // Five tables and their records, where a creature adds five pages and a weapon two: 5 + 36 + 6
    // + 6 + 2 + 18 = 73 items.
    EXPECT_EQ(window.Items().size(), 5 + 6 * 6 + 6 + 6 + 2 + 6 * 3);
    for (const wxTreeItemId& item : window.Items()) {
        window.tree->SelectItem(item);
        Settle();
        // Worked out again for each item, since it depends on the form being shown.
        const wxSize needed = shown->CalcMin();
        const wxSize room = forms->GetClientSize();
        EXPECT_TRUE(needed.x <= room.x && needed.y <= room.y) << window.tree->GetItemText(item);
        EXPECT_EQ(window.frame->GetSize(), size) << window.tree->GetItemText(item);
    }
    // On this screen, a form never needs to scroll.
    EXPECT_EQ(forms->GetVirtualSize(), forms->GetClientSize());
    EXPECT_FALSE(window.document->IsModified());
    EXPECT_TRUE(window.Holds(chunks));
}

TEST_F(PhysicsViewTest, OnlyAWholeRecordCanBeCopiedOrPasted)
{
    const PhysicsWindow window(Open("physics", PhysicsFile(RandomChunks(1))));
    // With nothing selected yet, there is no record to act on.
    EXPECT_FALSE(IsEnabled(window.frame, wxID_COPY) || IsEnabled(window.frame, wxID_PASTE));

    std::vector<wxString> enabled;
    for (const wxTreeItemId& item : window.Items()) {
        window.tree->SelectItem(item);
        EXPECT_EQ(IsEnabled(window.frame, wxID_PASTE), IsEnabled(window.frame, wxID_COPY));
        if (IsEnabled(window.frame, wxID_COPY))
            enabled.push_back(window.tree->GetItemText(item));
    }
    // Tables are absent, and so are pages such as Combat Settings, though a page belongs to a
    // record.
    EXPECT_THAT(enabled,
                ElementsAre("Creature 0", "Effect 0", "Shot 0", "Walking", "Running", "Weapon 0"));
}

TEST_F(PhysicsViewTest, EachKindOfRecordTravelsBetweenTwoDocuments)
{
    const struct {
        Table table;
        const char* format;
        const char* from;
        const char* to;
    } cases[] = {
        {kMonsters, "application/vnd.vantorel.monster", "Creature 1", "Creature 0"},
        {kEffects, "application/vnd.vantorel.effect", "Effect 1", "Effect 0"},
        {kShots, "application/vnd.vantorel.projectile", "Shot 1", "Shot 0"},
        {kConstants, "application/vnd.vantorel.physics", "Running", "Walking"},
        {kWeapons, "application/vnd.vantorel.weapon", "Weapon 1", "Weapon 0"},
    };
    // The seeds differ, so a paste that does nothing can't pass.
    const Chunks sourceChunks = RandomChunks(2, 1);
    Chunks targetChunks = RandomChunks(2, 2);
    const PhysicsWindow source(Open("source", PhysicsFile(sourceChunks)));
    const PhysicsWindow target(Open("target", PhysicsFile(targetChunks)));

    for (const auto& [table, format, from, to] : cases) {
        // Record 1 of the source goes over record 0 of the target, so a mix-up of the two
        // positions shows.
        const Bytes record =
            sourceChunks[table].data.Slice(kRecordSizes[table], kRecordSizes[table]);
        source.Select({from});
        ChooseMenu(source.frame, wxID_COPY);
        EXPECT_EQ(PasteFromClipboard(format), record) << format;

        target.Select({to});
        ChooseMenu(target.frame, wxID_PASTE);
        std::ranges::copy(record, targetChunks[table].data.begin());
        EXPECT_TRUE(target.Holds(targetChunks)) << format;
    }
    // These controls are on the effect, shot and constants forms, which were on screen during
    // their paste and had to take up the new values.
    for (const int id : {174, 206, 224})
        EXPECT_EQ(target.Text(id), source.Text(id)) << "the form was not filled again";
    EXPECT_FALSE(source.document->IsModified());

    ChooseMenu(target.frame, wxID_SAVE);
    EXPECT_EQ(mFolder.Read("target"), PhysicsFile(targetChunks));
}

TEST_F(PhysicsViewTest, PasteNeedsAWholeRecordOfTheSelectedKind)
{
    Chunks chunks = RandomChunks(1);
    const PhysicsWindow window(Open("physics", PhysicsFile(chunks)));
    window.Select({"Effect 0"});

    // First a whole record of the wrong kind, then an effect one byte short of its 14; neither may
    // change the document.
    PutOnClipboard("application/vnd.vantorel.projectile", Bytes(48, 0));
    ChooseMenu(window.frame, wxID_PASTE);
    PutOnClipboard("application/vnd.vantorel.effect", Bytes(13, 0));
    ChooseMenu(window.frame, wxID_PASTE);
    EXPECT_TRUE(window.Holds(chunks));
    EXPECT_FALSE(window.document->IsModified());

    // One byte too many is tolerated: the record is replaced and the table keeps its 14 bytes.
    PutOnClipboard("application/vnd.vantorel.effect", Bytes(15, 0));
    ChooseMenu(window.frame, wxID_PASTE);
    chunks[kEffects].data = Bytes(14, 0);
    EXPECT_TRUE(window.Holds(chunks));
}

TEST_F(PhysicsViewTest, AFileWithoutWeaponsFailsToOpenWithTheReason)
{
    Chunks chunks = RandomChunks(1);
    // Weapons are the last chunk.
    chunks.pop_back();
    EXPECT_EQ(Open("physics", PhysicsFile(chunks)), nullptr);
    // The loader gives its reason first, and the general message follows.
    EXPECT_THAT(mLog.Take(),
                ElementsAre(HasSubstr("\"WPpx\" is missing"),
                            "[PhysicsDocument] There was an error while opening, see log"));
    // A document that failed to load must not stay with the manager.
    EXPECT_TRUE(Manager().GetDocumentsVector().empty());
}

} // namespace
