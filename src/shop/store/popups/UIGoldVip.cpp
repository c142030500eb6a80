/*
 * Runs the subscription popup through two states, both read from `IGame`: not subscribed, where
 * the buy button starts a purchase, and subscribed, where the same button pays the daily reward
 * while one waits. `UpdateUI` redraws the popup from those flags whenever it is enabled and after
 * a reward is paid. `hasBuy` remembers the subscription as it was at opening, so that `BtnClose`
 * can tell a purchase made in between and present the manager before the offline panel. The flying
 * materials share a counter that decides when the touch cover goes away.
 */
#include "shop/store/popups/UIGoldVip.h"

#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/UICtrl.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/effects/EffectMgr.h"
#include "screens/farm/managers/ItemChangeDirector.h"
#include "screens/farm/managers/ManagerView.h"
#include "screens/main/offline/OfflineUICtrl.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/store/IAP_Ctrl.h"
#include "state/IGame.h"
#include "state/config/Settings.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/ManagerUpgrade.h"
#include "state/config/builtin/Upgrade.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"
#include "traffic/vending/VendingMgr.h"

namespace fm {
namespace {

constexpr const char* kDescText = "1739";
constexpr const char* kOfferText = "1738";
constexpr const char* kClaimText = "1743";
constexpr const char* kClaimedText = "1132";
constexpr const char* kDailyText = "1744";
constexpr const char* kLevelText = "81059";
constexpr const char* kTimesText = "35";
constexpr int kMaterialKinds = 3;
/// The subscription's manager is shown working on no farm.
constexpr int kNoFarm = -1;
constexpr float kMaterialSize = 60;
/// A skill counts a star more for every third level.
constexpr int kLevelsPerStar = 3;
// The skill lines stand on cream: those that the manager's level has not reached yet are faded.
constexpr Color kOpenSkill = Color::FromHex(0x5A3A22);
constexpr Color kLockedSkill = Color::FromHex(0xB9B2A6);

// The face of the buy button: selling, paying today's reward, or paid for today.
constexpr const char* kSellFace = "UI/Kit/button-leaf";
constexpr const char* kClaimFace = "UI/Kit/button-plum";
constexpr const char* kClaimedFace = "UI/Kit/button-stone";

// Does nothing when no offline controller is set. Both ways out of `BtnClose` end here, directly
// or after the manager has been presented.
void RunOfflineEntry() {
    if (const auto& offline = UICtrl::Instance().offlineUICtrl) offline->FristShowOfflinePanel();
}

/// The levels that a manager can rise through; the subscription's manager comes with all of them.
int ManagerLevels() {
    return ManagerUpgrade::kRows;
}

}  // namespace

void UIGoldVip::Describe(Schema& schema) {
    schema.Field("subscribeDes", &UIGoldVip::subscribeDes);
    schema.Field("nowBuy", &UIGoldVip::nowBuy);
    schema.Field("nowBuyDes", &UIGoldVip::nowBuyDes);
    schema.Field("btnBuy", &UIGoldVip::btnBuy);
    schema.Field("btnClose", &UIGoldVip::btnClose);
    schema.Field("btnManagerInfo", &UIGoldVip::btnManagerInfo);
    schema.Field("shopGray", &UIGoldVip::shopGray);
    schema.Field("managerNode", &UIGoldVip::managerNode);
    schema.Field("itemChangeDirector", &UIGoldVip::itemChangeDirector);
    schema.OptionalField("shine", &UIGoldVip::shine);
    schema.OptionalField("rewardGem", &UIGoldVip::rewardGem);
    schema.OptionalField("rewardMaterials", &UIGoldVip::rewardMaterials);
    schema.Method("BtnBuy", &UIGoldVip::BtnBuy);
    schema.Method("BtnClose", &UIGoldVip::BtnClose);
    schema.Method("BtnManagerInfo", &UIGoldVip::BtnManagerInfo);
    schema.Method("BtnManagerInfoClose", &UIGoldVip::BtnManagerInfoClose);
    schema.Method("BtnInfo", &UIGoldVip::BtnInfo);
    schema.Method("BtnUsePage", &UIGoldVip::BtnUsePage);
    schema.Method("BtnSubscription", &UIGoldVip::BtnSubscription);
}

void UIGoldVip::OnStart() {
    btnClose->AddBtnClickEvent({this, &UIGoldVip::BtnClose});
    btnManagerInfo->AddBtnClickEvent({this, &UIGoldVip::BtnManagerInfo});
    // The amounts shown here come from the same table entries that `PayReward` pays out, so the
    // popup and the payment agree. All the materials share one amount.
    if (rewardGem) rewardGem->SetContent(std::to_string(ValueClass::vipgem[0]));
    // A link with no address to open would only say so: it is left out, and the others close up. Without any, their
    // row goes too.
    bool anyLink = false;
    for (const auto& [name, address] :
         {std::pair{"btnPrivacy", Address::PrivacyPage}, std::pair{"btnTerms", Address::TermsPage},
          std::pair{"btnManage", Address::SubscriptionsPage}}) {
        const Ref<Node> link = node->Descendant(name);
        // A template without this link is fine; a missing link doesn't count towards keeping the
        // row.
        if (!link) continue;
        const bool open = !Settings::AddressOf(address).empty();
        link->SetActive(open);
        anyLink = anyLink || open;
    }
    if (const Ref<Node> links = node->Descendant("links")) links->SetActive(anyLink);
    for (const Ref<MyText>& amount : rewardMaterials) {
        if (amount) amount->SetText(kTimesText, std::to_string(ValueClass::vipfacility[0]));
    }
}

void UIGoldVip::OnEnable() {
    UpdateUI();
    // Taken anew at each showing. `BtnClose` compares it with the flag at that time, so setting it
    // anywhere between the two would hide a fresh purchase.
    hasBuy = IGame::subscribe;
}

std::string UIGoldVip::LocalPrice() {
    // The store's text is used as it stands. The configured price serves while the list is empty
    // or lacks the subscription.
    for (const StoreProduct& product : IAP_Ctrl::GetProductArray()) {
        if (product.id == IGame::subscribeId) return product.priceText;
    }
    return IGame::subscribePrice;
}

void UIGoldVip::UpdateUI() {
    const std::string price = LocalPrice();
    subscribeDes->SetText(kDescText, price, price);
    const Ref<Image> face = btnBuy->node->Get<Image>();
    // The picture and the glint change together. A button without an image still gets its glint
    // set.
    const auto showFace = [&](const char* sprite, bool glints) {
        if (face) face->SetSprite(Sprite::Find(sprite));
        SetShown(shine, glints);
    };
    if (!IGame::subscribe) {
        // The button keeps its template's words and stays as it is.
        nowBuyDes->SetText(kOfferText, price);
        showFace(kSellFace, true);
        return;
    }
    // From here on the player is subscribed. With a reward waiting, the button takes the claim
    // words, the plum face and the glint, and can be pressed; once paid, it turns to stone without
    // a glint and is disabled.
    const bool claimable = IGame::canGetRewardSubscribe;
    nowBuy->SetText(claimable ? kClaimText : kClaimedText);
    nowBuyDes->SetText(kDailyText);
    showFace(claimable ? kClaimFace : kClaimedFace, claimable);
    btnBuy->SetEnabled(claimable);
}

void UIGoldVip::BtnBuy() {
    // Set on every press, a claim of the daily reward included, and not cleared here.
    tryBtnBuy = true;
    if (!IGame::subscribe) {
        // Nothing is redrawn here, as the purchase is answered later.
        IAP_Ctrl::PurchaseButtonClick(IGame::subscribeId);
        return;
    }
    // A second tap before the button has turned grey would pay twice.
    if (!IGame::canGetRewardSubscribe) return;
    PayReward();
}

void UIGoldVip::PayReward() {
    EffectCtrl::Instance().ShowFlyGemAnim(btnBuy->node->Position(), ValueClass::vipgem[0], ItemGetType::Award);
    // The cover must be shown before the icons are made, since they become its children and would
    // stay unseen under a hidden parent.
    SetShown(shopGray, true);
    for (int i = 0; i < kMaterialKinds; ++i) {
        // The material is added before its flight is tried, so the reward doesn't depend on the
        // picture or on the animation finishing.
        IGame::AddBuildNeed(i, ValueClass::vipfacility[0]);
        FlyMaterial(i);
    }
    // Without their pictures nothing flies, and nothing must be left covering the popup.
    if (materialsInFlight_ == 0) SetShown(shopGray, false);
    // The claim is recorded before the main screen and this popup are redrawn, because both
    // redraws should see the reward as taken.
    IGame::SetRewardSubscribe();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->UpdateSubscribe();
    UpdateUI();
}

void UIGoldVip::FlyMaterial(int index) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // Leaving here, before the counter goes up, is what lets `PayReward` notice that nothing flies
    // and lift the cover itself.
    if (!sprites || !sprites->resourceType.HasIndex(index) || !main || !main->btnAd) return;
    const Ref<Node> icon = RectTransform::Create("material" + std::to_string(index), shopGray)->node;
    // The icons start side by side, centred on the buy button: indexes 0, 1 and 2 are offset by
    // -1, 0 and 1.
    icon->SetPosition(btnBuy->node->Position() + Vec3{kMaterialSpacing * static_cast<float>(index - 1), 0, 0});
    icon->SetLocalScale(kMaterialScale);
    const Ref<Image> image = icon->Add<Image>();
    image->SetSprite(sprites->resourceType[index]);
    // The icons are drawn large; in flight each is as big as its tile on the popup.
    icon->Get<RectTransform>()->SetSize(Vec2(kMaterialSize));
    // The icons are only decoration and must not catch touches themselves; the cover does that.
    image->takesTouches = false;

