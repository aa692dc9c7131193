/*
 * Builds the form for a weapon's two triggers as two titled boxes with the same layout. One helper
 * makes both: it is told which trigger of the weapon to bind to and how far to move the control
 * identifiers. Each field then reaches its value in two steps, from the weapon to the trigger and
 * from the trigger to the member. The boxes are joined in one column, which is handed over as a
 * form.
 */
#include "physics/view/PhysicsView.h"

namespace {

using Weapon = WeaponDefinition;
using Trigger = TriggerDefinition;

// The identifiers are those of the main trigger, plus `shift`.
wxSizer* CreateTriggerBox(FormControls& controls, const wxString& title, Trigger Weapon::*trigger,
                          int shift)
{
    // Being static, the list is made on the first call, for the main trigger, and used again for
    // the secondary one; its names keep the translation in force at that moment.
    static const ChoiceList shell_casing_type_strings({_("None"), _("Assault Rifle"),
                                                       _("Pistol Center"), _("Pistol Left"),
                                                       _("Pistol Right"), _("SMG")});
    const ChoiceList shots = ChoiceList::NoneAndNames("shot");
    const ChoiceList sounds = ChoiceList::NoneAndNames("sound");
    const ChoiceList items = ChoiceList::NoneAndNames("item");

    const Fields magazine = {
        Choice(289 + shift, _("Projectile:"), {trigger, &Trigger::mProjectileType}, shots),
        Gap(5),
        Integer(280 + shift, _("Rounds/magazine:"), {trigger, &Trigger::mRoundsPerMagazine}),
    };
    const Fields sound = {
        Choice(291 + shift, _("Firing:"), {trigger, &Trigger::mFiringSound}, sounds),
        Choice(292 + shift, _("Click:"), {trigger, &Trigger::mClickSound}, sounds),
        Choice(293 + shift, _("Charging:"), {trigger, &Trigger::mChargingSound}, sounds),
        Choice(294 + shift, _("Shell Casing:"), {trigger, &Trigger::mShellCasingSound}, sounds),
        Choice(295 + shift, _("Reloading:"), {trigger, &Trigger::mReloadingSound}, sounds),
        Choice(296 + shift, _("Charged:"), {trigger, &Trigger::mChargedSound}, sounds),
    };
    const Fields firing = {
        Choice(290 + shift, _("Ammo Type:"), {trigger, &Trigger::mAmmunitionType}, items),
        Gap(5),
        Integer(281 + shift, _("Ticks/round:"), {trigger, &Trigger::mTicksPerRound}),
        Integer(282 + shift, _("Recovery Ticks:"), {trigger, &Trigger::mRecoveryTicks}),
        Integer(283 + shift, _("Charging Ticks:"), {trigger, &Trigger::mChargingTicks}),
        Integer(284 + shift, _("Recoil Magnitude:"), {trigger, &Trigger::mRecoilMagnitude}),
        Integer(285 + shift, _("Theta Error:"), {trigger, &Trigger::mThetaError}),
        Integer(286 + shift, _("dx:"), {trigger, &Trigger::mDx}),
        Integer(287 + shift, _("dz:"), {trigger, &Trigger::mDz}),
        Integer(288 + shift, _("Burst Count:"), {trigger, &Trigger::mBurstCount}),
        Gap(10),
        Choice(297 + shift, _("Shell casing type:"), {trigger, &Trigger::mShellCasingType},
               shell_casing_type_strings),
    };

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(controls.Grid(magazine), 0, wxEXPAND);
    column->Add(controls.GridBox(_("Sounds"), sound), 0, wxEXPAND | wxALL, 10);

    // wxEXPAND works across a sizer's direction: here it makes both halves as tall as the taller
    // one, while in the column above it stretches the parts to the column's width.
    auto* content = new wxBoxSizer(wxHORIZONTAL);
    content->Add(column, 0, wxEXPAND);
    content->AddSpacer(20);
    content->Add(controls.Grid(firing), 0, wxEXPAND);
    return controls.Box(title, content);
}

} // namespace

void PhysicsView::CreateWeaponTriggers()
{
    static const wxString trigger_names[] = {_("Main Trigger"), _("Secondary Trigger")};

    // The main trigger uses the eighteen identifiers from 280 to 297, so a shift of 18 gives the
    // secondary one 298 to 315. A field numbered 298 in the helper would need a larger shift, or
    // both boxes would use that number.
    mWeaponTriggersSizer = Column(
        {
            CreateTriggerBox(mControls, trigger_names[0], &Weapon::mPrimaryTrigger, 0),
            CreateTriggerBox(mControls, trigger_names[1], &Weapon::mSecondaryTrigger, 18),
        },
        0);
    AddForm(mWeaponTriggersSizer);
}
