/*
 * Holds one damage record and passes its fields, labelled and in order, to a visitor that must
 * take both shorts and a double.
 */
#pragma once

#include "physics/model/PhysicsRecord.h"

// The harm done by a projectile or by a monster's shrapnel.
struct DamageDefinition : PhysicsRecord<DamageDefinition> {
    // Smaller than the struct in memory, where mScale alone takes eight bytes.
    static constexpr std::uint32_t kSize = 12;

    std::int16_t mType = 0;
    std::int16_t mFlags = 0;
    std::int16_t mBase = 0;
    std::int16_t mRandom = 0;
    double mScale = 0;

    static void ForEachField(auto& record, auto visit)
    {
        visit("Type", record.mType);
        visit("Flags", record.mFlags);
        visit("Base", record.mBase);
        visit("Random", record.mRandom);
        visit("Scale", record.mScale);
    }
};
