/*
 * Describes an effect record through one list, ForEachField, which the inherited load, save and
 * dump each walk with a visitor of their own. The order of that list and the types of the members
 * fix the layout in the file.
 */
#pragma once

#include "physics/model/PhysicsRecord.h"

// One type of effect: an animation with its sound.
struct EffectDefinition : PhysicsRecord<EffectDefinition> {
    // The sum of the widths visited below: 2 + 2 + 4 + 2 + 2 + 2.
    static constexpr std::uint32_t kSize = 14;

    std::uint16_t mCollection = 0;
    std::uint16_t mColorTable = 0;
    std::int16_t mShape = 0;
    double mSoundPitch = 0;
    std::uint16_t mFlags = 0;
    std::int16_t mDelay = 0;
    std::int16_t mDelaySound = 0;

    static void ForEachField(auto& record, auto visit)
    {
        visit.CollectionWord("Collection", record.mCollection, "Color Table", record.mColorTable);
        visit("Shape", record.mShape);
        visit("Sound Pitch", record.mSoundPitch);
        visit("Flags", record.mFlags);
        visit("Delay", record.mDelay);
        visit("Delay Sound", record.mDelaySound);
    }
};
