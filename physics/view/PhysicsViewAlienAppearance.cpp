/*
 * Builds the alien form for graphics and sounds. Two tables pair a control identifier and a label
 * with a member of MonsterDefinition; mControls turns each table into a titled grid, and the two
 * boxes stand side by side in one sizer that goes to AddForm once it is complete. The identifiers,
 * here 0 to 22, must not be used twice, even on different forms, because the forms share mControls
 * and an edit reaches StoreEdit as a bare command event.
 */
#include "physics/view/PhysicsView.h"

void PhysicsView::CreateAlienAppearance()
{
    using Alien = MonsterDefinition;
    const ChoiceList sounds = ChoiceList::Names("sound");

    // Fields 11 and 12 step through a nested AttackDefinition to its mAttackShape. The combat form
    // edits the same two members with controls 28 and 36, so two controls write to one value.
    const Fields appearance = {
        Collection(0, _("Graphic Collection:"), &Alien::mCollection),
        ColorTable(1, _("Color Table:"), &Alien::mColorTable),
        Heading(_("Sequence IDs:")),
        Integer(2, _("Hit:"), &Alien::mHitShapes),
        Integer(3, _("Hard Dying:"), &Alien::mHardDyingShape),
        Integer(4, _("Soft Dying:"), &Alien::mSoftDyingShape),
        Integer(5, _("Hard Dead:"), &Alien::mHardDeadShapes),
        Integer(6, _("Soft Dead:"), &Alien::mSoftDeadShapes),
        Integer(7, _("Stationary:"), &Alien::mStationaryShape),
        Integer(8, _("Moving:"), &Alien::mMovingShape),
        Integer(9, _("Teleport In:"), &Alien::mTeleportInShape),
        Integer(10, _("Teleport Out:"), &Alien::mTeleportOutShape),
        Integer(11, _("Melee Attack:"), {&Alien::mMeleeAttack, &AttackDefinition::mAttackShape}),
        Integer(12, _("Ranged Attack:"), {&Alien::mRangedAttack, &AttackDefinition::mAttackShape}),
    };
    // A Gap takes no identifier, so the numbers go on from 20 to 21 across it.
    const Fields sound = {
        Choice(13, _("Activation:"), &Alien::mActivationSound, sounds),
        Choice(14, _("Friendly Activation:"), &Alien::mFriendlyActivationSound, sounds),
        Choice(15, _("Clear:"), &Alien::mClearSound, sounds),
        Choice(16, _("Kill:"), &Alien::mKillSound, sounds),
        Choice(17, _("Apology:"), &Alien::mApologySound, sounds),
        Choice(18, _("Friendly Fire:"), &Alien::mFriendlyFireSound, sounds),
        Choice(19, _("Flaming:"), &Alien::mFlamingSound, sounds),
        Choice(20, _("Random:"), &Alien::mRandomSound, sounds),
        Gap(10),
        Integer(21, _("Random Sound Mask:"), &Alien::mRandomSoundMask),
        Real(22, _("Sound Pitch:"), &Alien::mSoundPitch),
    };

    mAlienAppearanceSizer = new wxBoxSizer(wxHORIZONTAL);
    mAlienAppearanceSizer->Add(mControls.GridBox(_("Appearance"), appearance));
    mAlienAppearanceSizer->AddSpacer(10);
    mAlienAppearanceSizer->Add(mControls.GridBox(_("Sounds"), sound));
    AddForm(mAlienAppearanceSizer);
}
