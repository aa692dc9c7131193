/*
 * Describes a monster record, the longest list of fields here, with one damage record and two
 * attack records nested inside it. Loading, saving and dumping all go through ForEachField, so a
 * field has to be both declared as a member and visited there. The file holds no names or offsets
 * for fields: each one is found only by the widths of those visited before it.
 */
#pragma once

#include "physics/model/AttackDefinition.h"
#include "physics/model/DamageDefinition.h"
#include "physics/model/PhysicsRecord.h"

// One type of monster, which the window calls an alien.
struct MonsterDefinition : PhysicsRecord<MonsterDefinition> {
    // The 40 two-byte words (one of them the packed collection), six 32-bit values and two
    // fixed-point values make 80 + 24 + 8 = 112 bytes; the three nested records take the other 44.
    // The document divides a chunk's length by this number, so 312 bytes are two monsters.
    static constexpr std::uint32_t kSize = 156;

    // These two share one word in the file, with five bits for the collection and three for the
    // color table. Larger values would run into each other's bits when saved.
    std::uint16_t mCollection = 0;
    std::uint16_t mColorTable = 0;
    std::int16_t mVitality = 0;
    std::uint32_t mImmunities = 0; // a bit for each damage type
    std::uint32_t mWeaknesses = 0; // a bit for each damage type
    std::uint32_t mFlags = 0;
    // The three class masks are signed, so one with its top bit set is dumped as a negative
    // number, though its bits are saved unchanged.
    std::int32_t mClass = 0;   // the bit of its own class
    std::int32_t mFriends = 0; // a bit for each class
    std::int32_t mEnemies = 0; // a bit for each class
    // Takes 4 bytes in the file, not 8: 1.5 is stored as 1.5 * 65536 = 98304.
    double mSoundPitch = 0;
    std::int16_t mActivationSound = 0;
    std::int16_t mFriendlyActivationSound = 0;
    std::int16_t mClearSound = 0;
    std::int16_t mKillSound = 0;
    std::int16_t mApologySound = 0;
    std::int16_t mFriendlyFireSound = 0;
    std::int16_t mFlamingSound = 0;
    std::int16_t mRandomSound = 0;
    std::int16_t mRandomSoundMask = 0;
    std::int16_t mCarryingItemType = 0;
    std::int16_t mRadius = 0;
    std::int16_t mHeight = 0;
    std::int16_t mPreferredHoverHeight = 0;
    std::int16_t mMinimumLedgeDelta = 0;
    std::int16_t mMaximumLedgeDelta = 0;
    double mExternalVelocityScale = 0;
    std::int16_t mImpactEffect = 0;
    std::int16_t mMeleeImpactEffect = 0;
    std::int16_t mContrailEffect = 0;
    // The arcs are visited as plain integers, not through Angle, so they hold the file's own
    // number and not degrees.
    std::int16_t mHalfVisualArc = 0;
    std::int16_t mHalfVerticalVisualArc = 0;
    std::int16_t mVisualRange = 0;
    std::int16_t mDarkVisualRange = 0;
    std::int16_t mIntelligence = 0;
    std::int16_t mSpeed = 0;
    std::int16_t mGravity = 0;
    std::int16_t mTerminalVelocity = 0;
    std::int16_t mDoorRetryMask = 0;
    std::int16_t mShrapnelRadius = 0;
    DamageDefinition mShrapnelDamage;
    std::int16_t mHitShapes = 0;
    std::int16_t mHardDyingShape = 0;
    std::int16_t mSoftDyingShape = 0;
    std::int16_t mHardDeadShapes = 0;
    std::int16_t mSoftDeadShapes = 0;
    std::int16_t mStationaryShape = 0;
    std::int16_t mMovingShape = 0;
    std::int16_t mTeleportInShape = 0;
    std::int16_t mTeleportOutShape = 0;
    std::int16_t mAttackFrequency = 0;
    AttackDefinition mMeleeAttack;
    AttackDefinition mRangedAttack;

    // The record is const when saving or dumping and not const when loading, which is why its type
    // is left open.
    static void ForEachField(auto& record, auto visit)
    {
        // Labels reach nothing but the dump and can change freely; moving a line changes the file
        // format.
        visit.CollectionWord("mCollection", record.mCollection, "mColorTable", record.mColorTable);
        visit("mVitality", record.mVitality);
        visit("mImmunities", record.mImmunities);
        visit("mWeaknesses", record.mWeaknesses);
        visit("mFlags", record.mFlags);
        visit("mClass", record.mClass);
        visit("mFriends", record.mFriends);
        visit("mEnemies", record.mEnemies);
        visit("mSoundPitch", record.mSoundPitch);
        visit("mActivationSound", record.mActivationSound);
        visit("mFriendlyActivationSound", record.mFriendlyActivationSound);
        visit("mClearSound", record.mClearSound);
        visit("mKillSound", record.mKillSound);
        visit("mApologySound", record.mApologySound);
        visit("mFriendlyFireSound", record.mFriendlyFireSound);
        visit("mFlamingSound", record.mFlamingSound);
        visit("mRandomSound", record.mRandomSound);
        visit("mRandomSoundMask", record.mRandomSoundMask);
        visit("mCarryingItemType", record.mCarryingItemType);
        visit("mRadius", record.mRadius);
        visit("mHeight", record.mHeight);
        visit("mPreferredHoverHeight", record.mPreferredHoverHeight);
        visit("mMinimumLedgeDelta", record.mMinimumLedgeDelta);
        visit("mMaximumLedgeDelta", record.mMaximumLedgeDelta);
        visit("mExternalVelocityScale", record.mExternalVelocityScale);
        visit("mImpactEffect", record.mImpactEffect);
        visit("mMeleeImpactEffect", record.mMeleeImpactEffect);
        visit("mContrailEffect", record.mContrailEffect);
        visit("mHalfVisualArc", record.mHalfVisualArc);
        visit("mHalfVerticalVisualArc", record.mHalfVerticalVisualArc);
        visit("mVisualRange", record.mVisualRange);
        visit("mDarkVisualRange", record.mDarkVisualRange);
        visit("mIntelligence", record.mIntelligence);
        visit("mSpeed", record.mSpeed);
        visit("mGravity", record.mGravity);
        visit("mTerminalVelocity", record.mTerminalVelocity);
        visit("mDoorRetryMask", record.mDoorRetryMask);
        visit("mShrapnelRadius", record.mShrapnelRadius);
        // The fields above take 92 bytes, so the nested damage starts at offset 92 of the record.
        visit.SubRecord("mShrapnelDamage: \n", record.mShrapnelDamage, "\n");
        visit("mHitShapes", record.mHitShapes);
        visit("mHardDyingShape", record.mHardDyingShape);
        visit("mSoftDyingShape", record.mSoftDyingShape);
        visit("mHardDeadShapes", record.mHardDeadShapes);
        visit("mSoftDeadShapes", record.mSoftDeadShapes);
        visit("mStationaryShape", record.mStationaryShape);
        visit("mMovingShape", record.mMovingShape);
        visit("mTeleportInShape", record.mTeleportInShape);
        visit("mTeleportOutShape", record.mTeleportOutShape);
        visit("mAttackFrequency", record.mAttackFrequency);
        // Both attacks have the same type, so exchanging these two lines would still compile and
        // keep the size, but would load each attack into the other's member.
        visit.SubRecord("mMeleeAttack: \n", record.mMeleeAttack, "\n");
        visit.SubRecord("mRangedAttack: \n", record.mRangedAttack, "\n");
    }
};
