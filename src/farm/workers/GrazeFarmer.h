#pragma once

#include "farm/workers/FarmerBase.h"

namespace fm {

/// The worker of a pen. While customers wait it feeds the animals, walking about the pen between feeds; on the pond
/// farm it looks after them instead.
class GrazeFarmer : public FarmerBase {
public:
    static void Describe(Schema& schema);

    static constexpr float kArriveSqrDistance = 0.01f;
    /// It walks only to points at least this far, squared, unless the pen is too small for that.
    static constexpr float kMinRoamSqrDistance = 0.5f;
    /// The farm where the worker looks after the animals in place of feeding them.
    static constexpr int kLookAfterGridId = 6;

    void Init() override;
    void SetDestination(Vec3 target, FarmerWorkType workType, int cropGirdId) override;
    void SetLookDirection(Vec3 plotPos) override { FarmerBase::SetLookDirection(plotPos); }
    void SetFeedZone(Vec3 centerPoint, Vec3 offsetPoint) override { FarmerBase::SetFeedZone(centerPoint, offsetPoint); }
    void SetWorking() override;
    void SetIdle() override;

    /// Called by the clip.
    void ShowFeedingParticle();

    void SetFarmerState(FarmerState state);

protected:
    void Step() override;

private:
    void Arrive();
    /// Squared, and no more than the pen allows.
    float MinRoamSqrDistance() const;

    Ref<Node> _particleTrans;
};

}  // namespace fm
