// The side tutorials of the shop's gold box, the decorations with the treasure box, and the lucky wheel.

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/HollowMask.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/widgets/MyButton.h"
#include "scene/box/BoxConterller.h"
#include "scene/box/UIBox.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/ItemCommon.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/GuideStep.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/boxes/UIShop.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
using namespace guide;

namespace {

// The chains' one-time flags.
constexpr const char* kShopBoxKey = "Game_GuideShopBox";
constexpr const char* kDecorationDoneKey = "Game_GuideZhuangshi";
constexpr const char* kDecorationGiftKey = "Game_GuideZhuangshi_0";
constexpr const char* kDecorationOpenKey = "openDecorate";
constexpr const char* kTaiziOverKey = "Game_TaiziOver";
constexpr const char* kWheelDoneKey = "Guide_Turnplate_state";

/// The decoration of the first world that the tutorial builds, and the kind of material it gives for it.
constexpr int kTutorialDecoration = 0;
constexpr int kGiftMaterial = 0;
/// The wheel's tutorial comes from this price level of the first farm.
constexpr int kWheelLevel = 150;
constexpr int kFirstWorld = 1;

int FirstFarmLevel() {
    const Ref<FarmInfo> farm = Data::GetFarmInfo(0);
    return farm ? farm->priceLv : 0;
}

Ref<Node> NodeOf(const Ref<MyButton>& button) {
    return button ? button->node : nullptr;
}

/// The materials that the first decoration needs, of its one kind.
int TutorialDecorationNeeds() {
    const std::string_view text = FarmLittle::NeedNum[kTutorialDecoration];
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error != std::errc() || amount < 0) {
        Log::Error("the first decoration's materials \"{}\" are not a number", text);
        return 0;
    }
    return amount;
}

/// The treasure box in the scene, when one is out.
Ref<BoxConterller> BoxOut() {
    const Ref<ObjMgr> hub = ObjMgr::Current();
    const Ref<BoxConterller> box = hub ? hub->boxController : nullptr;
    return box && box->isBox ? box : nullptr;
}

}  // namespace

// ---- The shop's gold box ----

void UIGuide::GuideShopBox() {
    const Ref<UIGuide> guide = Current();
    if (!sideTutorials || !guide || isGuide || ISave::GetInt(kShopBoxKey, 0) != 0) return;
    if (FirstFarmLevel() < ValueClass::chest[0]) return;
    ISave::SetInt(kShopBoxKey, 1);
    UIGuide* raw = guide.Get();
    Show(*raw, {.id = kStepShopBox,
                .text = "1686",
                .action =
                    [raw] {
                        const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
                        Show(
                            *raw,
                            {.id = kStepShopBox, .text = "", .hole = main ? main->btnShop : nullptr, .pointsAt = true});
                    },
                .tag = "chouka"});
}

void UIGuide::GuideShopBox2() {
    // Only while the step shows: after an interruption the chain does not come back, nor does the free box.
    const Ref<UIGuide> guide = Current();
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!guide || !isGuide || guideId != kStepShopBox || !main || !main->uiShop) return;
    const Ref<UIShop> shop = main->uiShop;
    shop->GuideFree();
    UIGuide* raw = guide.Get();
    Show(*raw, {.id = kStepShopBox, .text = "1687", .action = [raw, shop] {
                    Show(*raw, {.id = kStepShopBox, .text = "", .hole = NodeOf(shop->btnGoldBox), .pointsAt = true});
                }});
}

void UIGuide::GuideShopBox3() {
    if (guideId == kStepShopBox) CloseGuide();
}

void UIGuide::GuideShopBox4() {
    const Ref<UIGuide> guide = Current();
    if (!guide || guideId != kStepShopBox) return;
    Show(*guide, {.id = kStepShopBoxDone, .text = "1688", .face = 3, .action = [] { CloseGuide(); }});
}

// ---- Decorations and the treasure box ----

void UIGuide::GuideZhuangshi() {
    const Ref<UIGuide> guide = Current();
    if (!sideTutorials || !guide || isGuide || IGame::worldIdCur > kFirstWorld) return;
    if (ISave::GetInt(kDecorationDoneKey, 0) != 0 || FirstFarmLevel() < ValueClass::facility[0]) return;
    // The first time the materials come in full. A chain that starts again after the player left before building
    // makes up what the first decoration still lacks, so that leaving and coming back piles nothing up.
    const int needs = TutorialDecorationNeeds();
    const bool given = ISave::GetInt(kDecorationGiftKey, 0) != 0;
    const int gift = given ? std::max(0, needs - IGame::buildNeed[kGiftMaterial]) : needs;
    ISave::SetInt(kDecorationGiftKey, 1);
    if (gift > 0) IGame::AddBuildNeed(kGiftMaterial, gift);
    ISave::SetInt(kDecorationOpenKey, 1);
    UIGuide* raw = guide.Get();
    Show(*raw,
         {.id = kStepDecoration,
          .text = "1646",
          .face = 2,
          .action =
              [raw] {
                  const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
                  Show(*raw,
                       {.id = kStepDecoration, .text = "", .hole = main ? main->btnAd : nullptr, .pointsAt = true});
              },
          .tag = "zhuangshiwu"});
}

