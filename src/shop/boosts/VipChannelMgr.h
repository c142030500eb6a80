#pragma once

#include <cstdint>
#include <memory>

#include "foundation/Singleton.h"
#include "shop/boosts/VipBoostRun.h"

namespace fm {

struct VipChannelData;

/// The state of the fast-gate boost, for the whole run: whether it runs and since when, and whether its offer may show.
class VipChannelMgr : public Singleton<VipChannelMgr> {
public:
    ~VipChannelMgr() override;

    /// While it runs, the first customer of each gate channel checks in at once.
    bool vipChannelIsOpen = false;
    /// The offer's window is open: a crowded gate may ask for its button.
    bool vipChannelBtnCanShow = false;
    /// The local date of the boost's start, in ticks; 0 when none runs.
    std::int64_t lastVipChannelTicks = 0;

    /// Reads the stored start; the boost runs again if its time is not up.
    void InitLastVipChannelTicks();
    /// Seconds of the boost left; 0 or less when none runs.
    float GetVipChannelRemainTime() const;
    static float GetUseTimeSecond(std::int64_t startTicks);
    void OnVipChannelOpen();
    void OnVipChannelOver();
    /// Stores the start.
    void SaveData() const;
    void OnCloseGame() const { SaveData(); }

    /// Fills the page's record with the boost's figures.
    void SetVipChannelData();
    /// The page's record, made with the manager.
    VipChannelData* GetData() const { return _data.get(); }
    void SetHasVipChannel(bool value) { vipChannelIsOpen = value; }
    void SetVipChannelBtnCanShow(bool value) { vipChannelBtnCanShow = value; }

private:
    friend Singleton;
    VipChannelMgr();

    std::unique_ptr<VipChannelData> _data;
    VipBoostRun _run;
};

}  // namespace fm
