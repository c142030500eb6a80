#pragma once

#include "farm/workers/FarmerBase.h"

namespace fm {

/// The worker of a plant plot. While customers wait it waters and weeds about its plot, or, on a plot with a feed
/// zone, looks after it; it mows the ripe crop.
class PlantFarmer : public FarmerBase {
public:
    static void Describe(Schema& schema);

    static constexpr float kArriveSqrDistance = 0.005f;
    /// Half the side of the square about its home where a worker without a feed zone roams.
    static constexpr float kRoamHalfSide = 0.7f * 0.2f;

    void Init() override;
    void SetDestination(Vec3 target, FarmerWorkType workType, int cropGirdId) override;
    void DoMowing() override;
    void SetLookDirection(Vec3 plotPos) override { FarmerBase::SetLookDirection(plotPos); }
    void SetFeedZone(Vec3 centerPoint, Vec3 offsetPoint) override { FarmerBase::SetFeedZone(centerPoint, offsetPoint); }
    void SetWorking() override;
    void SetIdle() override;

    // Called by the clips.
    void ShowWeedingParticle();
    /// Only on the first farm.
    void ShowMowingParticle();

    void SetFarmerState(FarmerState state);

protected:
    void Awake() override;
    void Step() override;

private:
    void Arrive();
    /// Off to another spot once the present work is done.
    void WalkOn(FarmerWorkType workWithoutZone);
    Vec3 RandomPoint() const;
    void ShowTools(FarmerState state);
    Ref<Node> wateringFarmTool();
    Ref<Node> mowingFarmTool();

    Ref<Node> _wateringFarmTool;
    Ref<Node> _mowingFarmTool;
    Ref<Node> _wateringParticle;
    Ref<Node> _weedingParticle;
    Ref<Node> _mowingParticle;
};

}  // namespace fm