void UIGuide::GuideZhuangshi2() {
    // Only while the step shows, for the window opens on its decorations only then.
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != kStepDecoration) return;
    UIGuide* raw = guide.Get();
    Show(*raw, {.id = kStepDecorationBuild, .text = "1647", .action = [raw] {
                    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
                    const Ref<UIBuildingInfo> office = main ? main->uiBuildingInfo : nullptr;
                    const Ref<ItemCommon> card =
                        office && !office->itemCommons.empty() ? office->itemCommons[0] : nullptr;
                    Show(*raw, {.id = kStepDecorationBuild,
                                .text = "",
                                .hole = card ? NodeOf(card->btnGet) : nullptr,
                                .pointsAt = true});
                }});
}

void UIGuide::GuideZhuangshiClose() {
    if (guideId != kStepDecorationBuild) {
        // Built outside the tutorial: the first world's decorations and boxes need not wait for it any longer.
        if (ISave::GetInt(kTaiziOverKey, 0) == 0) {
            ISave::SetInt(kTaiziOverKey, 1);
            UIMainMenuPanel::UnlockCommonNode();
        }
        return;
    }
    if (const Ref<UIGuide> guide = Current()) {
        if (guide->finger) guide->finger->SetActive(false);
        // The card has gone with its window; the overlay waits for the box without a hole.
        if (guide->mask) guide->mask->target = nullptr;
    }
    ISave::SetInt(kTaiziOverKey, 1);
    UIMainMenuPanel::UnlockCommonNode();
    ObjMgr::boxComing_Time = 0;
    ISave::SetInt(kDecorationDoneKey, 1);
}

void UIGuide::GuideZhuangshi3() {
    if (guideId != kStepDecorationBuild) return;
    const Ref<ObjMgr> hub = ObjMgr::Current();
    // A box already out serves as well.
    if (hub && !BoxOut()) hub->ShowBoxGuide();
}

void UIGuide::GuideZhuangshi4() {
    const Ref<UIGuide> guide = Current();
    if (!guide || guideId != kStepDecorationBuild) return;
    const Ref<BoxConterller> box = BoxOut();
    if (!box) {
        Log::Message("the tutorial has no treasure box to open");
        CloseGuide();
        return;
    }
    if (const auto camera = Rig()) camera->FocusCameraOnTarget(box->node, 0);
    Show(*guide, {.id = kStepTreasureBox, .text = "1648", .hole = guide->btnBlack});
}

void UIGuide::GuideZhuangshi5() {
    if (guideId == kStepTreasureBox) CloseGuide();
}

void UIGuide::GuideZhuangshi6() {
    const Ref<UIGuide> guide = Current();
    if (!guide || guideId != kStepTreasureBoxOpened) return;
    // Whatever an earlier step still had pending was meant for its own id, and lapses once this one shows.
    Show(*guide, {.id = kStepDecorationsDone, .text = "1649", .face = 3, .action = [] { CloseGuide(); }});
}

// ---- The lucky wheel ----

void UIGuide::GuideTurnplate_Entry() {
    const Ref<UIGuide> guide = Current();
    if (!sideTutorials || !guide || isGuide || IGame::worldIdCur > kFirstWorld) return;
    if (FirstFarmLevel() < kWheelLevel || ISave::GetInt(kWheelDoneKey, 0) == 1) return;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    const Ref<Node> wheel = main ? NodeOf(main->turntableBtn) : nullptr;
    if (wheel) wheel->SetActive(true);
    UIGuide* raw = guide.Get();
    Show(*raw, {.id = kStepWheel,
                .text = "1875",
                .face = 2,
                .action =
                    [raw, wheel] {
                        Show(*raw, {.id = kStepWheelButton,
                                    .text = "",
                                    .hole = wheel,
                                    .tag = "turnplate_main_guide_entry2",
                                    .pointsAt = true});
                    },
                .tag = "turnplate_main_guide_entry1"});
}

void UIGuide::GuideTurnplate_ClickStart() {
    const Ref<UIGuide> guide = Current();
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!guide || guideId != kStepWheelButton || !main || !main->uiBox) return;
    Show(*guide, {.id = kStepWheelSpin,
                  .text = "",
                  .hole = NodeOf(main->uiBox->btnWatch),
                  .action = [] { CloseGuide(); },
                  .tag = "turnplate_main_guide_clickGame"});
}

void UIGuide::GuideTurnplate_CloseUI() {
    const Ref<UIGuide> guide = Current();
    if (!guide || guideId != kStepWheelSpin) return;
    ISave::SetInt(kWheelDoneKey, 1);
    Show(*guide, {.id = kStepWheelDone,
                  .text = "1649",
                  .face = 2,
                  .action = [] { CloseGuide(); },
                  .tag = "turnplate_main_guide_closeUI"});
}

}  // namespace fm
