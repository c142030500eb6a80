// The main screen's limited-time offers: when the seasonal and recommended packs show, the recommended offer's place in
// the no-ads slot, and the new player's pack with its award.

#include <climits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/util/GOUtil.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/upgrade/FarmUIPanel.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "screens/main/offline/OfflineMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/offers/ChristmasLogic.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/RecommendEnter.h"
#include "shop/offers/RecommendLogic.h"
#include "shop/offers/UINewPlayerBtn.h"
#include "shop/offers/UINewPlayerPanel.h"
#include "shop/store/ShopMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/GameSetting.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kSantaPoint = "SantaClausPoint0";
constexpr const char* kManagerOutKey = "ManagerOut";
constexpr const char* kAwardBanner = "1924";
constexpr int kPackCoinsSetting = 16;
constexpr int kPackGemsSetting = 17;
constexpr float kAwardBannerDelay = 4;
constexpr float kAwardCameraDelay = 0.4f;
constexpr float kAwardBuildDelay = 1;
constexpr float kAwardPageBuildDelay = 0.1f;
constexpr float kAwardManagerDelay = 2;
constexpr Vec3 kAwardBuildAt{1, 0, -0.8f};
constexpr Vec3 kAwardPageBuildAt{0.6f, 0, -0.094f};

/// The login days that an offer has counted, under a key for the last day counted and one for the count.
struct LoginDayCount {
    const char* dayKey;
    const char* countKey;
};

constexpr LoginDayCount kChristmasDays{"ZQ_Christmas", "ZQ_Christmas_Count"};
constexpr LoginDayCount kRecommendDays{"DBRecommend", "DBRecommend_Count"};
constexpr LoginDayCount kRecommendNoAdsDays{"DBRecommend2", "DBRecommend2_Count"};

/// A stored whole number of at least `least`; one that is absent, of another type or below that counts as none.
std::optional<int> ReadStoredInt(const char* key, int least) {
    if (!Preferences::Has(key)) return std::nullopt;
    const int value = Preferences::GetInt(key, INT_MIN);
    if (value >= least) return value;
    Log::Error("the stored value of {} cannot be read and is ignored", key);
    return std::nullopt;
}

/// Whether the offer has counted a login day before.
bool HasCounted(const LoginDayCount& keys) {
    return ReadStoredInt(keys.dayKey, 0) && ReadStoredInt(keys.countKey, 1);
}

/// Counts today's login day for an offer, once a day, and gives the count: 1 on the first day it is asked.
int CountLoginDay(const LoginDayCount& keys) {
    const int today = IGame::daysLogin;
    if (!HasCounted(keys)) {
        Preferences::SetInt(keys.dayKey, today);
        Preferences::SetInt(keys.countKey, 1);
        return 1;
    }
    int count = *ReadStoredInt(keys.countKey, 1);
    if (*ReadStoredInt(keys.dayKey, 0) != today) {
        ++count;
        Preferences::SetInt(keys.countKey, count);
        Preferences::SetInt(keys.dayKey, today);
    }
    return count;
}

Ref<RecommendEnter> EntryOf(const Ref<Node>& button) {
    return button ? button->Get<RecommendEnter>() : nullptr;
}

}  // namespace

// The seasonal pack.

void UIMainMenuPanel::onTriggerChristmas() {
    if (christmasLogic && !christmasLogic->enter) christmasLogic->enter = ChristmasBtn;
    if (IGame::activeChristmas) {
        Data::UpdateSaleMin();
        OfferClocks::Christmas().Delete();
    }
    if (ValueClass::christgift[0] == 0) return;
    if (IGame::activeChristmas) {
        showSantaClaus();
        if (christmasLogic) christmasLogic->SetEnterActive(false);
        return;
    }
    if (!christmasLogic) return;
    IGame::christmasActivitying = christmasLogic->isActivity();
    if (!HasCounted(kChristmasDays)) IGame::christmasActivitying = true;
    const int count = CountLoginDay(kChristmasDays);
    const int spacing = ValueClass::christinterval[0] + 2;
    if (count != 1 && !IGame::christmasActivitying && count % spacing != 0) {
        christmasLogic->onActivityEnded();
        return;
    }
    christmasLogic->INIT();
    // A round that comes back on its day runs from now on, and the gift bag keeps out of its way.
    IGame::christmasActivitying = christmasLogic->isActivity();
    if (mainMenuUIPanel && mainMenuUIPanel->giftBagBtn) mainMenuUIPanel->giftBagBtn->node->SetActive(false);
    if (ChristmasBtn) ChristmasBtn->SetActive(true);
}

void UIMainMenuPanel::BtnChristmas() {
    if (christmasLogic) christmasLogic->OPEN();
}

void UIMainMenuPanel::showSantaClaus() {
    const Ref<Node> point = Node::Find(kSantaPoint);
    if (!point || santaClaus.empty()) return;
    const Ref<Node> parent = point->Parent();
    const Ref<Node> grandparent = parent ? parent->Parent() : nullptr;
    if (!grandparent) {
        Log::Error("the seasonal figure's way point {} has no grandparent to walk under", kSantaPoint);
        return;
    }
    GOUtil::CreateGO(santaClaus, grandparent, false);
}

void UIMainMenuPanel::ShowSantaInfo() {
    if (christmasLogic) christmasLogic->ShowSantaClausInfo();
}

// The recommended offer.