    // Counted up at once, not when the flight begins, so that the check after the loop in
    // `PayReward` sees each icon that was made.
    ++materialsInFlight_;
    const Ref<Node> target = main->btnAd;
    // Later icons fly longer, so they land one after another: with the wait of 1.2, at 2.0, 2.2
    // and 2.4.
    const float flight = kMaterialFlight + kMaterialFlightStep * static_cast<float>(index);
    Sequence::Create(icon)
        .AppendInterval(kMaterialWait)
        .Append(Tween::Move(icon, target->Position(), flight))
        .OnComplete([this, icon, target] {
            if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->PlayBaoji(target->Position(), 1);
            icon->Destroy();
            // Whichever icon lands last lifts the cover, so the order of landing doesn't matter.
            if (--materialsInFlight_ == 0) SetShown(shopGray, false);
        });
}

void UIGoldVip::BtnClose() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) main->CloseUI(node);
    // Still unsubscribed, or subscribed already at opening: there is no new manager to present.
    if (!IGame::subscribe || hasBuy) {
        RunOfflineEntry();
        return;
    }
    // Bought here and now: the manager that comes with it steps out first.
    hasBuy = true;
    const auto afterwards = [] {
        VendingMgr::Instance().FullVending();
        RunOfflineEntry();
    };
    // Without the unlock screen the follow-up runs at once, so the vending machines and the
    // offline panel aren't lost with the presentation. Otherwise it is handed over with the
    // manager.
    if (!main || !main->uiUnlockMatch) {
        afterwards();
        return;
    }
    main->uiUnlockMatch->OpenManager(giveId, afterwards, ManagerLevels() / kLevelsPerStar, kNoFarm, false);
}

