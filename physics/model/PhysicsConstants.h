/*
 * Describes one set of movement constants as a flat list of fixed-point numbers. The members are
 * doubles for editing, and ForEachField takes them to and from 4-byte values in file order. The
 * document keeps two such sets, which a file may replace in whole or in part.
 */
#pragma once

#include "physics/model/PhysicsRecord.h"

// How the player moves, either walking or running.
struct PhysicsConstants : PhysicsRecord<PhysicsConstants> {
    // 26 fields of 4 bytes each. A double is wider in memory, so sizeof cannot stand in for this;
    // the two sets together fill a chunk of 208 bytes.
    static constexpr std::uint32_t kSize = 104;

    // 16.16 fixed point limits each field to the range from -32768 to just under 32768, in steps
    // of 1/65536. A value such as 0.1 therefore comes back slightly changed after saving and
    // loading.
    double mMaximumForwardVelocity = 0;
    double mMaximumBackwardVelocity = 0;
    double mMaximumPerpendicularVelocity = 0;
    double mAcceleration = 0;
    double mDeceleration = 0;
    double mAirborneDeceleration = 0;
    double mGravitationalAcceleration = 0;
    double mClimbingAcceleration = 0;
    double mTerminalVelocity = 0;
    double mExternalDeceleration = 0;
    // The angular fields are fixed point like the rest; none is visited through Angle, which would
    // read 2 bytes and shift all that follow.
    double mAngularAcceleration = 0;
    double mAngularDeceleration = 0;
    double mMaximumAngularVelocity = 0;
    double mAngularRecenteringVelocity = 0;
    double mFastAngularVelocity = 0;
    double mFastAngularMaximum = 0;
    double mMaximumElevation = 0;
    double mExternalAngularDeceleration = 0;
    double mStepDelta = 0;
    double mStepAmplitude = 0;
    double mRadius = 0;
    double mHeight = 0;
    double mDeadHeight = 0;
    double mCameraHeight = 0;
    double mSplashHeight = 0;
    double mHalfCameraSeparation = 0;

    // As all fields share one type, the compiler cannot notice two lines in the wrong order.
    static void ForEachField(auto& record, auto visit)
    {
        visit("Maximum Forward Velocity", record.mMaximumForwardVelocity);
        visit("Maximum Backward Velocity", record.mMaximumBackwardVelocity);
        visit("Maximum Perpendicular Velocity", record.mMaximumPerpendicularVelocity);
        visit("Acceleration", record.mAcceleration);
        visit("Deceleration", record.mDeceleration);
        visit("Airborne Deceleration", record.mAirborneDeceleration);
        visit("Gravitational Acceleration", record.mGravitationalAcceleration);
        visit("Climbing Acceleration", record.mClimbingAcceleration);
        visit("Terminal Velocity", record.mTerminalVelocity);
        visit("External Deceleration", record.mExternalDeceleration);
        visit("Angular Acceleration", record.mAngularAcceleration);
        visit("Angular Deceleration", record.mAngularDeceleration);
        visit("Maximum Angular Velocity", record.mMaximumAngularVelocity);
        visit("Angular Recentering Velocity", record.mAngularRecenteringVelocity);
        visit("Fast Angular Velocity", record.mFastAngularVelocity);
        visit("Fast Angular Maximum", record.mFastAngularMaximum);
        visit("Maximum Elevation", record.mMaximumElevation);
        visit("Eternal Angular Deceleration", record.mExternalAngularDeceleration);
        visit("Step Delta", record.mStepDelta);
        visit("Step Amplitude", record.mStepAmplitude);
        visit("Radius", record.mRadius);
        visit("Height", record.mHeight);
        visit("Dead Height", record.mDeadHeight);
        visit("Camera Height", record.mCameraHeight);
        visit("Splash Height", record.mSplashHeight);
        visit("Half Camera Separation", record.mHalfCameraSeparation);
    }
};
