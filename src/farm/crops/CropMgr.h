#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"

namespace fm {

class CropGridBase;

/// The crop plots of the farms of this world.
class CropMgr : public Singleton<CropMgr> {
public:
    /// Gives the farm's plots the icon of the produce that they now yield.
    void UpdateFlyIcon(int gridId, int cropId);

    /// From a farm to its plots.
    const OrderedMap<int, List<Ref<CropGridBase>>>& GetGridDic() const { return _gridDic; }  // TODO(crops)
    /// The power boost starts and ends on the farm's plots.
    void Power(int /*farmId*/) {}      // TODO(crops)
    void PowerOver(int /*farmId*/) {}  // TODO(crops)
    /// Replaces the farm's plots; list index = plot number.
    void AddToCropGridTransDic(int gridId, const List<Ref<CropGridBase>>& grids);
    /// Claims the farm's first plot that no worker has claimed; null if there is none.
    Ref<CropGridBase> GetTargetFarmingGrid(int gridId);

private:
    friend Singleton;
    CropMgr() = default;

    OrderedMap<int, List<Ref<CropGridBase>>> _gridDic;
};

}  // namespace fm
