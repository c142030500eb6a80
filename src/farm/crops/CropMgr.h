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

private:
    friend Singleton;
    CropMgr() = default;

    OrderedMap<int, List<Ref<CropGridBase>>> _gridDic;
};

}  // namespace fm
