/*
 * Measures an absence from the saved stamp, works out what it pays and carries out the claims on
 * it. NeedShowOfflinePanel takes the measurement into the one record, UpdateAwardNum turns it into
 * coins through Figure, and DoGetOfflineAward acts on a claim, mostly through the open page. The
 * order matters: UpdateAwardNum does not measure again but uses the minutes already in the record.
 * SaveData starts the next absence.
 */
#include "screens/main/offline/OfflineMgr.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "screens/main/offline/OfflineUIData.h"
#include "screens/main/offline/OfflineUIPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/store/ShopMgr.h"
#include "state/Data.h"
#include "state/config/builtin/ValueClass.h"
#include "state/config/records/ShopConfigs.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr std::int64_t kTicksPerMinute = DateTime::kTicksPerSecond * 60;

/// A cap in whole minutes, lengthened by the bonus factor in single precision.
int Cap(float factor, int minutes) {
    return ToInt(factor * static_cast<float>(minutes));
}

// The product starts from a double, so large incomes are not cut to single precision: 100 a minute
// for 120 minutes at factor 1.5 and decay 0.5 gives 9000.
double Coins(double saleMin, int minutes, float incomeFactor, float decay) {
    return saleMin * minutes * static_cast<double>(incomeFactor) * static_cast<double>(decay);
}

}  // namespace

OfflineMgr::OfflineMgr() : data(std::make_unique<OfflineUIData>()) {
    data->offlineTime = GetOfflineTimeMinutes();
    // The save is read for this flag only here; later OnBuyOfflineAgent keeps the record and the
    // save in step.
    data->hasAgent = GetHasOfflineAgent();
}

// Defined here because the header only declares OfflineUIData, and the unique_ptr needs the full
// type to delete it.
OfflineMgr::~OfflineMgr() = default;

int OfflineMgr::GetOfflineTimeMinutes() const {
    // A stamp that cannot be read is logged by the save file and counts as none.
    const std::optional<DateTime> stamp = SaveFile::Load<DateTime>(SaveKey::lastOfflineTime);
    if (!stamp) return 0;
    // The division drops the part minute toward 0: 119 seconds away count as 1 minute, and a clock
    // set back by 90 seconds gives -1.
    const std::int64_t minutes = (Time::Now().ticks - stamp->ticks) / kTicksPerMinute;
    // Clamped while still 64 bits wide, since a stamp far from now could give more minutes than an
    // int holds.
    return static_cast<int>(std::clamp<std::int64_t>(minutes, INT_MIN, INT_MAX));
}

bool OfflineMgr::NeedShowOfflinePanel() {
    if (UIGuide::isGuide) return false;
    if (ChangeNameMgr::Instance().isFirstChange()) return false;
    data->offlineTime = GetOfflineTimeMinutes();
    // SaveData clears the flag, so one save allows one offer. With the limit at 2, an absence of 1
    // minute or a negative one is refused and 2 minutes pass.
    if (PlayerMgr::Instance().hasShowOfflinePanel || data->offlineTime < OfflineConst::minLimit) return false;
    // A new offer starts with no claim taken; without this an ad seen for an earlier absence would
    // block the doubling of this one.
    data->hasAdGet = false;
    data->hasGemGet = false;
    data->hasNormalGet = false;
    return true;
}

// Takes all its inputs as arguments and touches no state. For 300 minutes away without the agent
// and a capBonus of 0.5, the caps are 180 and 1080, so awardMinutes is 180 and agentMinutes 300.
// At 100 a minute, no income bonus and a decay of 0.5 that makes 9000 and 15000 coins.
OfflineAward OfflineMgr::Figure(int minutesAway, bool hasAgent, float capBonus, double saleMin, float incomeBonus,
                                float decay) {
    const float capFactor = 1.0f + capBonus;
    const int normalCap = Cap(capFactor, OfflineConst::normalOfflineTimeLimit);
    const int agentCap = Cap(capFactor, OfflineConst::agentOfflineTimeLimit);
    OfflineAward award;
    if (hasAgent) {
        award.awardMinutes = std::min(minutesAway, agentCap);
        award.agentMinutes = minutesAway;
    } else {
        award.awardMinutes = std::min(minutesAway, normalCap);
        award.agentMinutes = std::min(minutesAway, agentCap);
    }
    const float incomeFactor = 1.0f + incomeBonus;
    award.awardNum = Coins(saleMin, award.awardMinutes, incomeFactor, decay);
    award.agentAwardNum = Coins(saleMin, award.agentMinutes, incomeFactor, decay);
    return award;
}

