/*
 * Computes a physics document from plain arithmetic on record indexes and saves it to a stream.
 * WritePhysicsSample sizes the document from the built-in name table, then fills each list by
 * calling a Make function with the index. Many fields that refer to other records or to sounds
 * pass through Some, which wraps them into the range of their category. Nothing is random, so the
 * same table gives the same records.
 */
#include "tools/samples/PhysicsSample.h"

#include "physics/model/Encodings.h"
#include "physics/model/PhysicsDocument.h"
#include "resources/BuiltInNames.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kNone = -1;

int CountOf(std::string_view category)
{
    // The category has to be listed in the table, since the search result is dereferenced
    // directly.
    return std::ranges::find(kBuiltInNames, category, &BuiltInNames::category)->count;
}

// Any number becomes an index that has a built-in name.
int Some(std::string_view category, int number)
{
    // With a count of 10, 23 becomes 3. The number must not be negative, because the remainder
    // would be negative too.
    return number % CountOf(category);
}

DamageDefinition MakeDamage(int i)
{
    DamageDefinition damage;
    damage.mType = Some("damage", i);
    damage.mFlags = i % 2;
    damage.mBase = 12 + 6 * (i % 9);
    // The base is a multiple of 6, so a third of it is exact: i = 4 gives 36 and 12.
    damage.mRandom = damage.mBase / 3;
    damage.mScale = 1 + 0.25 * (i % 3);
    return damage;
}

AttackDefinition MakeAttack(int i, int range, int shape)
{
    AttackDefinition attack;
    attack.mType = Some("shot", i);
    attack.mRepetitions = i % 3;
    attack.mError = AngleToDegrees(2 + i % 7);
    attack.mRange = range;
    attack.mAttackShape = shape;
    attack.mDx = 40;
    attack.mDy = i % 2 ? 25 : -25;
    attack.mDz = 450 + 10 * (i % 12);
    return attack;
}

// Monsters come in families of four ranks, which share their graphics, class and voice.
MonsterDefinition MakeMonster(int i)
{
    const int family = i / 4;
    const int rank = i % 4;
    const bool flies = family % 3 == 2;

    MonsterDefinition monster;
    monster.mCollection = 2 + family;
    monster.mColorTable = rank;
    // The product comes before the division, which rounds down: family 0, rank 1 gives 35 * 3 / 2
    // = 52.
    monster.mVitality = (35 + 15 * family) * (2 + rank) / 2;
    monster.mImmunities = 1 << Some("damage", 2 * family);
    // The two bits differ as long as the number of damage types does not divide 7.
    monster.mWeaknesses = 1 << Some("damage", 2 * family + 7);
    // Bit 2 is always set, and exactly one of bits 3 and 4, by rank. A flier of rank 3 gets 2 + 4
    // + 8 = 14.
    monster.mFlags = (flies ? 1 << 1 : 0) | 1 << 2 | (rank < 2 ? 1 << 4 : 1 << 3);
    monster.mClass = 1 << Some("class", family);
    // The masks hold the odd and the even bits, and the XOR below turns one into the other, so no
    // class is both friend and enemy. Until Some wraps, an even family has an even class bit and
    // so counts its own class as a friend; the same goes for odd ones.
    monster.mFriends = family % 2 ? 0xAAAA : 0x5555;
    monster.mEnemies = monster.mFriends ^ 0xFFFF;

    monster.mSoundPitch = 1.125 - 0.0625 * rank;
    // Seven sounds come out of each run of eight, in the order of the list below: family 1 takes 8
    // to 14. Families overlap only once Some wraps.
    int sound = 8 * family;
    for (std::int16_t* voice :
         {&monster.mActivationSound, &monster.mFriendlyActivationSound, &monster.mClearSound,
          &monster.mKillSound, &monster.mFriendlyFireSound, &monster.mFlamingSound,
          &monster.mRandomSound})
        *voice = Some("sound", sound++);
    monster.mApologySound = kNone;
    monster.mRandomSoundMask = 31;
    monster.mCarryingItemType = rank == 3 ? Some("item", family) : kNone;

    monster.mRadius = 180 + 12 * family;
    monster.mHeight = 700 + 35 * family;
    monster.mPreferredHoverHeight = flies ? 600 : 0;
    monster.mMinimumLedgeDelta = -1500;
    monster.mMaximumLedgeDelta = 300;
    monster.mExternalVelocityScale = 1 - 0.125 * rank;
    monster.mImpactEffect = Some("effect", 3 * family);
    monster.mMeleeImpactEffect = Some("effect", 3 * family + 1);
    monster.mContrailEffect = flies ? Some("effect", 3 * family + 2) : kNone;
    monster.mHalfVisualArc = 90;
    monster.mHalfVerticalVisualArc = 50;
    monster.mVisualRange = 18000 + 2000 * rank;
    monster.mDarkVisualRange = 2500;
    monster.mIntelligence = 2 + rank;
    monster.mSpeed = 30 + 6 * rank;
    monster.mGravity = flies ? 3 : 9;
    monster.mTerminalVelocity = 90;
    monster.mDoorRetryMask = 15;
    monster.mShrapnelRadius = family % 4 == 3 ? 1500 : kNone;
    monster.mShrapnelDamage = MakeDamage(family);

    // The nine sequences take shapes 0 to 8, which leaves 9 for the melee attack and 10 for the
    // ranged one. Reordering the list changes the shape each field gets.
    int shape = 0;
    for (std::int16_t* sequence :
         {&monster.mStationaryShape, &monster.mMovingShape, &monster.mHitShapes,
          &monster.mSoftDyingShape, &monster.mSoftDeadShapes, &monster.mHardDyingShape,
          &monster.mHardDeadShapes, &monster.mTeleportInShape, &monster.mTeleportOutShape})
        *sequence = shape++;
    monster.mAttackFrequency = 100 - 15 * rank;
    monster.mMeleeAttack = MakeAttack(2 * family, 900, shape);
    monster.mRangedAttack = MakeAttack(2 * family + 1, 9000 + 1500 * rank, shape + 1);
    return monster;
}

