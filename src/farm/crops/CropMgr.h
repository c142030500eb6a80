#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "state/config/records/FarmConfigs.h"

namespace fm {

class CropGridBase;
struct CropInfo;

/// The plots of the farms of this world, by farm grid, and the crops' rows, which last the run.
class CropMgr : public Singleton<CropMgr> {
public:
    /// The farm's plots, or an empty list.
    List<Ref<CropGridBase>> GetCropGridsById(int gridId) const;
    /// Null, and logged, past the farm's last plot.
    Ref<CropGridBase> GetCropGridById(int gridId, int cropGridId) const;
    /// Replaces the farm's earlier plots. An empty list is logged and not kept.
    void AddToCropGridTransDic(int gridId, const List<Ref<CropGridBase>>& grids);
    /// A crop with default fields, and logged, for an unknown id.
    CropInfo GetCropInfoByCropId(int cropId) const;
    /// Null, and logged, for an unknown id.
    Ptr<const CropConfig> GetCropConfigByCropId(int cropId) const;
    /// Claims the farm's first plot that no worker has, for good; null when there is none.
    Ref<CropGridBase> GetTargetFarmingGrid(int gridId);
    /// From a farm to its plots.
    const OrderedMap<int, List<Ref<CropGridBase>>>& GetGridDic() const { return _cropGridDic; }
    /// Every plot of the farm takes that crop's icon.
    void UpdateFlyIcon(int gridId, int cropId);

    /// The farm's speed button is pressed, or held for another 0.3 s; and released.
    void AddSpeedClickDown(int farmId);
    void AddSpeedClickUp(int farmId);
    /// The production-speed boost starts and ends: every bubble shows it.
    void FarmerAddSpeed();
    void FarmerAddSpeedEnd();
    /// The power boost starts and ends on that farm.
    void Power(int farmId);
    void PowerOver(int farmId);

    /// Forgets the world's plots.
    void OnCloseGame();

private:
    friend Singleton;
    CropMgr();

    OrderedMap<int, List<Ref<CropGridBase>>> _cropGridDic;
    OrderedMap<int, CropConfig> _cropConfigs;
};

}  // namespace fm