void OfflineMgr::UpdateAwardNum(const List<Ref<FarmInfo>>& farmInfos) {
    // The list only tells whether there are farms; the income itself comes from Data. With none,
    // the record keeps its last figures.
    if (farmInfos.empty() || !data) return;
    const float capBonus = Data::GetOtherUpgradeAdd(kCapBonusIndex);
    Data::UpdateUpgradeAdd();
    Data::UpdateSaleMin();
    const OfflineAward award = Figure(data->offlineTime, data->hasAgent, capBonus, Data::saleMin,
                                      Data::GetOtherUpgradeAdd(kIncomeBonusIndex), ValueClass::offrevenuedecay[0]);
    data->validOfflineTime = award.awardMinutes;
    data->awardNum = award.awardNum;
    data->agentAwardNum = award.agentAwardNum;

    // Without the row, or before the store knows the product, the last known values stay.
    ShopMgr& shop = ShopMgr::Instance();
    if (const Ptr<const GemGoodsConfig> row = shop.GetAgentGoodsConfig()) {
        data->goodsId = row->id;
        if (const Ptr<const StoreProduct> product = shop.GetProductByGemConfig(row)) {
            data->agentEmployPriceStr = product->priceText;
        }
    }
    data->hasShowOfflineContent = PlayerMgr::Instance().hasShowOfflinePanel;
}

void OfflineMgr::DoGetOfflineAward(GetAwardType type, Vec3 pos) {
    const Ref<OfflineUIPanel> page = VoUIPage::GetPage<OfflineUIPanel>();
    // The claims multiply what the page offers. Hiring the helper meanwhile recomputes the record with the longer
    // cap, which pays only from the next absence on.
    const double offered = page ? page->offlineCoin : data->awardNum;
    switch (type) {
        // Nothing is paid here: an offer of 500 becomes 1000 on the page, and the coins follow
        // when the player collects them.
        case GetAwardType::Ad:
            // One showing doubles once.
            if (data->hasAdGet) return;
            data->hasAdGet = true;
            if (page) page->HiddenBtn(offered, offered * OfflineConst::AdAwardCoefficient);
            return;
        case GetAwardType::Gem: {
            data->hasGemGet = true;
            const double coins = offered * OfflineConst::gemAwardCoefficient;
            if (page) {
                // PayOut refuses a page that has paid already, so a repeated claim adds no coins.
                page->PayOut(coins, pos);
            } else {
                EffectCtrl::Instance().ShowFlyCoinAnim(pos, coins, ItemGetType::Award);
            }
            return;
        }
        case GetAwardType::Normal:
            // An ad that was not finished still leaves the plain earnings, paid as the continue button pays them.
            data->hasNormalGet = true;
            if (page) page->PayOut(page->offlineCoin, page->AwardPosition());
            return;
    }
}

void OfflineMgr::OnBuyOfflineAgent() {
    data->hasAgent = true;
    // Saved at once, so that the next run's constructor finds the agent.
    SaveFile::Save(SaveKey::hasOfflineAgent, true);
}

void OfflineMgr::SaveData() {
    // The record's offlineTime is left alone, so an offer still open keeps the absence it was
    // worked out from.
    PlayerMgr::Instance().hasShowOfflinePanel = false;
    SaveFile::Save(SaveKey::lastOfflineTime, Time::Now());
}

bool OfflineMgr::GetHasOfflineAgent() const {
    return SaveFile::Load<bool>(SaveKey::hasOfflineAgent).value_or(false);
}

}  // namespace fm
