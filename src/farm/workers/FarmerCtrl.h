#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/Singleton.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

class CropGridBase;
class FarmGrid;
class FarmerBase;
class FarmerMgr;
struct FarmerInfo;
struct FarmInfo;

/// Puts each farm's workers into the world, as many as its worker level, one a plot, and sends them where the plots
/// need them. Its world starts with `Init` and ends with `OnCloseGame`.
class FarmerCtrl : public Singleton<FarmerCtrl> {
public:
    /// After the plots' controller, so that a harvest is delivered before its worker is sent back.
    void Init();
    void OnCloseGame();

    /// The farm object was made anew: its workers are replaced.
    void OnSpawnFarmer(int gridId);
    /// The worker level rose: the missing workers join.
    void OnRefreshFarmer(int gridId);
    void OnCropMature(int gridId, int cropGridId);
    /// The plot's worker goes back to sow it again.
    void OnHarvest(int gridId, int cropGridId);

private:
    friend Singleton;
    FarmerCtrl() = default;

    void CreateFarmer(int gridId);
    /// The kind of worker that the farm gets, or null.
    Ptr<const FarmerInfo> PickFarmerInfo(const FarmInfo& farm);
    /// One worker on the next free plot; false when none is free or it could not be made.
    bool SpawnFarmer(int gridId, FarmGrid& farmGrid, const FarmerInfo& info);
    /// Gives the worker the plot's feed zone, if any, and tells where its home on the plot is.
    static Vec3 PrepareHome(FarmerBase& farmer, const CropGridBase& plot, CropType job);
    /// Sends it home to the plot, which it then tends.
    void SendHome(FarmerBase& farmer, CropGridBase& plot);

    Ptr<FarmerMgr> _mgr;
};

}  // namespace fm
