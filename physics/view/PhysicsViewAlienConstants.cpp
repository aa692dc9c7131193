/*
 * Builds the alien form for vitality, size, movement, perception and belongings, with the
 * identifiers 48 to 63. Five small tables become five grids; four of them share a sizer of two
 * columns, and the one for the carried item and the contrail stays outside those columns. Column
 * joins the two parts and AddForm takes the result.
 */
#include "physics/view/PhysicsView.h"

void PhysicsView::CreateAlienConstants()
{
    using Alien = MonsterDefinition;
    const ChoiceList items = ChoiceList::NoneAndNames("item");
    const ChoiceList effects = ChoiceList::Names("effect");

    const Fields vitality = {
        Integer(48, _("Vitality:"), &Alien::mVitality),
    };
    const Fields size = {
        Integer(49, _("Radius:"), &Alien::mRadius),
        Integer(50, _("Height:"), &Alien::mHeight),
    };
    const Fields movement = {
        Integer(51, _("Speed:"), &Alien::mSpeed),
        Integer(52, _("Terminal Velocity:"), &Alien::mTerminalVelocity),
        Integer(53, _("Gravity:"), &Alien::mGravity),
        Gap(10),
        Integer(54, _("Min. Ledge Jump:"), &Alien::mMinimumLedgeDelta),
        Integer(55, _("Max. Ledge Jump:"), &Alien::mMaximumLedgeDelta),
        Real(56, _("External Velocity Scale:"), &Alien::mExternalVelocityScale),
        Integer(57, _("Hover Height:"), &Alien::mPreferredHoverHeight),
        Gap(10),
        Integer(58, _("Door Retry Mask:"), &Alien::mDoorRetryMask),
    };
    const Fields perception = {
        Integer(59, _("Visual Range:"), &Alien::mVisualRange),
        Integer(60, _("Dark Visual Range:"), &Alien::mDarkVisualRange),
        Integer(61, _("Intelligence:"), &Alien::mIntelligence),
    };
    const Fields belongings = {
        Choice(62, _("Carrying Item Type:"), &Alien::mCarryingItemType, items),
        Choice(63, _("Contrail Effect:"), &Alien::mContrailEffect, effects),
    };

    // Cells fill row by row, so the order of the four calls puts vitality beside size and movement
    // beside perception. wxEXPAND makes the perception box, with three fields, as tall as the
    // movement box with its eight.
    auto* grid = new wxFlexGridSizer(2, 10, 10);
    grid->Add(mControls.Grid(vitality), 0, wxEXPAND);
    grid->Add(mControls.Grid(size), 0, wxEXPAND);
    grid->Add(mControls.GridBox(_("Movement"), movement), 0, wxEXPAND);
    grid->Add(mControls.GridBox(_("Perception"), perception), 0, wxEXPAND);

    mAlienConstantsSizer = Column({grid, mControls.Grid(belongings)}, 0);
    AddForm(mAlienConstantsSizer);
}
