/*
 * Builds the form for a weapon's general settings as two columns of labelled controls, side by
 * side. Each field pairs a control identifier and a label with a pointer to a member, so it names
 * a place in a weapon and holds no weapon itself. The two helpers first describe their fields and
 * then have the shared controls object lay them out in rows and boxes. The resulting sizers go
 * into the form's sizer, which is handed over last.
 */
#include "physics/view/PhysicsView.h"

namespace {

using Weapon = WeaponDefinition;

wxSizer* CreateItemColumn(FormControls& controls)
{
    const Field itemType =
        Choice(278, _("Item Type:"), &Weapon::mItemType, ChoiceList::NoneAndNames("item"));
    // The identifiers follow no visual order: 272 stands here, while 271, the decay of the same
    // flash, is in the timing box because it counts ticks. The two columns use each number from
    // 250 to 279 once and the trigger form takes 280 to 315, so a new field needs one outside both
    // ranges.
    const Fields appearance = {
        Collection(260, _("Graphic Collection:"), &Weapon::mCollection),
        ColorTable(261, _("Color Table:"), &Weapon::mColorTable),
        Integer(262, _("Idle:"), &Weapon::mIdleShape),
        Integer(263, _("Firing:"), &Weapon::mFiringShape),
        Integer(264, _("Reloading:"), &Weapon::mReloadingShape),
        Integer(265, _("Charging:"), &Weapon::mChargingShape),
        Integer(266, _("Charged:"), &Weapon::mChargedShape),
        Gap(10),
        Real(272, _("Flash Intensity:"), &Weapon::mFiringLightIntensity),
    };
    const Fields timing = {
        Integer(267, _("Ready:"), &Weapon::mReadyTicks),
        Integer(268, _("Await Reload:"), &Weapon::mAwaitReloadTicks),
        Integer(269, _("Loading:"), &Weapon::mLoadingTicks),
        Integer(270, _("Finish Loading:"), &Weapon::mFinishLoadingTicks),
        Gap(10),
        Integer(271, _("Flash Decay:"), &Weapon::mFiringIntensityDecayTicks),
    };

    return Column({
        controls.Row(itemType),
        controls.GridBox(_("Appearance"), appearance),
        controls.GridBox(_("Timing (all in ticks)"), timing),
    });
}

wxSizer* CreateClassColumn(FormControls& controls)
{
    const ChoiceList classes({_("None"), _("Melee"), _("Single Function"), _("Dual Function"),
                              _("Two-Fisted"), _("Multipurpose")});

    const Field weaponClass = Choice(279, _("Weapon Class:"), &Weapon::mWeaponClass, classes);
    const Fields heights = {
        Real(273, _("Idle Height:"), &Weapon::mIdleHeight),
        Real(274, _("Bob Amplitude:"), &Weapon::mBobAmplitude),
        Real(275, _("Kick Height:"), &Weapon::mKickHeight),
        Real(276, _("Reload Height:"), &Weapon::mReloadHeight),
        Real(277, _("Idle Width:"), &Weapon::mIdleWidth),
    };
    // The last argument is not simply the identifier less 250: no checkbox has 5, so 254 goes with
    // 4 but 255 with 6.
    const Fields flags = {
        Flag(250, _("Automatic"), &Weapon::mFlags, 0),
        Flag(251, _("Disappears after use"), &Weapon::mFlags, 1),
        Flag(252, _("Plays instant shell casing sound"), &Weapon::mFlags, 2),
        Flag(253, _("Overloads"), &Weapon::mFlags, 3),
        Flag(254, _("Random ammo on pickup"), &Weapon::mFlags, 4),
        Flag(255, _("Reloads in one hand"), &Weapon::mFlags, 6),
        Flag(256, _("Fires out of phase"), &Weapon::mFlags, 7),
        Flag(257, _("Fires under liquids"), &Weapon::mFlags, 8),
        Flag(258, _("Triggers share ammo"), &Weapon::mFlags, 9),
        Flag(259, _("Angular flipping on 2nd trigger"), &Weapon::mFlags, 10),
    };

    return Column({
        controls.Row(weaponClass),
        controls.GridBox(_("Height and Idle"), heights),
        controls.FlagBox(_("Flags"), flags),
    });
}

} // namespace

void PhysicsView::CreateWeaponDefinition()
{
    mWeaponDefinitionSizer = new wxBoxSizer(wxHORIZONTAL);
    mWeaponDefinitionSizer->Add(CreateItemColumn(mControls));
    mWeaponDefinitionSizer->AddSpacer(10);
    mWeaponDefinitionSizer->Add(CreateClassColumn(mControls));
    AddForm(mWeaponDefinitionSizer);
}
