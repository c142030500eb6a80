#pragma once

#include <memory>

#include "foundation/Singleton.h"

namespace fm {

struct VipTrainData;

/// The train offer's page record, for the whole run. The train is a single event and keeps no state.
class VipTrainMgr : public Singleton<VipTrainMgr> {
public:
    ~VipTrainMgr() override;

    /// Draws the customers the page shows.
    void SetVipTrainData();
    VipTrainData* GetData() const { return _data.get(); }
    void OnCloseGame() const {}

private:
    friend Singleton;
    VipTrainMgr();

    std::unique_ptr<VipTrainData> _data;
};

}  // namespace fm
