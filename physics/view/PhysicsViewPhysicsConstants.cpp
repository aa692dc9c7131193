/*
 * Builds the form for a PhysicsConstants record, made entirely of Real fields with the identifiers
 * 224 to 249. Five tables become five titled boxes, and two of those are joined first, so that
 * four cells fill a grid of two columns and two rows. The grid itself is the form and goes to
 * AddForm without another sizer around it.
 */
#include "physics/view/PhysicsView.h"

void PhysicsView::CreatePhysicsConstants()
{
    using Constants = PhysicsConstants;

    // The ten fields take 224 to 233 and the Gap none, so the steps begin at 234. The five tables
    // follow each other without a break, so a field added here needs a number from outside their
    // ranges.
    const Fields movement = {
        Real(224, _("Max. forward velocity:"), &Constants::mMaximumForwardVelocity),
        Real(225, _("Max. backward velocity:"), &Constants::mMaximumBackwardVelocity),
        Real(226, _("Max. perpendicular velocity:"), &Constants::mMaximumPerpendicularVelocity),
        Gap(10),
        Real(227, _("Acceleration:"), &Constants::mAcceleration),
        Real(228, _("Deceleration:"), &Constants::mDeceleration),
        Real(229, _("Airborne deceleration:"), &Constants::mAirborneDeceleration),
        Real(230, _("Gravitational acceleration:"), &Constants::mGravitationalAcceleration),
        Real(231, _("Climbing acceleration:"), &Constants::mClimbingAcceleration),
        Real(232, _("Terminal velocity:"), &Constants::mTerminalVelocity),
        Real(233, _("External deceleration:"), &Constants::mExternalDeceleration),
    };
    const Fields steps = {
        Real(234, _("Step delta:"), &Constants::mStepDelta),
        Real(235, _("Step amplitude:"), &Constants::mStepAmplitude),
    };
    const Fields size = {
        Real(236, _("Radius:"), &Constants::mRadius),
        Real(237, _("Height:"), &Constants::mHeight),
    };
    // The two Head fields edit mFastAngularVelocity and mFastAngularMaximum, so searching for a
    // label's words won't find the member.
    const Fields turning = {
        Real(238, _("Angular acceleration:"), &Constants::mAngularAcceleration),
        Real(239, _("Angular deceleration:"), &Constants::mAngularDeceleration),
        Real(240, _("Maximum angular velocity:"), &Constants::mMaximumAngularVelocity),
        Real(241, _("Angular recentering velocity:"), &Constants::mAngularRecenteringVelocity),
        Real(242, _("Head angular velocity:"), &Constants::mFastAngularVelocity),
        Real(243, _("Head angular maximum:"), &Constants::mFastAngularMaximum),
        Real(244, _("Maximum elevation:"), &Constants::mMaximumElevation),
        Real(245, _("External angular deceleration:"), &Constants::mExternalAngularDeceleration),
    };
    const Fields heights = {
        Real(246, _("Dead height:"), &Constants::mDeadHeight),
        Real(247, _("Camera height:"), &Constants::mCameraHeight),
        Real(248, _("Splash height:"), &Constants::mSplashHeight),
        Real(249, _("Half camera separation:"), &Constants::mHalfCameraSeparation),
    };

    // Two columns, with 20 pixels between the rows and 10 between the columns.
    mPhysicsConstantsSizer = new wxFlexGridSizer(2, 20, 10);
    mPhysicsConstantsSizer->Add(mControls.GridBox(_("Movement"), movement), 0, wxEXPAND);
    // Both boxes share one cell. Added separately, Player Size would start the second row, Turning
    // would move to the right column and Heights to a third row.
    wxSizer* stepsAndSize = Column({
        mControls.GridBox(_("Steps"), steps),
        mControls.GridBox(_("Player Size"), size),
    });
    mPhysicsConstantsSizer->Add(stepsAndSize, 0, wxEXPAND);
    // This row has no wxEXPAND, so Heights, with four fields, keeps its own height beside the
    // eight of Turning.
    mPhysicsConstantsSizer->Add(mControls.GridBox(_("Turning/Head Movement"), turning));
    mPhysicsConstantsSizer->Add(mControls.GridBox(_("Heights (for camera)"), heights));
    AddForm(mPhysicsConstantsSizer);
}
