/*
 * Pays the reward of one main task per opening, plainly or multiplied after an ad. `Open` stores
 * the amount and the claim's action and sets `pending_`; `get` pays at once, while `dubleGet`
 * trades `pending_` for `waitingAd_` and leaves the payment to `OnAdWatched`. Both ways end in
 * `flyAward`, which runs the action and credits the player. The panel closes before either pays,
 * so these flags, and not its visibility, decide whether a press or an answer still counts.
 */
#include "screens/main/tasks/TaskRewardLogic.h"

#include <utility>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "shop/ads/ZqAdsInterface.h"
#include "state/IGame.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// A missing holder, child or text is passed over, so a layout without one still opens.
void ShowValue(const Ref<Node>& holder, double value) {
    if (!holder) return;
    if (const Ref<Node> label = holder->Descendant("value")) {
        if (const Ref<MyText> text = label->Get<MyText>()) text->SetContent(ToText(value));
    }
}

}  // namespace

void TaskRewardLogic::Describe(Schema& schema) {
    schema.Field("taskContent", &TaskRewardLogic::taskContent);
    schema.OptionalField("taskDoneInfo", &TaskRewardLogic::taskDoneInfo);
    schema.Field("getBtn", &TaskRewardLogic::getBtn);
    schema.Field("adGetBtn", &TaskRewardLogic::adGetBtn);
    schema.Field("money", &TaskRewardLogic::money);
    schema.Field("gem", &TaskRewardLogic::gem);
    schema.OptionalField("btnOpenUIAds", &TaskRewardLogic::btnOpenUIAds);
    schema.OptionalField("alreadyBuy", &TaskRewardLogic::alreadyBuy);
    schema.Method("get", &TaskRewardLogic::get);
    schema.Method("dubleGet", &TaskRewardLogic::dubleGet);
    schema.Method("OnCloseUI", &TaskRewardLogic::OnCloseUI);
}

void TaskRewardLogic::Open(int type, double value, std::string point, ItemGetType itemtype,
                           std::function<void()> success) {
    // An ad of an earlier opening that never answered is given up: whatever answers first pays this opening, once.
    waitingAd_ = false;
    _type = static_cast<AardType>(type);
    _value = value;
    _point = std::move(point);
    _itemType = itemtype;
    _success = std::move(success);
    pending_ = true;
    // Read while the task is still the current one; after the claim the same call would describe
    // the next task.
    if (taskContent) taskContent->SetContent(TaskMgr::Instance().GetDesCur());
    if (taskDoneInfo) taskDoneInfo->SetActive(false);
    const bool coins = _type == AardType::Coin;
    if (money) money->SetActive(coins);
    if (gem) gem->SetActive(!coins);
    ShowValue(money, value);
    ShowValue(gem, value);
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->OpenUI(node);
    UpdateBuyAlready();
}

void TaskRewardLogic::UpdateBuyAlready() {
    if (btnOpenUIAds) btnOpenUIAds->SetActive(!IGame::noAds);
    if (alreadyBuy) alreadyBuy->SetActive(IGame::noAds);
}

// `action` runs last, when the panel is already closed and back at its anchor.
void TaskRewardLogic::ClosePanel(const std::function<void()>& action) {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
    if (const Ref<RectTransform> rect = node->Get<RectTransform>()) rect->SetAnchoredPosition({0, 0});
    if (action) action();
}

void TaskRewardLogic::get() {
    if (!pending_) return;
    pending_ = false;
    ClosePanel();
    flyAward();
}

// Unlike `OnCloseUI`, this closes the panel but keeps `_success`, which the ad's answer still
// needs.
void TaskRewardLogic::dubleGet() {
    if (!pending_ || waitingAd_) return;
    pending_ = false;
    waitingAd_ = true;
    ClosePanel();
    // The suffix tells this placement apart: a point of "task" is asked for as
    // "task_double_receive".
    ZqAdsInterface::ShowRewardAd(_point + "_double_receive", {this, &TaskRewardLogic::OnAdWatched});
}

// Counts only while an ad is awaited, so a repeated answer, or one that comes after a new `Open`
// has cleared the flag, changes nothing.
void TaskRewardLogic::OnAdWatched(bool success) {
    if (!waitingAd_) return;
    waitingAd_ = false;
    // Without the ad nothing is paid, and the task stays ready to claim from its tip.
    if (!success) {
        _success = nullptr;
        return;
    }
    // A reward of 50 becomes 200 here, before `flyAward` reads it.
    _value *= kAdMultiplier;
    flyAward();
}

// Closing without a claim drops the action unrun, so the task is not marked as claimed.
void TaskRewardLogic::OnCloseUI() {
    pending_ = false;
    _success = nullptr;
    ClosePanel();
}

void TaskRewardLogic::flyAward() {
    // The action is taken before it runs, so that whatever it sets off cannot run it again.
    std::function<void()> success = std::exchange(_success, nullptr);
    // Runs before the credit, so the chain's step is made by the time the player's items are saved
    // below.
    if (success) success();
    // Credited and stored at once with the claim: a crash while the reward flies would otherwise lose it. The
    // flight carries nothing.
    EffectCtrl& effects = EffectCtrl::Instance();
    PlayerMgr& player = PlayerMgr::Instance();
    if (_type == AardType::Gem) {
        player.AddItem(Item::Gem, _value, _itemType);
        effects.ShowFlyGemAnim(Vec3(0), 0, _itemType);
    } else {
        player.AddItem(Item::Coin, _value, _itemType);
        effects.ShowFlyCoinAnim(Vec3(0), 0, _itemType);
    }
    player.SaveData();
}

}  // namespace fm