EffectDefinition MakeEffect(int i)
{
    const bool delayed = i % 5 == 0;

    EffectDefinition effect;
    // Twelve shapes are used per collection: effect 25 is shape 1 of collection 16. It is also
    // delayed, with sound number 125 before wrapping.
    effect.mCollection = 14 + i / 12;
    effect.mShape = i % 12;
    effect.mSoundPitch = 0.875 + 0.125 * (i % 3);
    effect.mFlags = 1 << (i % 3);
    effect.mDelay = delayed ? 20 : 0;
    effect.mDelaySound = delayed ? Some("sound", 100 + i) : kNone;
    return effect;
}

ProjectileDefinition MakeProjectile(int i)
{
    const bool explodes = i % 4 == 0;

    ProjectileDefinition shot;
    shot.mCollection = 21 + i / 10;
    shot.mShape = i % 10;
    shot.mDetonationEffect = Some("effect", 30 + i);
    shot.mMediaDetonationEffect = explodes ? 1 : 0;
    shot.mContrailEffect = explodes ? Some("effect", 31 + i) : kNone;
    shot.mTicksBetweenContrails = explodes ? 2 : 0;
    shot.mMaximumContrails = explodes ? 12 : 0;
    shot.mMediaProjectilePromotion = kNone;
    shot.mRadius = 10 * (i % 6);
    shot.mAreaOfEffect = explodes ? 1200 : 0;
    shot.mDamage = MakeDamage(i);
    // Bit 7 is set in each projectile; the other bit moves from 0 to 21 with the index, and at 7
    // the two are the same.
    shot.mFlags = 1 << (i % 22) | 1 << 7;
    shot.mSpeed = 150 + 70 * (i % 8);
    shot.mMaximumRange = 6000 + 500 * i;
    shot.mSoundPitch = 1;
    shot.mFlybySound = Some("sound", 120 + i);
    shot.mReboundSound = kNone;
    return shot;
}

// `pace` is 1 for walking.
PhysicsConstants MakeConstants(double pace)
{
    PhysicsConstants player;
    // Values multiplied by pace grow for faster movement; gravity, body sizes and the camera do
    // not depend on it.
    player.mMaximumForwardVelocity = 0.08 * pace;
    player.mMaximumBackwardVelocity = 0.055 * pace;
    player.mMaximumPerpendicularVelocity = 0.065 * pace;
    player.mAcceleration = 0.006 * pace;
    player.mDeceleration = 0.012 * pace;
    player.mAirborneDeceleration = 0.003;
    player.mGravitationalAcceleration = 0.004;
    player.mClimbingAcceleration = 0.0045 * pace;
    player.mTerminalVelocity = 0.18;
    player.mExternalDeceleration = 0.007;
    player.mAngularAcceleration = 0.7 * pace;
    player.mAngularDeceleration = 1.4 * pace;
    player.mMaximumAngularVelocity = 7 * pace;
    player.mAngularRecenteringVelocity = 0.9;
    player.mFastAngularVelocity = 18;
    player.mFastAngularMaximum = 110;
    player.mMaximumElevation = 48;
    player.mExternalAngularDeceleration = 0.4;
    player.mStepDelta = 0.06;
    player.mStepAmplitude = 0.07 * pace;
    player.mRadius = 0.22;
    player.mHeight = 0.85;
    player.mDeadHeight = 0.2;
    player.mCameraHeight = 0.15;
    player.mSplashHeight = 0.45;
    player.mHalfCameraSeparation = 0.025;
    return player;
}

