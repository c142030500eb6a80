#pragma once

#include "foundation/Singleton.h"

namespace fm {

class CropMgr;

/// Builds the plots of each farm object that the farm controller makes, passes the workers' sowing on, and delivers
/// each harvest to the customers waiting at the farm.
///
/// It starts first of the world's controllers, so that its harvest handler runs before the workers'.
class CropCtrl : public Singleton<CropCtrl> {
public:
    /// Listens for the farms' plots to be made, sown and harvested.
    void Init();
    /// Forgets the world's plots and stops listening.
    void OnCloseGame();

    /// Sets up every plot of a farm for its crop, its production time and its output.
    void RefreshCropGrid(int gridId);
    /// A worker has sown a plot.
    void OnSow(int gridId, int cropGridId);
    /// Takes one waiting customer for each item of the harvest, at once, and sends them their produce 0.2 s apart.
    void OnHarvest(int gridId, int cropGridId);

private:
    friend Singleton;
    CropCtrl() = default;

    CropMgr* _mgr = nullptr;
};

}  // namespace fm
