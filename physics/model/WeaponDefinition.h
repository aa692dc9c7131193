/*
 * Holds one weapon in memory and lists its fields in one place, ForEachField, for any visitor to
 * walk. The calls carry no offsets, so their order is all that tells a visitor where a field lies.
 */
#pragma once

#include "physics/model/PhysicsRecord.h"
#include "physics/model/TriggerDefinition.h"

// One type of the player's weapons.
struct WeaponDefinition : PhysicsRecord<WeaponDefinition> {
    // Cannot be had from sizeof, which counts 8-byte doubles and padding. The seventeen 16-bit
    // words visited below take 34 of these bytes, which leaves 100 for the seven reals and the two
    // triggers.
    static constexpr std::uint32_t kSize = 134;

    std::int16_t mItemType = 0;
    std::int16_t mPowerupType = 0;
    std::int16_t mWeaponClass = 0;
    std::int16_t mFlags = 0;
    double mFiringLightIntensity = 0;
    std::int16_t mFiringIntensityDecayTicks = 0;
    double mIdleHeight = 0;
    double mBobAmplitude = 0;
    double mKickHeight = 0;
    double mReloadHeight = 0;
    double mIdleWidth = 0;
    double mHorizontalAmplitude = 0;
    std::uint16_t mCollection = 0;
    std::uint16_t mColorTable = 0;
    std::int16_t mIdleShape = 0;
    std::int16_t mFiringShape = 0;
    std::int16_t mReloadingShape = 0;
    std::int16_t mChargingShape = 0;
    std::int16_t mChargedShape = 0;
    std::int16_t mReadyTicks = 0;
    std::int16_t mAwaitReloadTicks = 0;
    std::int16_t mLoadingTicks = 0;
    std::int16_t mFinishLoadingTicks = 0;
    std::int16_t mPowerupTicks = 0;
    TriggerDefinition mPrimaryTrigger;
    TriggerDefinition mSecondaryTrigger;

    // The visitor is taken by value, so what it gathers must lie outside it to reach the caller.
    static void ForEachField(auto& record, auto visit)
    {
        visit("mItemType", record.mItemType);
        visit("mPowerupType", record.mPowerupType);
        visit("mWeaponClass", record.mWeaponClass);
        visit("mFlags", record.mFlags);
        visit("mFiringLightIntensity", record.mFiringLightIntensity);
        visit("mFiringIntensityDecayTicks", record.mFiringIntensityDecayTicks);
        visit("mIdleHeight", record.mIdleHeight);
        visit("mBobAmplitude", record.mBobAmplitude);
        visit("mKickHeight", record.mKickHeight);
        visit("mReloadHeight", record.mReloadHeight);
        visit("mIdleWidth", record.mIdleWidth);
        visit("mHorizontalAmplitude", record.mHorizontalAmplitude);
        // One call for two members, as they are the halves of a single word.
        visit.CollectionWord("mCollection", record.mCollection, "mColorTable", record.mColorTable);
        visit("mIdleShape", record.mIdleShape);
        visit("mFiringShape", record.mFiringShape);
        visit("mReloadingShape", record.mReloadingShape);
        // No member keeps this word, but without the call the fields after it would move up by
        // one.
        visit.UnusedWord();
        visit("mChargingShape", record.mChargingShape);
        visit("mChargedShape", record.mChargedShape);
        visit("mReadyTicks", record.mReadyTicks);
        visit("mAwaitReloadTicks", record.mAwaitReloadTicks);
        visit("mLoadingTicks", record.mLoadingTicks);
        visit("mFinishLoadingTicks", record.mFinishLoadingTicks);
        visit("mPowerupTicks", record.mPowerupTicks);
        // Both triggers have the same field names, so the prefix tells them apart.
        visit.SubRecord("mPrimaryTrigger: ", record.mPrimaryTrigger, "\n");
        visit.SubRecord("mSecondaryTrigger: ", record.mSecondaryTrigger, "\n");
    }
};
