/*
 * Builds the alien form with two matching boxes of 24 damage checkboxes, one for mImmunities and
 * one for mWeaknesses, and hands it to AddForm.
 */
#include "physics/view/PhysicsView.h"

void PhysicsView::CreateAlienImmunities()
{
    using Alien = MonsterDefinition;
    constexpr int kDamageTypeCount = 24;

    const Fields immunities = NamedFlags(124, "damage", &Alien::mImmunities, kDamageTypeCount);
    // Starts at 148 because the 24 immunities from 124 end at 147.
    const Fields weaknesses = NamedFlags(148, "damage", &Alien::mWeaknesses, kDamageTypeCount);

    mAlienImmunitiesSizer = Column({
        mControls.FlagBox(_("Immunities"), immunities, 4),
        mControls.FlagBox(_("Weaknesses"), weaknesses, 4),
    });
    AddForm(mAlienImmunitiesSizer);
}
