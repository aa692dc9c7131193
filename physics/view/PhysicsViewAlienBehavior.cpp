/*
 * Builds the alien form for class, friends, enemies and flags. Names from DefaultNames label the
 * class choice; NamedFlags turns one start identifier into a run of 16 checkboxes, once for
 * mFriends and once for mEnemies; a table written out by hand covers mFlags. Column joins the
 * class row and the three boxes, and AddForm takes the result.
 */
#include "common/DefaultNames.h"
#include "physics/view/PhysicsView.h"

void PhysicsView::CreateAlienBehavior()
{
    using Alien = MonsterDefinition;
    constexpr int kClassCount = 16;
    const ChoiceList classes(DefaultNames::Instance()->GetArray("class"));

    const Field ownClass = BitChoice(64, _("Class:"), &Alien::mClass, classes);
    // Sixteen checkboxes from 65 take the identifiers up to 80, so the enemies start at 81 and end
    // at 96, just below the first flag at 97. A larger kClassCount would make these ranges
    // overlap.
    const Fields friends = NamedFlags(65, "class", &Alien::mFriends, kClassCount);
    const Fields enemies = NamedFlags(81, "class", &Alien::mEnemies, kClassCount);
    // One group for each column.
    const Fields flags = {
        Flag(97, _("Flies"), &Alien::mFlags, 1),
        Flag(98, _("Is Alien"), &Alien::mFlags, 2),
        Flag(99, _("Major"), &Alien::mFlags, 3),
        Flag(100, _("Minor"), &Alien::mFlags, 4),
        Flag(101, _("Cannot Skip"), &Alien::mFlags, 5),
        Flag(102, _("Floats"), &Alien::mFlags, 6),
        Flag(103, _("Cannot Attack"), &Alien::mFlags, 7),
        Flag(104, _("Uses Sniper Ledges"), &Alien::mFlags, 8),
        Flag(123, _("Chooses Weapon Randomly"), &Alien::mFlags, 27),

        Flag(105, _("Invisible"), &Alien::mFlags, 9),
        Flag(106, _("Subtly Invisible"), &Alien::mFlags, 10),
        Flag(107, _("Kamikaze"), &Alien::mFlags, 11),
        Flag(108, _("Berserker"), &Alien::mFlags, 12),
        Flag(109, _("Enlarged"), &Alien::mFlags, 13),
        Flag(110, _("Delayed Hard Death"), &Alien::mFlags, 14),
        Flag(111, _("Fires Symmetrically"), &Alien::mFlags, 15),
        Flag(112, _("Nuclear Hard Death"), &Alien::mFlags, 16),
        Flag(113, _("Can't Fire Backwards"), &Alien::mFlags, 17),

        Flag(114, _("Die in Flames"), &Alien::mFlags, 18),
        Flag(115, _("Stay with Clear Shot"), &Alien::mFlags, 19),
        Flag(116, _("Tiny"), &Alien::mFlags, 20),
        Flag(117, _("Attacks Immediately"), &Alien::mFlags, 21),
        Flag(118, _("Not Afraid of Water"), &Alien::mFlags, 22),
        Flag(119, _("Not Afraid of Sewage"), &Alien::mFlags, 23),
        Flag(120, _("Not Afraid of Lava"), &Alien::mFlags, 24),
        Flag(121, _("Not Afraid of Goo"), &Alien::mFlags, 25),
        Flag(122, _("Can Teleport Under Liquid"), &Alien::mFlags, 26),
    };

    // The 27 flags fill 3 columns of nine, so the order of the table decides the column: 123 ends
    // the first one although its number is the highest. The last argument of each flag is its
    // identifier less 96, as with 123 and 27.
    mAlienBehaviorSizer = Column({
        mControls.Row(ownClass),
        mControls.FlagBox(_("Friends"), friends, 4),
        mControls.FlagBox(_("Enemies"), enemies, 4),
        mControls.FlagBox(_("Flags"), flags, 3),
    });
    AddForm(mAlienBehaviorSizer);
}
