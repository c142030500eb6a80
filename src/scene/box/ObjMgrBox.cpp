// The treasure box's side of the world hub: when a box comes, how long a gold one lives, and what opening one pays.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "foundation/save/ISave.h"
#include "foundation/text/ITime.h"
#include "foundation/util/EasyCode.h"
#include "scene/airport/VipSpaceDingDan.h"
#include "scene/box/BoxConterller.h"
#include "scene/box/BoxEvent.h"
#include "scene/box/ItemEffectBoxOpen.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boxes/UIShop.h"
#include "shop/vip/VipSpace.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr const char* kHaveBoxKey = "Game_HaveBox";
constexpr const char* kTypeKey = "Game_HaveBox_BoxType";
constexpr const char* kTimeKey = "Game_HaveBox_BoxTime";
constexpr const char* kComingKey = "Game_HaveBox_BoxComingTime";
constexpr const char* kPosKey = "Game_HaveBox_Pos";
constexpr const char* kDayDoneKey = "Game_FirstFreeBox";
constexpr int kDefaultRestoredType = BoxConterller::kGold;
constexpr const char* kKindNames[] = {"wood", "copper", "gold"};

float LifeOf(int type) {
    return type == BoxConterller::kGold ? ValueClass::treasuretime[0] : 0;
}

/// The kind of a random box: by weight among the kinds still under today's limit, or none when all are done.
std::optional<int> DrawKind() {
    List<int> kinds;
    List<int> weights;
    for (int i = 0; i < BoxEvent::kKinds; ++i) {
        if (IGame::boxNumber[i] >= BoxEvent::Limit[i]) continue;
        kinds.push_back(BoxEvent::RewardType[i]);
        weights.push_back(BoxEvent::Weight[i]);
    }
    if (kinds.empty()) return std::nullopt;
    return kinds[EasyCode::GetWeight(weights)];
}

}  // namespace

void ObjMgr::ShowBox(int boxType, bool loadTime) {
    if (!boxController || boxController->isBox || !UIMainMenuPanel::TaiziOver()) return;
    if (UIMainMenuPanel::managerFlow > 0) {
        // While a free manager is on offer only a plain wood box comes, and it is not counted.
        boxType = BoxConterller::kWood;
        loadTime = false;
    }
    if (boxType >= 0) {
        box_Time = loadTime ? static_cast<float>(ISave::GetInt(kTimeKey)) : LifeOf(boxType);
        boxController->ShowBox(boxType);
        return;
    }
    const std::optional<int> kind = DrawKind();
    if (!kind) return;
    box_Time = LifeOf(*kind);
    boxController->ShowBox(*kind);
    IGame::SetBoxNumber(*kind);
    KelAnalystic::Analystic("MainBox",
                            {{"action", "Show"}, {"type", kKindNames[*kind]}, {"isSuper", "false"}, {"SlideNum", "0"}});
}

void ObjMgr::InitBox() {
    if (ITime::LoginSpacing(kDayDoneKey, true)) {
        // The day's first box is drawn anew, in place of one left out.
        ShowBox(-1, true);
    } else if (ISave::GetInt(kHaveBoxKey) == 1) {
        RestoreBox();
    }
    if (boxController && boxController->isBox) {
        boxController->InitUI();
        if (boxController->ui) boxController->ui->SetActive(true);
    } else if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) {
        main->ShowBoxTimers(true, false);
    }
    const int coming = ISave::GetInt(kComingKey);
    const int wait = static_cast<int>(ValueClass::chestrefresh[0]);
    // A wait far below 0 would keep every box away.
    if (coming < 0 || coming > wait)
        Log::Error("{} holds an invalid wait for the next treasure box: {}", kComingKey, coming);
    boxComing_Time = static_cast<float>(std::clamp(coming, 0, wait));
    // Any spaceship comes again on its own visit, never from the last session.
    if (vipSpaceDingdan) vipSpaceDingdan->node->SetActive(false);
    if (vipSpace) vipSpace->node->SetActive(false);
}

void ObjMgr::RestoreBox() {
    const int type = ISave::GetInt(kTypeKey, kDefaultRestoredType);
    if (type < BoxConterller::kWood || type > BoxConterller::kGold) {
        // A box of no kind could be neither seen nor opened, and would hold back every box after it.
        Log::Error("{} holds an invalid kind of treasure box: {}", kTypeKey, type);
        ISave::SetInt(kHaveBoxKey, 0);
        return;
    }
    const int stored = ISave::GetInt(kTimeKey);
    const int life = std::clamp(stored, 0, static_cast<int>(ValueClass::treasuretime[0]));
    if (life != stored) Log::Error("{} holds an invalid life of the treasure box: {}", kTimeKey, stored);
    ISave::SetInt(kTimeKey, life);
    ShowBox(type, true);
}

void ObjMgr::ShowBoxGuide() {
    if (!boxController) return;
    boxGuide = true;
    box_Time = ValueClass::treasuretime[0];
    boxController->ShowBox(BoxConterller::kWood);
    IGame::SetBoxNumber(BoxConterller::kWood);
}

void ObjMgr::HiddenBox(int boxType, int rewardType) {
    if (boxType < 0) {
        if (boxController) boxController->HiddenCurrent();
    } else {
        if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && main->uiShop) {
            main->uiShop->GetRewardTypeRandom(boxType, rewardType);
        }
        if (boxController) boxController->Hidden();
    }
    ForgetBox();
}

void ObjMgr::HiddenBox() {
    // A gold box that ran out while the wheel turned is gone already, and must not open again.
    if (boxController && boxController->isBox) boxController->Hidden();
    ForgetBox();
}

void ObjMgr::ForgetBox() {
    box_Time = 0;
    boxComing_Time = 0;
    for (const char* key : {kHaveBoxKey, kTypeKey, kTimeKey, kComingKey, kPosKey}) ISave::SetInt(key, 0);
    ITime::LoginSpaceComplete(kDayDoneKey);
}

void ObjMgr::OnUpdate() {
    UpdateBoxLife();
}

void ObjMgr::UpdateBoxLife() {
    if (box_Time <= 0 || boxGuide) return;
    box_Time -= Time::Delta();
    // A life that lands on exactly 0 is over too, or the box would stay for good with no countdown.
    if (box_Time > 0) return;
    box_Time = 0;
    HiddenBox(-1, -1);
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->ShowBoxTimers(true, false);
}

void ObjMgr::ShowEffectBoxOpen(int type, double num) {
    if (!effectBoxOpen && itemEffectBoxOpen) {
        const Ref<Node> root = IGame::GetRootBubble();
        if (!root) return;
        effectBoxOpen = itemEffectBoxOpen.Instantiate(root);
        effectBoxOpen->SetLocalScale(1);
    }
    if (!effectBoxOpen) return;
    if (const Ref<ItemEffectBoxOpen> popup = effectBoxOpen->Get<ItemEffectBoxOpen>()) {
        popup->Init(type, num, boxController ? boxController->node : Ref<Node>{});
    }
}

Vec3 ObjMgr::BoxScreenPosition() const {
    return boxController ? Canvas::WorldToUi(boxController->node->Position()) : Vec3{};
}

}  // namespace fm
