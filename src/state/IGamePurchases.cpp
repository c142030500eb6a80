/*
 * Records what the player has bought, refreshes the screens that show it, and copies purchases to
 * a remote save from which they can be granted again. The Set methods change the local state, and
 * the Save methods each write to the remote store. Resume reads that store back and runs the same
 * Set methods for what is not owned yet, so a restored purchase has the effects of a new one.
 * Screens may be absent at any of these moments, so each is looked up and tested before use.
 */
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveDataInstanceCtrl.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/UICtrl.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/farm/managers/UIWatchManager.h"
#include "screens/main/offline/OfflineMgr.h"
#include "screens/main/offline/OfflineUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/boosts/VipChannelPanel.h"
#include "shop/boosts/VipTradePanel.h"
#include "shop/boosts/VipTrainPanel.h"
#include "shop/offers/ChristmasLogic.h"
#include "shop/store/ShopCtrl.h"
#include "shop/store/ShopEvent.h"
#include "shop/store/ShopMgr.h"
#include "shop/store/popups/UIAds.h"
#include "shop/vip/VipUIPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/IGameParts.h"
#include "state/config/builtin/Upgrade.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

// The purchases of `IGame`, and the remote save that keeps them.

namespace fm {
namespace {

using igame::Key;
using igame::MainScreen;

/// The row of `ManagerExcel` whose manager comes with the subscription.
constexpr int kSubscriptionManager = 31;

}  // namespace

// The flag is set and stored before any screen is touched, so that the updates below find the ads
// already removed. Calling it again repeats only the refresh.
void IGame::SetNoAds() {
    noAds = true;
    Preferences::SetInt("Game_NoAds", 1);
    const auto main = MainScreen();
    if (main) {
        main->UpdateNoAdsActive();
        // The popup that sells the removal of ads has nothing left to offer, so it is closed if it
        // is showing.
        if (main->uiAds && main->uiAds->node->IsActiveInHierarchy()) main->CloseUI(main->uiAds->node);
    }
    // These pages are looked up on their own and do not need the main screen, which is why the
    // return for a missing one comes after them.
    if (const auto page = VoUIPage::GetPage<VipChannelPanel>()) page->UpdateBuyAlready();
    if (const auto page = VoUIPage::GetPage<VipTradePanel>()) page->UpdateBuyAlready();
    if (const auto page = VoUIPage::GetPage<VipTrainPanel>()) page->UpdateBuyAlready();
    if (const auto page = VoUIPage::GetPage<VipUIPanel>()) page->UpdateBuyAlready();
    if (!main) return;
    if (main->uiWatchManager && main->uiWatchManager->node->IsActiveInHierarchy()) {
        main->uiWatchManager->UpdateBuyAlready();
    }
    main->onTriggerRecommend();
    main->onRecommendActivityEnd();
}

void IGame::SetNoAdsBtnHidden() {
    if (noAdsBtnHidden) return;
    noAdsBtnHidden = true;
    Preferences::SetInt("Game_NoAdsBtnHidden", 1);
    if (const auto main = MainScreen()) main->UpdateNoAdsActive();
}

// The flag is set first because SetNoAds calls the main screen's onTriggerRecommend, and anything
// that reads isRecommend there should find the offer bought.
void IGame::SetRecommend() {
    isRecommend = true;
    SetNoAds();
}

void IGame::SetGrowBag() {
    ISave::SetInt("Game_HasBuyBag", 1);
}

// Ownership is stored locally and remotely whatever the season; only the visitor and the entrance
// depend on the switch in ValueClass and on a main screen being there.
void IGame::SetChristgift() {
    activeChristmas = true;
    Preferences::SetInt("Zq_Buy1224", 1);
    SaveChristgift();
    const auto main = MainScreen();
    if (main && ValueClass::christgift[0] == 1) {
        main->showSantaClaus();
        if (main->christmasLogic) main->christmasLogic->SetEnterActive(false);
        // The activity's stored time has no further use once the pack is owned.
        if (Preferences::Has("Zq_1224ActivityTime")) Preferences::Delete("Zq_1224ActivityTime");
    }
    Data::UpdateSaleMin();
}

void IGame::SetSubscribe() {
    subscribe = true;
    ISave::SetInt("Game_BuySubscribe", 1);
    // Adds the manager before UpdateSaleMin, so that the income worked out there can count both
    // the subscription and its manager.
    GetManagerMax(kSubscriptionManager);
    Data::UpdateSaleMin();
}

void IGame::SetRewardSubscribe() {
    canGetRewardSubscribe = false;
    ISave::SetInt("Game_RewardSubscribe", 0);
}

// Until this has run, subscribe is false even for an owner, because LoadPurchases does not read
// it.
void IGame::UpdateSubscribeShow() {
    subscribe = ISave::GetInt("Game_BuySubscribe", 0) == 1;
    if (const auto main = MainScreen()) main->TipInitIAP();
}

// The remote save.

void IGame::SaveGift() {
    SaveDataInstanceCtrl::instance().SaveData(SaveKey::hasDoubleGiftBagKey, "1");
}
void IGame::SaveAgent() {
    SaveDataInstanceCtrl::instance().SaveData(SaveKey::hasOfflineAgent, "1");
}
void IGame::SaveDiamond() {
    // Stores the gem count of this moment, so it has to be called again after the count changes
    // for Resume to see the new one.
    SaveDataInstanceCtrl::instance().SaveData("Game_Diamond", ToText(PlayerMgr::Instance().GetItemNum(Item::Gem)));
}
void IGame::SaveCard() {
    // Joins the values in row order: levels 2, 0 and 5 become 2_0_5. The position is the only link
    // to a card, so RestoreCards depends on the rows of Upgrade keeping their order.
    const auto joined = [](const List<int>& values) {
        List<std::string> pieces;
        for (const int value : values) pieces.push_back(std::to_string(value));
        return Join(pieces, "_");
    };
    SaveDataInstanceCtrl::instance().SaveData("Game_CardLv", joined(upgradeLv));
    SaveDataInstanceCtrl::instance().SaveData("Game_CardExp", joined(upgradeExp));
}
void IGame::SaveRecommend2() {
    SaveDataInstanceCtrl::instance().SaveData("recommend2", "1");
}
void IGame::SaveRecommend3() {
    SaveDataInstanceCtrl::instance().SaveData("recommend3", "1");
}
void IGame::SaveChristgift() {
    SaveDataInstanceCtrl::instance().SaveData("christgift", "1");
}
void IGame::SaveNoAds() {
    SaveDataInstanceCtrl::instance().SaveData("Game_NoAds", "1");
}
void IGame::SaveBag() {
    SaveDataInstanceCtrl::instance().SaveData("Game_GrowBag", "1");
}

// Ownership tests keep a second call from repeating the one-time purchases. The growth pack needs
// none, since SetGrowBag only stores the same 1 again.
void IGame::Resume() {
    const auto& remote = SaveDataInstanceCtrl::instance();
    // Logs each value as it is read, which shows afterwards what the remote save held when a
    // restore was asked for.
    const auto read = [&](std::string_view key, std::string_view label) {
        std::string value = remote.GetDataByKey(key);
        Log::Message("{}{}", label, value);
        return value;
    };
    // All values are copied before anything is granted, because a grant can write to the same
    // store, as SetChristgift does.
    const std::string gift = read(SaveKey::hasDoubleGiftBagKey, "Resume_gift_");
    const std::string agent = read(SaveKey::hasOfflineAgent, "Resume_angent_");
    const std::string ads = read("Game_NoAds", "Resume_ads_");
    const std::string gems = read("Game_Diamond", "Resume_gem_");
    const std::string cardLv = read("Game_CardLv", "Game_CardLv");
    const std::string cardExp = read("Game_CardExp", "Game_CardExp");
    const std::string bag = read("Game_GrowBag", "Resume_recommend_");
    const std::string recommend3 = read("recommend3", "Resume_recommend_");
    const std::string recommend2 = read("recommend2", "Resume_recommend_");
    const std::string christgift = read("christgift", "Resume_christgift");

    if (christgift == "1" && !activeChristmas) SetChristgift();
    // The shop controller may be null; the purchases are still granted, and only the calls on it
    // are left out.
    const auto& shopCtrl = UICtrl::Instance().shopCtrl;
    // Either key is enough. This comes before the test for removed ads: SetRecommend sets noAds,
    // so a player who holds both does not go through SetNoAds twice.
    if ((recommend3 == "1" || recommend2 == "1") && !isRecommend) {
        if (shopCtrl) shopCtrl->SetRecommend(true);
        SetRecommend();
    }
    if (gift == "1" && !ShopMgr::Instance().hasDoubleGiftBag()) {
        ShopMgr::Instance().SetHasDoubleGiftBag(true);
        ShopEvent::onHasDoubleGiftBagStateChange.Raise(true);
        Data::UpdateFarmInfo();
        if (shopCtrl) shopCtrl->CreateLiberty();
    }
    if (agent == "1" && !OfflineMgr::Instance().GetHasOfflineAgent()) {
        OfflineUIEvent::onBuyOfflineAgentSuccess.Raise();
        ShopMgr::Instance().UpdateOfflineAgentHasBuyData();
        if (const auto main = MainScreen()) main->UpdateBtnAgentActive();
    }
    if (ads == "1" && !noAds) SetNoAds();
    // Text that is not a number, or a count of 0 or less, leaves the player's gems untouched.
    if (const auto gemNumber = ParseDouble(gems); gemNumber && *gemNumber > 0) {
        PlayerMgr::Instance().ResumeItemGem(*gemNumber);
    }
    // Without stored levels the experience is not restored either.
    if (!cardLv.empty()) RestoreCards(cardLv, cardExp);
    if (bag == "1") SetGrowBag();
    VoUIPage::ShowPage<TipUIPanel>(PageData("744"));
}

// Reads back what SaveCard joined. Levels and experience are handled separately, so a shorter or
// damaged list on one side does not stop the other. Pieces beyond the known cards are ignored, and
// cards beyond the pieces keep their values.
void IGame::RestoreCards(const std::string& levels, const std::string& experience) {
    const List<std::string> levelTexts = Split(levels, '_');
    const List<std::string> expTexts = Split(experience, '_');
    for (int i = 0; i < levelTexts.Count() && i < upgradeLv.Count(); ++i) {
        const auto level = ParseInt(levelTexts[i]);
        // An unreadable piece skips its own card only: 2_x_5 sets cards 0 and 2 and leaves card 1
        // as it was.
        if (!level) continue;
        // Held to the range that LoadCards accepts; a level above kMaxLevel would be stored here
        // but thrown out at the next start.
        upgradeLv[i] = std::clamp(*level, 0, Upgrade::kMaxLevel);
        Preferences::SetInt(Key("Game_UpgradeLv_", i), upgradeLv[i]);
    }
    for (int i = 0; i < expTexts.Count() && i < upgradeExp.Count(); ++i) {
        const auto exp = ParseInt(expTexts[i]);
        if (!exp) continue;
        upgradeExp[i] = std::max(*exp, 0);
        Preferences::SetInt(Key("Game_UpgradeExp_", i), upgradeExp[i]);
    }
    // Restored levels count at once, as a level gained in play does.
    CustomerMgr::Instance().UpdateSpeed();
    // Run after both loops, so that the totals are worked out from the complete set of restored
    // cards.
    Data::UpdateUpgradeAdd();
    Data::UpdateSaleMin();
}

}  // namespace fm
