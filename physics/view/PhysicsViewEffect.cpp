/*
 * Builds the effect form: a table of values and a single column of flags, joined in one box that
 * goes to AddForm.
 */
#include "physics/view/PhysicsView.h"

void PhysicsView::CreateEffects()
{
    using Effect = EffectDefinition;

    // The delay is shown but can't be edited. It takes no identifier, so the numbers go from 175
    // straight to 176.
    const Fields values = {
        Collection(172, _("Graphic collection:"), &Effect::mCollection),
        ColorTable(173, _("Color table:"), &Effect::mColorTable),
        Integer(174, _("Sequence:"), &Effect::mShape),
        Gap(10),
        Real(175, _("Sound pitch:"), &Effect::mSoundPitch),
        Gap(10),
        ReadOnly(_("Delay:"), &Effect::mDelay),
        Choice(176, _("Delay sound:"), &Effect::mDelaySound, ChoiceList::Names("sound")),
    };
    // The last argument isn't always the identifier less 177: Media effect is 180 but has 4, as 3
    // has no checkbox here.
    const Fields flags = {
        Flag(177, _("End when animation loops"), &Effect::mFlags, 0),
        Flag(178, _("End when transfer animation loops"), &Effect::mFlags, 1),
        Flag(179, _("Sound only"), &Effect::mFlags, 2),
        Flag(180, _("Media effect"), &Effect::mFlags, 4),
    };

    wxSizer* content = Column({mControls.Grid(values), mControls.FlagGrid(flags, 1)});

    mEffectsSizer = new wxBoxSizer(wxHORIZONTAL);
    mEffectsSizer->Add(mControls.Box(_("Effect"), content));
    AddForm(mEffectsSizer);
}
