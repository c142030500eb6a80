/*
 * Shows one popup for four kinds of news: a race level, a manager, a decoration or a wheel prize.
 * Each opener follows the same order: Reset hides the optional parts, the opener fills in what it
 * needs and picks the buttons, and Show keeps the callback, opens the page and starts the
 * entrance. The page is reused, so Reset has to come before anything is filled in. BtnClose ends
 * the visit and runs the callback, and the jump button leaves through it too.
 */
#include "screens/main/unlock/UIUnlockMatch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioController.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/box/LuckyRandom.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "screens/main/unlock/CommonJumpMgr.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/Upgrade.h"

namespace fm {
namespace {

constexpr const char* kLevelTitle = "723";
constexpr const char* kManagerTitle = "1536";
constexpr const char* kPrizeTitle = "1547";
constexpr const char* kCloseText = "92001";
constexpr const char* kCollectText = "92002";
constexpr int kTopStars = 5;
/// The picture starts this far below its place and this much smaller.
constexpr float kRiseFrom = -90;
constexpr float kRiseScale = 0.55f;
constexpr float kStarPop = 0.22f;
constexpr float kRaysTurnSeconds = 12;
/// The stars begin to pop this far into the rise.
constexpr float kStarsFrom = 0.6f;

// The result points into the list and is owned by it. A bad index is logged and gives null, which
// ShowPicture takes as no picture.
const Sprite* Pick(const List<Sprite>& sprites, int index, std::string_view what) {
    if (!sprites.HasIndex(index)) {
        Log::Error("no {} picture {}", what, index);
        return nullptr;
    }
    return &sprites[index];
}

}  // namespace

void UIUnlockMatch::Describe(Schema& schema) {
    schema.Field("bg", &UIUnlockMatch::bg);
    schema.Field("tittle", &UIUnlockMatch::tittle);
    schema.Field("matchLevel", &UIUnlockMatch::matchLevel);
    schema.Field("matchLevelQuality", &UIUnlockMatch::matchLevelQuality);
    schema.Field("lv", &UIUnlockMatch::lv);
    schema.Field("personName", &UIUnlockMatch::personName);
    schema.Field("desBg", &UIUnlockMatch::desBg);
    schema.Field("des", &UIUnlockMatch::des);
    schema.Field("number", &UIUnlockMatch::number);
    schema.Field("jumpBtn", &UIUnlockMatch::jumpBtn);
    schema.Field("closeBtn", &UIUnlockMatch::closeBtn);
    schema.Field("topCloseBtn", &UIUnlockMatch::topCloseBtn);
    schema.OptionalField("closeLabel", &UIUnlockMatch::closeLabel);
    schema.OptionalField("btnRow", &UIUnlockMatch::btnRow);
    schema.Field("stage", &UIUnlockMatch::stage);
    schema.Field("rays", &UIUnlockMatch::rays);
    schema.Field("stars", &UIUnlockMatch::stars);
    schema.Method("BtnClose", &UIUnlockMatch::BtnClose);
    schema.Method("OnClickJump", &UIUnlockMatch::OnClickJump);
}

// The level counts from zero and the stars from one: level 0 shows one star and level 4 shows
// five. Higher levels stay at five, because PlayEntrance caps the count.
void UIUnlockMatch::Open(int level, const std::function<void()>& onClose) {
    Reset();
    if (bg) bg->color = kLightDim;
    if (tittle) tittle->SetText(kLevelTitle);
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    ShowPicture(sprites ? Pick(sprites->matchLevelSpr, level, "race level") : nullptr, kLevelScale);
    // The level alone leaves the buttons open to choice; the popup still needs a way out.
    ShowButtons(false, true, false);
    Show(onClose, level + 1);
}

// A manager outside the table is logged, yet the popup still opens, without name, description or
// stars, so that onClose can still run when it is closed.
void UIUnlockMatch::OpenManager(int managerId, const std::function<void()>& onClose, int lvPower0, int workFarmId,
                                bool guide) {
    Reset();
    if (bg) bg->color = kDarkDim;
    if (tittle) tittle->SetText(kManagerTitle);
    const bool known = managerId >= 0 && managerId < ManagerExcel::kRows;
    if (!known) Log::Error("no manager {}", managerId);
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    if (known && sprites) {
        ShowPicture(Pick(sprites->managerIcon, ManagerExcel::icon[managerId], "manager"), kPictureScale);
        if (const Sprite* frame = Pick(sprites->managerIconLv, ManagerExcel::quality[managerId], "manager quality");
            frame && matchLevelQuality) {
            matchLevelQuality->SetSprite(*frame);
            matchLevelQuality->SetNativeSize();
            SetShown(matchLevelQuality, true);
        }
    }
    if (known) {
        const int kind = ManagerExcel::attribute1[managerId][0];
        // The first attribute's base value plus its growth for each step of lvPower0: a base of 10
        // with a growth of 5 gives 20 at lvPower0 2.
        const int value = ManagerExcel::attribute2[managerId][0] + lvPower0 * ManagerExcel::attribute3[managerId][0];
        if (des && kind >= 0 && kind < Upgrade::kRows) des->SetText(std::string(Upgrade::desc[kind]), ToText(value));
        SetShown(desBg, true);
    }
    if (lv) {
        // Shows the first level of the current star, so lvPower0 0 reads "lv.1".
        lv->SetContent("lv." + ToText(lvPower0 * kLevelsPerStar + 1));
        SetShown(lv, true);
    }
    if (personName) {
        if (known) personName->SetText(std::string(ManagerExcel::name[managerId]));
        SetShown(personName, known);
    }
    // A negative workFarmId means there is no farm to go to: the jump button stays hidden and only
    // the top close button is left.
    ShowButtons(workFarmId >= 0, false, true);
    // Must follow Reset, which clears both values.
    managerWorkFarmID = workFarmId;
    isGuide = guide;
    Show(onClose, known ? ManagerExcel::quality[managerId] + 1 : 0);
    // Comes after Show, so the page is open and its buttons are set by the time the tutorial is
    // told. It is called for every manager, whether or not `guide` is set.
    CheckGuide();
}

void UIUnlockMatch::OpenUnlockCommon(int commonIndex, const std::function<void()>& onClose) {
    Reset();
    if (bg) bg->color = kDarkDim;
    const bool known = commonIndex >= 0 && commonIndex < FarmLittle::kRows;
    if (!known) Log::Error("no decoration {}", commonIndex);
    if (known) {
        if (tittle) tittle->SetText(std::string(FarmLittle::Name[commonIndex]));
        const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
        const int world = IGame::worldIdCur;
        // Worlds count from 1 and the list from 0, so world 3 reads entry 2. The range is tested
        // before the index is used.
        if (world >= 1 && world <= worlds.Count()) {
            const std::string path = "UI/Common/" + ToText(worlds[world - 1].worldTrue) + "/" +
                                     std::string(FarmLittle::IconName[commonIndex]);
            const Sprite picture = Sprite::Find(path);
            if (!picture) Log::Error("the decoration has no icon: {}", path);
            ShowPicture(picture ? &picture : nullptr, kPictureScale);
        }
        if (des) des->SetText(std::string(FarmLittle::Des[commonIndex]), ToText(FarmLittle::AttributeNum[commonIndex]));
        SetShown(desBg, true);
    }
    ShowButtons(false, true, false);
    Show(onClose, 0);
}

// The amount comes as finished text and only gets a plus sign. It is shown even for an unknown
// slot, whose description stays hidden.
void UIUnlockMatch::OpenBox(int index, const std::string& amount, const std::function<void()>& onClose) {
    Reset();
    if (bg) bg->color = kLightDim;
    if (tittle) tittle->SetText(kPrizeTitle);
    const bool known = index >= 0 && index < LuckyRandom::kSlots;
    if (!known) Log::Error("the wheel has no slot {}", index);
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    if (known && sprites) ShowPicture(Pick(sprites->randomSpr, LuckyRandom::Icon[index], "wheel prize"), kPictureScale);
    if (known && des) des->SetText(std::string(LuckyRandom::Desc[index]));
    SetShown(desBg, known);
    if (number) {
        number->SetContent("+" + amount);
        SetShown(number, true);
    }
    ShowButtons(false, true, false);
    // The prize is paid as the popup closes.
    if (closeLabel) closeLabel->SetText(kCollectText);
    Show(onClose, 0);
}

void UIUnlockMatch::BtnClose() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // Once it is on its way out a second press, by another button or the same one, must not pay again.
    if (main && !main->IsShown(node)) return;
    if (main) main->CloseUI(node);
    // Taken first, so that an action which opens the popup again keeps its own.
    const std::function<void()> run = action;
    // Cleared before the callback runs, so that a popup it opens keeps its own farm and tutorial
    // flag.
    managerWorkFarmID = -1;
    isGuide = false;
    if (run) run();
}

