/*
 * Describes a trigger record, made up wholly of signed 16-bit numbers that pass between file and
 * memory unconverted. ForEachField sets their order for loading, saving and dumping alike.
 */
#pragma once

#include "physics/model/PhysicsRecord.h"

// What one of a weapon's two triggers fires, and how.
struct TriggerDefinition : PhysicsRecord<TriggerDefinition> {
    // 18 fields of 2 bytes each; a field added to the list below has to be counted here too.
    static constexpr std::uint32_t kSize = 36;

    std::int16_t mRoundsPerMagazine = 0;
    std::int16_t mAmmunitionType = 0;
    std::int16_t mTicksPerRound = 0;
    std::int16_t mRecoveryTicks = 0;
    std::int16_t mChargingTicks = 0;
    std::int16_t mRecoilMagnitude = 0;
    std::int16_t mFiringSound = 0;
    std::int16_t mClickSound = 0;
    std::int16_t mChargingSound = 0;
    std::int16_t mShellCasingSound = 0;
    std::int16_t mReloadingSound = 0;
    std::int16_t mChargedSound = 0;
    std::int16_t mProjectileType = 0;
    // Visited as a plain integer, so it keeps the file's own number and is not turned into
    // degrees.
    std::int16_t mThetaError = 0;
    std::int16_t mDx = 0;
    std::int16_t mDz = 0;
    std::int16_t mShellCasingType = 0;
    std::int16_t mBurstCount = 0;

    static void ForEachField(auto& record, auto visit)
    {
        // With a single type throughout, two exchanged lines would compile and keep the size, yet
        // swap the values of two members in every file loaded.
        visit("mRoundsPerMagazine", record.mRoundsPerMagazine);
        visit("mAmmunitionType", record.mAmmunitionType);
        visit("mTicksPerRound", record.mTicksPerRound);
        visit("mRecoveryTicks", record.mRecoveryTicks);
        visit("mChargingTicks", record.mChargingTicks);
        visit("mRecoilMagnitude", record.mRecoilMagnitude);
        visit("mFiringSound", record.mFiringSound);
        visit("mClickSound", record.mClickSound);
        visit("mChargingSound", record.mChargingSound);
        visit("mShellCasingSound", record.mShellCasingSound);
        visit("mReloadingSound", record.mReloadingSound);
        visit("mChargedSound", record.mChargedSound);
        visit("mProjectileType", record.mProjectileType);
        visit("mThetaError", record.mThetaError);
        visit("mDx", record.mDx);
        visit("mDz", record.mDz);
        visit("mShellCasingType", record.mShellCasingType);
        visit("mBurstCount", record.mBurstCount);
    }
};
