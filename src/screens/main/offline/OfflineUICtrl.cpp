/*
 * Decides when the offer of an absence opens and turns the claims of the page into payments.
 * FristShowOfflinePanel has the manager check and fill its record, then opens the page after a
 * short delay. Claims come back through the static events of OfflineUIEvent: OnGetOfflineAward
 * settles the price, and OnGetOfflineAwardSuccess lets the manager carry out the claim.
 * OnCloseGame ends the listening and any opening still pending.
 */
#include "screens/main/offline/OfflineUICtrl.h"

#include "engine/core/Strings.h"
#include "engine/reactive/Timer.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/main/offline/OfflineMgr.h"
#include "screens/main/offline/OfflineUIData.h"
#include "screens/main/offline/OfflineUIEvent.h"
#include "screens/main/offline/OfflineUIPanel.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kNoGemsText = "169";

// Reads the gems left at the moment of the call, so it has to run after the cost is taken.
void SendGemsSpent(int cost) {
    KelAnalystic::Analystic("kd_cost_item_new",
                            {{"method", "offline"},
                             {"item_num", ToText(cost)},
                             {"item_left", UnitUtils::ConvertToUnit(PlayerMgr::Instance().GetItemNum(Item::Gem), 2)}});
}

}  // namespace

OfflineUICtrl::OfflineUICtrl() : mgr(OfflineMgr::Instance()) {
    AddListeners();
    flyTargetPos = Vec3(0);
}

OfflineUICtrl::~OfflineUICtrl() = default;

void OfflineUICtrl::AddListeners() {
    OfflineUIEvent::showOfflineUIPanel.Add(this, &OfflineUICtrl::ShowUI);
    OfflineUIEvent::onBuyOfflineAgentSuccess.Add(this, &OfflineUICtrl::OnBuyOfflineAgentSuccess);
    OfflineUIEvent::onGetOfflineAward.Add(this, &OfflineUICtrl::OnGetOfflineAward);
    OfflineUIEvent::onGetOfflineAwardSuccess.Add(this, &OfflineUICtrl::OnGetOfflineAwardSuccess);
}

// Mirrors AddListeners line by line; a handler added there needs its line here, as the events are
// static and outlive one world.
void OfflineUICtrl::RemoveListeners() {
    OfflineUIEvent::showOfflineUIPanel.Remove(this, &OfflineUICtrl::ShowUI);
    OfflineUIEvent::onBuyOfflineAgentSuccess.Remove(this, &OfflineUICtrl::OnBuyOfflineAgentSuccess);
    OfflineUIEvent::onGetOfflineAward.Remove(this, &OfflineUICtrl::OnGetOfflineAward);
    OfflineUIEvent::onGetOfflineAwardSuccess.Remove(this, &OfflineUICtrl::OnGetOfflineAwardSuccess);
}

void OfflineUICtrl::OnCloseGame() {
    RemoveListeners();
    mgr.SaveData();
    // A page still waiting for its delay must not open once the world is closed.
    disposable.Cancel();
}

void OfflineUICtrl::FristShowOfflinePanel() {
    // An offer left open keeps its earnings: a new check would measure only the latest absence and replace them.
    const Ref<OfflineUIPanel> page = VoUIPage::GetPage<OfflineUIPanel>();
    // A page that has paid does not count as open, so the next absence can be offered.
    const bool offerOpen = page && page->isActive() && !page->HasPaid();
    if (!offerOpen && mgr.NeedShowOfflinePanel()) {
        // The record must be filled before the page opens, because the page copies its coins from
        // it when it becomes active.
        UpdateOfflineUIData();
        disposable.Cancel();
        disposable = Timer::After(this, kShowDelay, [this] { ShowUI(); });
    }
    // Set whatever the answer, so that the check runs once between two saves.
    PlayerMgr::Instance().hasShowOfflinePanel = true;
}

void OfflineUICtrl::UpdateOfflineUIData() {
    mgr.UpdateAwardNum(FarmGridMgr::Instance().GetFarmInfos());
}

void OfflineUICtrl::ShowUI() {
    VoUIPage::ShowPage<OfflineUIPanel>(PageData(mgr.GetData()));
}

void OfflineUICtrl::OnGetOfflineAward(GetAwardType type, Vec3 pos) {
    // Kept for the later steps: the ad answers after this call has returned, and
    // OnGetOfflineAwardSuccess is given only the type.
    flyTargetPos = pos;
    switch (type) {
        case GetAwardType::Ad:
            ZqAdsInterface::ShowRewardAd(AdTag::offline, {this, &OfflineUICtrl::WatchAdCallBack});
            return;
        case GetAwardType::Gem: {
            // Gems are never taken for a page that has paid already.
            const Ref<OfflineUIPanel> page = VoUIPage::GetPage<OfflineUIPanel>();
            if (page && page->HasPaid()) return;
            const int cost = OfflineConst::offlineAwardCostGemCount();
            PlayerMgr& player = PlayerMgr::Instance();
            if (!player.CheckItemIsEnough(Item::Gem, cost)) {
                VoUIPage::ShowPage<TipUIPanel>(kNoGemsText);
                return;
            }
            // The cost can still be refused after the check above, and then nothing is paid.
            if (!player.CostItem(Item::Gem, cost)) return;
            OnGetOfflineAwardSuccess(GetAwardType::Gem);
            SendGemsSpent(cost);
            return;
        }
        case GetAwardType::Normal: OnGetOfflineAwardSuccess(GetAwardType::Normal); return;
    }
}

void OfflineUICtrl::OnGetOfflineAwardSuccess(GetAwardType type) {
    // The claim goes first, since without a page it is figured from the record that the next line
    // works out anew.
    mgr.DoGetOfflineAward(type, flyTargetPos);
    UpdateOfflineUIData();
}

void OfflineUICtrl::WatchAdCallBack(bool completed) {
    if (completed) {
        OnGetOfflineAwardSuccess(GetAwardType::Ad);
    } else {
        // An ad that was not finished becomes a plain claim and comes back through
        // OnGetOfflineAward, which pays the page's coins without another ad.
        OfflineUIEvent::onGetOfflineAward.Raise(GetAwardType::Normal, flyTargetPos);
    }
}

void OfflineUICtrl::OnBuyOfflineAgentSuccess() {
    // Ownership comes first, so that the new figures use the agent's cap. With no bonus, 300
    // minutes away then count as 300 instead of 120. The page's own offer does not change.
    mgr.OnBuyOfflineAgent();
    UpdateOfflineUIData();
    if (const Ref<OfflineUIPanel> page = VoUIPage::GetPage<OfflineUIPanel>()) page->BuyAgentComplete();
}

}  // namespace fm
