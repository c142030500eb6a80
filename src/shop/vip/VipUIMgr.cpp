/*
 * Chooses coins or gems, draws the amount, raises it by the card bonus and writes both into the
 * single record that the page shows.
 */
#include "shop/vip/VipUIMgr.h"

#include "engine/core/Random.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/config/records/WorldConfigs.h"

namespace fm {
namespace {

/// The card bonus that raises the visitor's reward, as a fraction.
constexpr int kVipRewardBonus = 35;

}  // namespace

int VipUIMgr::GetAwardItem(const VipAdConfig& row) {
    // A weight of 0.7 gives coins on a draw of 0.4 and gems on 0.8. The tutorial skips the draw.
    if (UIGuide::isGuide || row.weight > Random::Game().Value()) return kCoins;
    return kGems;
}

double VipUIMgr::GetAwardCount(const VipAdConfig& row, int itemId) {
    if (itemId == kGems) return Random::Game().Range(row.gemMin, row.gemMax);
    return Data::saleMin * Random::Game().Range(row.coinMin, row.coinMax);
}

void VipUIMgr::SetVipUIData(const VipAdConfig& row) {
    const int itemId = GetAwardItem(row);
    const double count = GetAwardCount(row, itemId);
    if (itemId == kGems) preGemCount = static_cast<int>(count);
    _data->SetAwardItemId(itemId);
    // With a bonus of 0.1, 5 gems become 5.5, while preGemCount keeps the 5.
    _data->SetAwardItemCount(count * (1 + Data::GetOtherUpgradeAdd(kVipRewardBonus)));
}

}  // namespace fm
