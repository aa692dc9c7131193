/*
 * Builds the shot form as two columns inside one box. CreateValuesColumn stacks the graphics, the
 * damage box from CreateDamageBox and the flight values; CreateFlagsColumn puts the flags above
 * the media impact. These helpers are free functions, so CreateShots passes them its private
 * mControls and joins the sizers they return, each of which then belongs to the sizer it was added
 * to. The identifiers 181 to 223 are grouped by kind of control, not by place on the form: flags
 * come first, then graphics, integers, reals and choices.
 */
#include "physics/view/PhysicsView.h"

namespace {

using Shot = ProjectileDefinition;
using Damage = DamageDefinition;

wxSizer* CreateDamageBox(FormControls& controls)
{
    const ChoiceList damageTypes = ChoiceList::NoneAndNames("damage");

    // The fields appear in the order of the table, not of their identifiers, which run 217, 207,
    // 208, 215. Each path goes through mDamage to a member of the nested DamageDefinition.
    const Fields values = {
        Choice(217, _("Damage Type:"), {&Shot::mDamage, &Damage::mType}, damageTypes),
        Integer(207, _("Damage Base:"), {&Shot::mDamage, &Damage::mBase}),
        Integer(208, _("Damage Random:"), {&Shot::mDamage, &Damage::mRandom}),
        Real(215, _("Damage Scale:"), {&Shot::mDamage, &Damage::mScale}),
    };
    // This is flag 0 of the nested DamageDefinition, not of Shot::mFlags, where 0 is Guided.
    const Field alienDamage =
        Flag(203, _("Alien Damage (varies with level)"), {&Shot::mDamage, &Damage::mFlags}, 0);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(controls.Grid(values, 5), 0, wxEXPAND);
    content->Add(controls.Control(alienDamage), 0, wxTOP, 5);
    return controls.Box(_("Damage"), content);
}

wxSizer* CreateValuesColumn(FormControls& controls)
{
    // Static, so the three labels are translated once, when a shot form is first built, and reused
    // after that. The two lists below are made anew on each call.
    static const ChoiceList media_effect_strings(
        {_("None"), _("Small Splash"), _("Medium Splash")});
    const ChoiceList sounds = ChoiceList::Names("sound");
    const ChoiceList effects = ChoiceList::Names("effect");

    const Fields graphics = {
        Collection(204, _("Graphic Collection:"), &Shot::mCollection),
        ColorTable(205, _("Color Table:"), &Shot::mColorTable),
        Integer(206, _("Sequence:"), &Shot::mShape),
    };
    const Fields flight = {
        Choice(218, _("Flyby Sound:"), &Shot::mFlybySound, sounds),
        Choice(219, _("Rebound Sound:"), &Shot::mReboundSound, sounds),
        Real(216, _("Sound Pitch:"), &Shot::mSoundPitch),
        Gap(5),
        Integer(209, _("Radius:"), &Shot::mRadius),
        Integer(210, _("Area of Effect:"), &Shot::mAreaOfEffect),
        Integer(211, _("Speed:"), &Shot::mSpeed),
        Integer(212, _("Maximum Range:"), &Shot::mMaximumRange),
        Gap(5),
        Choice(220, _("Detonation Effect:"), &Shot::mDetonationEffect, effects),
        Choice(221, _("Media Detonation Effect:"), &Shot::mMediaDetonationEffect,
               media_effect_strings),
        Gap(5),
        Choice(222, _("Contrail:"), &Shot::mContrailEffect, effects),
        Integer(213, _("Ticks between contrails:"), &Shot::mTicksBetweenContrails),
        Integer(214, _("Maximum contrails:"), &Shot::mMaximumContrails),
    };

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(controls.Grid(graphics, 4, 1), 0, wxEXPAND);
    // The border on all four sides sets the damage box off from the grids above and below it.
    column->Add(CreateDamageBox(controls), 0, wxEXPAND | wxALL, 10);
    column->Add(controls.Grid(flight));
    return column;
}

wxSizer* CreateFlagsColumn(FormControls& controls)
{
    // Here the last argument is the identifier less 181, from 181 with 0 to 202 with 21. The next
    // identifier, 203, belongs to the damage box, so a further flag needs one from outside this
    // range.
    const Fields flags = {
        Flag(181, _("Guided"), &Shot::mFlags, 0),
        Flag(182, _("Stop when animation loops"), &Shot::mFlags, 1),
        Flag(183, _("Persistent"), &Shot::mFlags, 2),
        Flag(184, _("Alien"), &Shot::mFlags, 3),
        Flag(185, _("Affected by gravity"), &Shot::mFlags, 4),
        Flag(186, _("No horizontal error"), &Shot::mFlags, 5),
        Flag(187, _("No vertical error"), &Shot::mFlags, 6),
        Flag(188, _("Can toggle control panels"), &Shot::mFlags, 7),
        Flag(189, _("Positive vertical error"), &Shot::mFlags, 8),
        Flag(190, _("Melee projectile"), &Shot::mFlags, 9),
        Flag(191, _("Persistent and virulent"), &Shot::mFlags, 10),
        Flag(192, _("Usually pass transparent side"), &Shot::mFlags, 11),
        Flag(193, _("Sometimes pass transparent side"), &Shot::mFlags, 12),
        Flag(194, _("Doubly affected by gravity"), &Shot::mFlags, 13),
        Flag(195, _("Rebounds from floor"), &Shot::mFlags, 14),
        Flag(196, _("Penetrates liquids"), &Shot::mFlags, 15),
        Flag(197, _("Becomes item on detonation"), &Shot::mFlags, 16),
        Flag(198, _("Bleeding projectile"), &Shot::mFlags, 17),
        Flag(199, _("Horizontal wander"), &Shot::mFlags, 18),
        Flag(200, _("Vertical wander"), &Shot::mFlags, 19),
        Flag(201, _("Affected by half gravity"), &Shot::mFlags, 20),
        Flag(202, _("Penetrates liquid boundary (qnl)"), &Shot::mFlags, 21),
    };
    // The choices are the names of shots, so this field leads from one projectile to another. Its
    // identifier is the last of this form, as the physics constants start at 224.
    const Field mediaImpact = Choice(223, _("Media impact:"), &Shot::mMediaProjectilePromotion,
                                     ChoiceList::Names("shot"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    // There is no wxLEFT because CreateShots already leaves 10 pixels between the columns.
    column->Add(controls.FlagBox(_("Flags"), flags), 0, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 10);
    column->Add(controls.Row(mediaImpact));
    return column;
}

} // namespace

void PhysicsView::CreateShots()
{
    auto* content = new wxBoxSizer(wxHORIZONTAL);
    content->Add(CreateValuesColumn(mControls), 0, wxEXPAND);
    content->AddSpacer(10);
    content->Add(CreateFlagsColumn(mControls), 0, wxEXPAND);

    mShotsSizer = new wxBoxSizer(wxHORIZONTAL);
    // Added without wxEXPAND, so the box doesn't stretch when the form area is taller than the
    // shot form.
    mShotsSizer->Add(mControls.Box(_("Shot"), content));
    AddForm(mShotsSizer);
}
