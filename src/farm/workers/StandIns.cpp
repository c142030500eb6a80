#include "engine/scene/Node.h"
#include "farm/crops/CropGridBase.h"
#include "farm/crops/CropMgr.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGrid.h"

// Neutral bodies for what the workers call of their neighbours, until those are built.

namespace fm {

void CropMgr::AddToCropGridTransDic(int gridId, const List<Ref<CropGridBase>>& grids) {
    if (!grids.empty()) _gridDic[gridId] = grids;  // TODO(crops)
}

Ref<CropGridBase> CropMgr::GetTargetFarmingGrid(int gridId) {
    // TODO(crops)
    const auto grids = _gridDic.Find(gridId);
    if (!grids) return nullptr;
    for (const Ref<CropGridBase>& grid : *grids) {
        if (grid && grid->isLeisure) {
            grid->isLeisure = false;
            return grid;
        }
    }
    return nullptr;
}

}  // namespace fm
