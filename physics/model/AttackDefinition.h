/*
 * Holds one attack and names its fields in a fixed order for any visitor, which must offer Angle
 * besides the plain call.
 */
#pragma once

#include "physics/model/PhysicsRecord.h"

// A monster's melee or ranged attack.
struct AttackDefinition : PhysicsRecord<AttackDefinition> {
    // Not sizeof: seven shorts and a double already take more than 16 bytes in memory.
    static constexpr std::uint32_t kSize = 16;

    std::int16_t mType = 0; // a projectile, or -1
    std::int16_t mRepetitions = 0;
    double mError = 0; // in degrees
    std::int16_t mRange = 0;
    std::int16_t mAttackShape = 0;
    std::int16_t mDx = 0;
    std::int16_t mDy = 0;
    std::int16_t mDz = 0;

    static void ForEachField(auto& record, auto visit)
    {
        visit("Type", record.mType);
        visit("Repetitions", record.mRepetitions);
        visit.Angle("Error", record.mError);
        visit("Range", record.mRange);
        visit("Attack Shape", record.mAttackShape);
        visit("dx", record.mDx);
        visit("dy", record.mDy);
        visit("dz", record.mDz);
    }
};
