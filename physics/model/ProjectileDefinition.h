/*
 * Describes a projectile record, with the damage it does nested in the middle of its own fields.
 * ForEachField gives the order for loading, saving and dumping, and the nested record takes its
 * turn in the same buffer.
 */
#pragma once

#include "physics/model/DamageDefinition.h"
#include "physics/model/PhysicsRecord.h"

// One type of projectile, which the window calls a shot.
struct ProjectileDefinition : PhysicsRecord<ProjectileDefinition> {
    // The record's own fields take 14 * 2 + 4 + 4 = 36 bytes, which leaves 12 for mDamage.
    static constexpr std::uint32_t kSize = 48;

    std::uint16_t mCollection = 0;
    std::uint16_t mColorTable = 0;
    std::int16_t mShape = 0;
    std::int16_t mDetonationEffect = 0;
    std::int16_t mMediaDetonationEffect = 0;
    std::int16_t mContrailEffect = 0;
    std::int16_t mTicksBetweenContrails = 0;
    std::int16_t mMaximumContrails = 0;
    std::int16_t mMediaProjectilePromotion = 0;
    std::int16_t mRadius = 0;
    std::int16_t mAreaOfEffect = 0;
    DamageDefinition mDamage;
    // 32 bits wide, unlike the 16-bit flags of an effect; the member's type alone decides this.
    std::uint32_t mFlags = 0;
    std::int16_t mSpeed = 0;
    std::int16_t mMaximumRange = 0;
    double mSoundPitch = 0;
    std::int16_t mFlybySound = 0;
    std::int16_t mReboundSound = 0;

    static void ForEachField(auto& record, auto visit)
    {
        visit.CollectionWord("mCollection", record.mCollection, "mColorTable", record.mColorTable);
        visit("mShape", record.mShape);
        visit("mDetonationEffect", record.mDetonationEffect);
        visit("mMediaDetonationEffect", record.mMediaDetonationEffect);
        visit("mContrailEffect", record.mContrailEffect);
        visit("mTicksBetweenContrails", record.mTicksBetweenContrails);
        visit("mMaximumContrails", record.mMaximumContrails);
        visit("mMediaProjectilePromotion", record.mMediaProjectilePromotion);
        visit("mRadius", record.mRadius);
        visit("mAreaOfEffect", record.mAreaOfEffect);
        // Starts at offset 20, so a change in the damage record's size would move every field from
        // mFlags on and change kSize too.
        visit.SubRecord("mDamage\n", record.mDamage, "");
        visit("mFlags", record.mFlags);
        visit("mSpeed", record.mSpeed);
        visit("mMaximumRange", record.mMaximumRange);
        visit("mSoundPitch", record.mSoundPitch);
        visit("mFlybySound", record.mFlybySound);
        visit("mReboundSound", record.mReboundSound);
    }
};
