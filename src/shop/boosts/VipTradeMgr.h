#pragma once

#include <cstdint>
#include <memory>

#include "foundation/Singleton.h"
#include "shop/boosts/VipBoostRun.h"

namespace fm {

struct VipTradeData;

/// The state of the fast-sale boost, for the whole run: whether it runs and since when.
class VipTradeMgr : public Singleton<VipTradeMgr> {
public:
    ~VipTradeMgr() override;

    /// While it runs, a customer at a farm counter trades at once.
    static inline bool vipTradeIsOpen = false;
    /// The local date of the boost's start, in ticks; 0 when none runs.
    std::int64_t lastVipTradeTicks = 0;

    /// Reads the stored start; the boost runs again if its time is not up.
    void InitLastVipTradeTicks();
    /// Seconds of the boost left; 0 or less when none runs.
    float GetVipTradeRemainTime() const;
    static float GetUseTimeSecond(std::int64_t startTicks);
    void OnVipTradeOpen();
    void OnVipTradeOver();
    /// Stores the start.
    void SaveData() const;
    void OnCloseGame() const { SaveData(); }

    /// Fills the page's record with the boost's figures.
    void SetVipTradeData();
    /// The page's record, made with the manager.
    VipTradeData* GetData() const { return _data.get(); }
    void SetHasVipTrade(bool value) { vipTradeIsOpen = value; }

private:
    friend Singleton;
    VipTradeMgr();

    std::unique_ptr<VipTradeData> _data;
    VipBoostRun _run;
};

}  // namespace fm
