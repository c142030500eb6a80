#pragma once

#include <memory>

#include "foundation/Singleton.h"
#include "shop/vip/VipUIData.h"

namespace fm {

struct VipAdConfig;

/// Rolls the VIP visitor's offer and keeps it for its page. It lives for the whole run.
class VipUIMgr : public Singleton<VipUIMgr> {
public:
    static constexpr int kCoins = 1;
    static constexpr int kGems = 2;

    /// Rolls a new offer from the row into the record.
    void SetVipUIData(const VipAdConfig& row);
    VipUIData* GetVipUIData() const { return _data.get(); }

    /// Coins in the tutorial, or by the row's weight; else gems.
    static int GetAwardItem(const VipAdConfig& row);
    /// Gems are drawn from the row's range; coins are that many minutes of income.
    static double GetAwardCount(const VipAdConfig& row, int itemId);

    void OnCloseGame() {}

    // Kept for the offer after this one; nothing reads them yet.
    int preCoinCount = 0;
    int preGemCount = 0;
    bool preHasGet = true;

private:
    friend Singleton;
    VipUIMgr() : _data(std::make_unique<VipUIData>()) {}

    std::unique_ptr<VipUIData> _data;
};

}  // namespace fm