// The jump has to come before BtnClose, which clears the farm id. Closing this way also runs the
// callback, and without a farm the button does nothing but close.
void UIUnlockMatch::OnClickJump() {
    if (managerWorkFarmID >= 0) {
        // The tutorial leads to the farm window's first page and points at the manager tab from there.
        CommonJumpMgr::JumpTo(CommonJumpType::FocusAndOpenUI,
                              isGuide ? CommonOptType::Farm : CommonOptType::FarmManager, managerWorkFarmID);
    }
    BtnClose();
}

void UIUnlockMatch::OnDisable() {
    // The rays turn for as long as they are seen.
    if (rays) Tween::KillAll(rays);
}

void UIUnlockMatch::CheckGuide() {
    UIGuide::GuideManager5();
}

Ref<Node> UIUnlockMatch::GetBtnTransform() const {
    return jumpBtn ? jumpBtn->node : nullptr;
}

// A null sprite and an empty one are treated alike: the picture is hidden and its old content is
// left untouched.
void UIUnlockMatch::ShowPicture(const Sprite* sprite, float scale) {
    if (!matchLevel) return;
    const bool has = sprite && *sprite;
    SetShown(matchLevel, has);
    if (!has) return;
    matchLevel->SetSprite(*sprite);
    matchLevel->SetNativeSize();
    matchLevel->node->SetLocalScale(scale);
}