void UIMainMenuPanel::onTriggerRecommend() {
    if (IGame::isRecommend) return;
    const bool gift = ShopMgr::Instance().hasDoubleGiftBag();
    const bool agent = OfflineMgr::Instance().GetHasOfflineAgent();
    const int days = IGame::daysLogin;
    const bool forAdWatchers = !IGame::noAds && !gift && !agent && days > ValueClass::recommend3[0];
    const bool forNoAdsOwners = IGame::noAds && !gift && !agent && days > ValueClass::recommend2[0];
    if (!forAdWatchers && !forNoAdsOwners) return;
    Log::Message(">>>>>>>>>累计登陆天数：{}", days);

    const Ref<RecommendEnter> entry = EntryOf(recommendEnterBtn);
    if (!entry) {
        Log::Error("the recommended offer has no entry on the main screen");
        return;
    }
    const bool running = entry->IsActivity();
    if (forNoAdsOwners && recommendLogic) recommendLogic->recommend1 = false;
    const int count = CountLoginDay(forAdWatchers ? kRecommendDays : kRecommendNoAdsDays);
    if (count != 1 && !running && count % ValueClass::recommendtime[0] != 0) {
        Log::Message(">>>>>>>>>限时活动已结束或未开始");
        entry->onActivityEnded();
        onRecommendActivityEnd();
        return;
    }

    Log::Message(">>>>>>>>>限时活动进行中");
    if (btnNoAds) btnNoAds->SetActive(false);
    recommendEnterBtn->SetActive(true);
    if (const Ref<Node> slot = recommendEnterBtn->Parent()) slot->SetActive(true);
    // An entry whose offer ended earlier in this run would show its last second for good.
    entry->StartCountDown();
    if (const Ref<MyButton> button = recommendEnterBtn->Get<MyButton>()) {
        button->RemoveAllClickEvent();
        button->AddBtnClickEvent({this, &UIMainMenuPanel::OnRecommendEvent});
    }
    // The trigger runs again when ads are removed; each handler is there once.
    entry->onActivityEndEvent.Remove(this, &UIMainMenuPanel::onRecommendActivityEnd);
    entry->onActivityEndEvent.Add(this, &UIMainMenuPanel::onRecommendActivityEnd);
    if (!recommendLogic) return;
    recommendLogic->INIT();
    recommendLogic->enter = entry;
    recommendLogic->onBuySucceedEvent.Remove(this, &UIMainMenuPanel::onBuyRecommendSucceeded);
    recommendLogic->onBuySucceedEvent.Add(this, &UIMainMenuPanel::onBuyRecommendSucceeded);
    recommendLogic->onActivityEndEvent.Remove(this, &UIMainMenuPanel::onRecommendActivityEnd);
    recommendLogic->onActivityEndEvent.Add(this, &UIMainMenuPanel::onRecommendActivityEnd);
}

void UIMainMenuPanel::onRecommendActivityEnd() {
    const Ref<RecommendEnter> entry = EntryOf(recommendEnterBtn);
    const bool running = entry && entry->IsActivity();
    // An offer that has ended leaves the slot; a bought one stays a while to say so, and goes by itself.
    if (recommendEnterBtn && recommendEnterBtn->IsActive() && !running && !IGame::isRecommend) {
        recommendEnterBtn->SetActive(false);
    }
    const bool entryShown = recommendEnterBtn && recommendEnterBtn->IsActive();
    if (!IGame::noAds) {
        if (btnNoAds && !entryShown) btnNoAds->SetActive(true);
        return;
    }
    if (IGame::isRecommend && !running && btnNoAds) {
        if (const Ref<Node> slot = btnNoAds->Parent()) slot->SetActive(false);
    }
}

void UIMainMenuPanel::OnRecommendEvent() {
    Log::Message("opening the recommended offer");
    if (recommendLogic) recommendLogic->OPEN();
}

// The new player's pack.

void UIMainMenuPanel::OpenNewPlayerPanel() {
    if (const Ref<UINewPlayerPanel> page = newPlayerPanel) {
        page->ShowUI();
    }
}

void UIMainMenuPanel::GuideShowNewPlayerActivity() {
    if (!newPlayerBtn) return;
    newPlayerBtn->ShowBtn();
    newPlayerBtn->StartNewPlayerTimer(UINewPlayerBtn::NewPlayerMaxTime);
    UIGuide::GuideNewPlayerActivity1();
}

void UIMainMenuPanel::AwardNewPlayer() {
    // Credited at once, and so saved with the pack; a flight that credited them on landing would lose a paid pack to
    // a crash while it is in the air. The flights carry nothing and are for the eye.
    PlayerMgr& player = PlayerMgr::Instance();
    player.AddItem(Item::Gem, GameSetting::value[kPackGemsSetting], ItemGetType::Award);
    player.AddItem(Item::Coin, GameSetting::value[kPackCoinsSetting], ItemGetType::Award);
    EffectCtrl::Instance().ShowFlyGemAnim(Vec3{0}, 0, ItemGetType::Award);
    EffectCtrl::Instance().ShowFlyCoinAnim(Vec3{0}, 0, ItemGetType::Award);

    Timer::After(this, kAwardBannerDelay, [this] { ShowDoubleEffect(kAwardBanner, "", ""); });
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) {
        camera->FocusCameraOnTarget(doorMgrPos, kAwardCameraDelay, false);
    }
    Timer::After(this, kAwardBuildDelay, [this] {
        UIFarmUp::ShowBuildEffect(kAwardBuildAt, true);
        Timer::After(this, kAwardPageBuildDelay, [] {
            if (const Ref<FarmUIPanel> page = VoUIPage::GetPage<FarmUIPanel>())
                page->ShowBuildEffect(kAwardPageBuildAt);
        });
    });
    Timer::After(this, kAwardManagerDelay, [] {
        ISave::SetInt(kManagerOutKey, 1);
        if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->UpdateManagerOut();
    });
}

}  // namespace fm
