#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "farm/workers/FarmerInfo.h"
#include "foundation/Singleton.h"

namespace fm {

class FarmerBase;

/// The kinds of farm worker, read from the worker table once a run, and the workers of this world by farm and by
/// the plot that each tends. A plot has at most one worker and a worker at most one plot.
class FarmerMgr : public Singleton<FarmerMgr> {
public:
    using Farmers = List<Ref<FarmerBase>>;

    /// A kind for that job, drawn at random; -1 if there is none.
    int GetFarmerIdByCropType(CropType type) const;
    /// Null, and logged, for an unknown kind.
    Ptr<const FarmerInfo> GetFarmerInfoById(int farmerId) const;
    /// A copy; empty for a farm without workers.
    Farmers GetFarmerLstByGridId(int gridId) const;
    /// Every farm's workers, by farm.
    const OrderedMap<int, Farmers>& GetFarmerDic() const { return _farmersDic; }
    /// Null when nobody tends the plot; logged when the farm has no plot map at all.
    Ref<FarmerBase> GetFarmerByGridIdAndCropGridId(int gridId, int cropGridId) const;

    /// Lists a worker at its farm, once.
    void AddToFarmerDic(int gridId, Ref<FarmerBase> farmer);
    /// A plot that already has a worker keeps it. A worker that tended another plot leaves it.
    void AddToFarmingFarmerDic(int gridId, int cropGridId, Ref<FarmerBase> farmer);
    /// Forgets the workers of one farm, or of all, and the plots they tend.
    void ClearFarmerDicByGridId(int gridId);
    void ClearFarmingFarmerDicByGridId(int gridId);
    void ClearFarmerDic();
    void ClearFarmingFarmerDic();

    /// Sets the farm's workers to work while customers wait there, else idle. Called whenever the farm's waiting
    /// list changes.
    void UpdateFarmerWorking(int farmId);
    /// The production boost begins or ends for every worker.
    void ShowEffect();
    void HiddenEffect();
    /// The level-up sparkle at each of the farm's workers.
    void PlayEffectFarmer(int farmId);

    /// Forgets this world's workers; the kinds stay.
    void OnCloseGame();

    OrderedMap<int, Farmers> _farmersDic;
    OrderedMap<int, OrderedMap<int, Ref<FarmerBase>>> _farmingFarmerDic;

private:
    friend Singleton;
    FarmerMgr() { InitConfigs(); }

    void InitConfigs();

    OrderedMap<int, FarmerInfo> _farmerInfos;
    OrderedMap<CropType, List<int>> _cropTypefarmerIdMap;
};

}  // namespace fm