void UIUnlockMatch::ShowButtons(bool jump, bool bottomClose, bool topClose) {
    SetShown(jumpBtn, jump);
    SetShown(closeBtn, bottomClose);
    SetShown(topCloseBtn, topClose);
    // The row holds its place only for the jump and bottom close buttons. A manager without a farm
    // shows just the top one, so the row goes.
    SetShown(btnRow, jump || bottomClose);
}

void UIUnlockMatch::Reset() {
    SetShown(matchLevelQuality, false);
    SetShown(desBg, false);
    SetShown(number, false);
    SetShown(lv, false);
    SetShown(personName, false);
    if (des) des->SetContent("");
    if (closeLabel) closeLabel->SetText(kCloseText);
    managerWorkFarmID = -1;
    isGuide = false;
}

// The callback is stored before the page opens, so it is in place by the time a button can be
// pressed.
void UIUnlockMatch::Show(const std::function<void()>& onClose, int starCount) {
    action = onClose;
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->OpenUI(node);
    AudioController::Instance().SoundPlay(AudioName::match_starUp);
    PlayEntrance(starCount);
}

void UIUnlockMatch::PlayEntrance(int starCount) {
    entrance_.Kill();
    // The smallest of three limits: a count of 7 with five star nodes shows 5, and with only three
    // nodes it shows 3.
    const int shown = std::min(starCount, std::min(kTopStars, stars.Count()));
    for (int i = 0; i < stars.Count(); ++i) {
        if (!stars[i]) continue;
        // A tween left from an earlier opening would go on scaling the star, so it is stopped
        // before the scale is set to zero. Stars beyond the count are reset too, but stay hidden.
        Tween::KillAll(stars[i]);
        stars[i]->SetActive(i < shown);
        stars[i]->SetLocalScale(0);
    }
    // Without stars their row gives up its room.
    if (!stars.empty() && stars[0]) SetShown(stars[0]->Parent(), shown > 0);
    if (rays) {
        Tween::KillAll(rays);
        rays->SetLocalEuler(Vec3{0});
        // One full turn in 12 seconds is 30 degrees a second. Linear easing keeps the loops from
        // showing a seam, and OnDisable ends them.
        Tween::Spin(rays, {0, 0, -360}, kRaysTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    }
    if (stage) {
        Tween::KillAll(stage);
        stage->SetLocalPosition({0, kRiseFrom, 0});
        stage->SetLocalScale(kRiseScale);
        // The move and the growth run side by side, from 90 below and 0.55 of the size to the
        // resting place at full size.
        entrance_ = Sequence::Create(this)
                        .Append(Tween::LocalMoveY(stage, 0, kRiseSeconds).SetEase(Ease::OutBack))
                        .Join(Tween::Scale(stage, 1, kRiseSeconds).SetEase(Ease::OutBack));
    }
    for (int i = 0; i < shown; ++i) {
        if (!stars[i]) continue;
        Tween::Scale(stars[i], 1, kStarPop)
            .SetEase(Ease::OutBack)
            .SetDelay(kRiseSeconds * kStarsFrom + kStarEvery * static_cast<float>(i));
    }
}

}  // namespace fm