void UIGoldVip::BtnManagerInfo() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->OpenUI(managerNode);
    FillManagerCard();
}

void UIGoldVip::BtnManagerInfoClose() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(managerNode);
}

void UIGoldVip::FillManagerCard() {
    // The card is filled afresh on each opening and always shows the manager at full level, using
    // the same star count that `BtnClose` passes on.
    ItemChangeDirector& card = *itemChangeDirector;
    card.personIndex = giveId;
    const int levels = ManagerLevels();
    const int stars = levels / kLevelsPerStar;
    ManagerView::ShowPerson(card.icon, card.iconQuality, card.personName, giveId);
    // Badges in the order the manager's farms are listed, as on every other manager card.
    ManagerView::ShowExpertise(card.grid, nullptr, giveId, kNoFarm, false);
    // One more than the number of upgrade rows, since the level before the first upgrade counts
    // too: 15 rows would show level 16.
    if (card.level) card.level->SetText(kLevelText, std::to_string(levels + 1));
    // Bounded by the card's lines and by the table's skills, so neither is read past its end.
    for (int i = 0; i < card.des.Count() && i < ManagerExcel::kSkills; ++i) {
        const Ref<MyText>& line = card.des[i];
        if (!line) continue;
        const int upgradeRow = ManagerExcel::attribute1[giveId][i];
        // A row number outside the upgrade table means that there is no skill to describe; the
        // line is hidden, and a later valid fill shows it again.
        if (upgradeRow < 0 || upgradeRow >= Upgrade::kRows) {
            line->node->SetActive(false);
            continue;
        }
        // The base value grows with the stars: a base of 10 and a step of 2 give 20 at five stars.
        const int value = ManagerExcel::attribute2[giveId][i] + stars * ManagerExcel::attribute3[giveId][i];
        line->node->SetActive(true);
        line->SetText(std::string(Upgrade::desc[upgradeRow]), std::to_string(value));
        // `unlock` counts one higher than the stars: an entry of 6 opens at five stars and is
        // faded at four.
        line->color = stars < ManagerExcel::unlock[giveId][i] - 1 ? kLockedSkill : kOpenSkill;
    }
}

// This and the two handlers below don't look for an empty address themselves; `OnStart` hides the
// links that have none.
void UIGoldVip::BtnInfo() {
    Settings::Open(Address::PrivacyPage);
}

void UIGoldVip::BtnUsePage() {
    Settings::Open(Address::TermsPage);
}

void UIGoldVip::BtnSubscription() {
    Settings::Open(Address::SubscriptionsPage);
}

}  // namespace fm
