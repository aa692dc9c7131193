/*
 * Builds the alien form for attacks, shrapnel and impact effects. AttackFields makes the table for
 * either attack, told apart by a pointer to member and a shift of the identifiers, while
 * CreateShrapnelBox assembles its box from two grids with a checkbox between them.
 * CreateAlienCombat lays the boxes out in two columns and hands the result to AddForm.
 */
#include "physics/view/PhysicsView.h"

namespace {

using Alien = MonsterDefinition;
using Attack = AttackDefinition;
using Damage = DamageDefinition;

// The identifiers are those of the melee attack, plus `shift`.
Fields AttackFields(Attack Alien::*attack, int shift, const ChoiceList& shots)
{
    // A shift of 8 moves the eight identifiers 24 to 31 up to 32 to 39, which ends just before 40,
    // the first one of the shrapnel box. A ninth field would need a larger shift and new numbers
    // after it.
    return {
        Choice(24 + shift, _("Type:"), {attack, &Attack::mType}, shots),
        Integer(25 + shift, _("Repetitions:"), {attack, &Attack::mRepetitions}),
        Angle(26 + shift, _("Error:"), {attack, &Attack::mError}),
        Integer(27 + shift, _("Range:"), {attack, &Attack::mRange}),
        Integer(28 + shift, _("Sequence ID:"), {attack, &Attack::mAttackShape}),
        Integer(29 + shift, _("dx:"), {attack, &Attack::mDx}),
        Integer(30 + shift, _("dy:"), {attack, &Attack::mDy}),
        Integer(31 + shift, _("dz:"), {attack, &Attack::mDz}),
    };
}

// Takes the controls as a parameter because a free function can't reach the private mControls.
wxSizer* CreateShrapnelBox(FormControls& controls)
{
    const auto damage = &Alien::mShrapnelDamage;
    const ChoiceList damageTypes = ChoiceList::NoneAndNames("damage");

    const Fields kind = {
        Integer(40, _("Shrapnel Radius:"), &Alien::mShrapnelRadius),
        Choice(41, _("Damage Type:"), {damage, &Damage::mType}, damageTypes),
    };
    // This checkbox goes between the two grids, so the identifiers on the form run 40, 41, 45, 42,
    // 43, 44.
    const Field alienDamage =
        Flag(45, _("Alien Damage (varies with level)"), {damage, &Damage::mFlags}, 0);
    const Fields amount = {
        Gap(0, choiceSize.x), // lines these controls up with the ones above
        Integer(42, _("Base Damage:"), {damage, &Damage::mBase}),
        Integer(43, _("Random Damage:"), {damage, &Damage::mRandom}),
        Real(44, _("Scale:"), {damage, &Damage::mScale}),
    };

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(controls.Grid(kind), 0, wxEXPAND);
    content->Add(controls.Control(alienDamage), 0, wxEXPAND | wxTOP, 5);
    content->Add(controls.Grid(amount), 0, wxEXPAND);
    return controls.Box(_("Shrapnel"), content);
}

} // namespace

void PhysicsView::CreateAlienCombat()
{
    const ChoiceList shots = ChoiceList::Names("shot");
    const ChoiceList effects = ChoiceList::Names("effect");

    const Field frequency = Integer(23, _("Attack Frequency:"), &Alien::mAttackFrequency);
    const Fields melee = AttackFields(&Alien::mMeleeAttack, 0, shots);
    const Fields ranged = AttackFields(&Alien::mRangedAttack, 8, shots);
    const Fields impact = {
        Choice(46, _("Ranged:"), &Alien::mImpactEffect, effects),
        Choice(47, _("Melee:"), &Alien::mMeleeImpactEffect, effects),
    };

    auto* grid = new wxFlexGridSizer(2, 10, 10);
    grid->Add(mControls.Row(frequency));
    // An empty cell beside the attack frequency. The grid fills row by row, so without it the
    // melee box would move up here and the two attacks would no longer stand side by side.
    grid->AddSpacer(0);
    grid->Add(mControls.GridBox(_("Melee Attack"), melee), 0, wxEXPAND);
    grid->Add(mControls.GridBox(_("Ranged Attack"), ranged), 0, wxEXPAND);
    grid->Add(CreateShrapnelBox(mControls), 0, wxEXPAND);
    grid->Add(mControls.GridBox(_("Impact Effects (hits on monster)"), impact), 0, wxEXPAND);

    mAlienCombatSizer = new wxBoxSizer(wxHORIZONTAL);
    // Added without wxEXPAND, so the grid keeps its own size when the window has more room.
    mAlienCombatSizer->Add(grid);
    AddForm(mAlienCombatSizer);
}