TriggerDefinition MakeTrigger(int i)
{
    // Triggers 5, 11, 17 and so on charge. These are odd, so they are secondary triggers: 5
    // belongs to weapon 2.
    const bool charges = i % 6 == 5;

    TriggerDefinition trigger;
    trigger.mRoundsPerMagazine = 6 + 6 * (i % 5);
    trigger.mAmmunitionType = Some("item", 10 + i);
    trigger.mTicksPerRound = 14 - 2 * (i % 5);
    trigger.mRecoveryTicks = 4 + i % 7;
    trigger.mChargingTicks = charges ? 40 : 0;
    trigger.mRecoilMagnitude = 3 * (i % 8);
    trigger.mFiringSound = Some("sound", 160 + i);
    trigger.mClickSound = Some("sound", 180);
    trigger.mChargingSound = charges ? Some("sound", 181) : kNone;
    trigger.mShellCasingSound = Some("sound", 182);
    // Halving gives both triggers of a weapon the same sound: 6 and 7 both use 193 before
    // wrapping.
    trigger.mReloadingSound = Some("sound", 190 + i / 2);
    trigger.mChargedSound = charges ? Some("sound", 183) : kNone;
    trigger.mProjectileType = Some("shot", i);
    trigger.mThetaError = i % 4;
    trigger.mDx = i % 2 ? -30 : 30;
    trigger.mDz = -15;
    trigger.mShellCasingType = i % 6 - 1;
    trigger.mBurstCount = i % 7 == 6 ? 5 : 0;
    return trigger;
}

WeaponDefinition MakeWeapon(int i)
{
    WeaponDefinition weapon;
    weapon.mItemType = Some("item", i);
    weapon.mPowerupType = kNone;
    weapon.mWeaponClass = i % 5;
    weapon.mFlags = 1 << (i % 5) | (i % 2 ? 1 << 8 : 0);
    weapon.mFiringLightIntensity = 0.5 + 0.05 * i;
    weapon.mFiringIntensityDecayTicks = 5 + i % 4;
    weapon.mIdleHeight = 1.1;
    weapon.mBobAmplitude = 0.035;
    weapon.mKickHeight = 0.02 * (1 + i % 4);
    weapon.mReloadHeight = 0.7;
    weapon.mIdleWidth = 0.55;
    weapon.mCollection = 26 + i / 5;
    // A weapon owns three shapes in a row, five weapons to a collection: weapon 7 has shapes 6, 7
    // and 8 of collection 27.
    weapon.mIdleShape = 3 * (i % 5);
    weapon.mFiringShape = weapon.mIdleShape + 1;
    weapon.mReloadingShape = weapon.mIdleShape + 2;
    weapon.mChargingShape = kNone;
    weapon.mChargedShape = kNone;
    weapon.mReadyTicks = 12 + i;
    weapon.mAwaitReloadTicks = 8;
    weapon.mLoadingTicks = 18 + 2 * i;
    weapon.mFinishLoadingTicks = 6;
    weapon.mPrimaryTrigger = MakeTrigger(2 * i);
    weapon.mSecondaryTrigger = MakeTrigger(2 * i + 1);
    return weapon;
}

} // namespace

void WritePhysicsSample(std::ostream& stream)
{
    // The four lengths come from the names. Physics constants are not among them, so their loop
    // relies on the count the document reports.
    PhysicsDocument document(CountOf("alien"), CountOf("effect"), CountOf("shot"),
                             CountOf("weapon"));
    for (int i = 0; i < document.MonsterDefinitionCount(); ++i)
        document.GetMonsterDefinition(i) = MakeMonster(i);
    for (int i = 0; i < document.EffectDefinitionCount(); ++i)
        document.GetEffectDefinition(i) = MakeEffect(i);
    for (int i = 0; i < document.ProjectileDefinitionCount(); ++i)
        document.GetProjectileDefinition(i) = MakeProjectile(i);
    // Index 0 has pace 1, index 1 has 1.75.
    for (int i = 0; i < document.PhysicsConstantsCount(); ++i)
        document.GetPhysicsConstants(i) = MakeConstants(1 + 0.75 * i);
    for (int i = 0; i < document.WeaponDefinitionCount(); ++i)
        document.GetWeaponDefinition(i) = MakeWeapon(i);
    document.SaveObject(stream);
}
