/*
 * Runs a decoration's card, from showing its state to building it. Refresh reads the table row at
 * `index` along with the shared state in IGame and Data, and from these sets texts, pictures and
 * buttons. Both buttons end in Success: BtnGet after it has taken the materials, BtnWatch once its
 * ad reports success. Success records the build, then runs a chain of timers that zoom the camera,
 * raise the dust and swap the model, and Rise ends the chain by restoring the view.
 */
#include "screens/farm/management/ItemCommon.h"

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/EasyCode.h"
#include "scene/camera/CameraActionMgr.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boxes/UIShop.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr const char* kGateTextId = "1681";
constexpr const char* kNeedFarmsTextId = "1553";
constexpr const char* kBuildTextId = "1552";
constexpr const char* kGetMaterialsTextId = "1554";
/// The first decoration of the first world is built in the tutorial, or for an ad.
constexpr int kTutorialRow = 0;
constexpr const char* kTutorialRowTip = "1681,50";
constexpr const char* kAdTag = "facility";

// The steps of the rise, in seconds after the camera starts to glide.
constexpr float kZoomAfter = 1;
constexpr float kZoom = 1.5f;
// Counted from the same start as kZoomAfter, so the dust comes half a second after the zoom.
constexpr float kBuildAfter = 1.5f;
// Counted from the dust, not from the start, so the swap falls at 1.5 + 0.5 = 2 seconds.
constexpr float kSwapAfterBuild = 0.5f;
// This is subtracted from the site's position: a site at (4, 3, 0) gets its dust at (4, 2, 0).
constexpr Vec3 kEffectBelow{0, 1, 0};

constexpr Color kShortColor = Color::FromHex(0xEF5B4C);

// What a row costs, as parallel lists: `amounts[j]` is the amount of material `kinds[j]`. The two
// are parsed separately, so their lengths can differ and readers check the index.
struct Needs {
    List<int> kinds;
    List<int> amounts;
};

// A column that can't be read as integers gives an empty list rather than an error.
Needs NeedsOf(int row) {
    Needs needs;
    needs.kinds = EasyCode::TryGetInts(FarmLittle::NeedType[row], ',').value_or(List<int>{});
    needs.amounts = EasyCode::TryGetInts(FarmLittle::NeedNum[row], ',').value_or(List<int>{});
    return needs;
}

// A kind outside the list of materials counts as none held.
int Held(int kind) {
    return IGame::buildNeed.HasIndex(kind) ? IGame::buildNeed[kind] : 0;
}

Ref<UIMainMenuPanel> Main() {
    return IGame::GetUIMain();
}

void CloseWindow() {
    if (const Ref<UIMainMenuPanel> main = Main()) main->BtnCloseBuildInfo();
}

}  // namespace

// Pairs each name with a member. The strings don't follow the identifiers, so renaming a member in
// the code leaves its registered name as it was.
void ItemCommon::Describe(Schema& schema) {
    schema.Field("icon", &ItemCommon::icon);
    schema.Field("tittle", &ItemCommon::tittle);
    schema.Field("des", &ItemCommon::des);
    schema.Field("need", &ItemCommon::need);
    schema.Field("needIma", &ItemCommon::needIma);
    schema.Field("complete", &ItemCommon::complete);
    schema.Field("btnWatch", &ItemCommon::btnWatch);
    schema.Field("btnGet", &ItemCommon::btnGet);
    schema.Field("btnGetText", &ItemCommon::btnGetText);
    schema.Field("lockDes", &ItemCommon::lockDes);
    schema.Field("locked", &ItemCommon::locked);
    schema.Field("costText", &ItemCommon::costText);
    schema.Field("tip", &ItemCommon::tip);
    schema.Field("index", &ItemCommon::index);
    schema.Method("BtnWatch", &ItemCommon::BtnWatch);
    schema.Method("BtnGet", &ItemCommon::BtnGet);
}

void ItemCommon::OnStart() {
    if (btnWatch) btnWatch->AddBtnEvent({this, &ItemCommon::BtnWatch});
    if (btnGet) btnGet->AddBtnEvent({this, &ItemCommon::BtnGet});
}

// Compares amount by amount and stops at the first shortfall. An amount without a kind counts as
// not covered, which lets BtnGet index `kinds` by the positions of `amounts`. A row without
// amounts is covered.
bool ItemCommon::HasMaterials(int row) {
    const Needs needs = NeedsOf(row);
    for (int j = 0; j < needs.amounts.Count(); ++j) {
        if (!needs.kinds.HasIndex(j) || Held(needs.kinds[j]) < needs.amounts[j]) return false;
    }
    return true;
}

// The comparison is strict: a row with the number 2 opens when the list holds 3 farms.
bool ItemCommon::IsOpen(int row) {
    return Data::openList.Count() > FarmLittle::NeedFarmNum[row];
}

// Worlds above 1 pass at once. Otherwise the first farm's price level must reach the first
// facility value, and a farm that isn't there fails the gate.
bool ItemCommon::PassesGate() {
    if (IGame::worldIdCur > 1) return true;
    const Ref<FarmInfo> first = Data::GetFarmInfo(0);
    return first && first->priceLv >= ValueClass::facility[0];
}

void ItemCommon::Refresh() {
    const int k = index;
    // `index` picks the row in each table below, so one outside the table leaves the card
    // untouched.
    if (k < 0 || k >= FarmLittle::kRows) return;
    const bool built = IGame::GetUnlockLittle(FarmLittle::Name[k]);
    const bool gate = PassesGate();
    const bool open = IsOpen(k);
    const bool enough = HasMaterials(k);
    // The cost matters only between opening and building; before and after that the materials stay
    // hidden.
    const bool cost = open && !built;
    ShowMaterials(cost);

    if (tip) {
        tip->SetText(kGateTextId, ToText(ValueClass::facility[0]));
        if (const Ref<Node> parent = tip->node->Parent()) parent->SetActive(!gate);
    }
    ShowIcon();
    if (tittle) tittle->SetText(std::string(FarmLittle::Name[k]));
    if (des) {
        des->SetText(std::string(FarmLittle::Des[k]), ToText(FarmLittle::AttributeNum[k]));
        des->node->SetActive(open);
    }
    if (lockDes) {
        lockDes->SetText(kNeedFarmsTextId, ToText(FarmLittle::NeedFarmNum[k]));
        lockDes->node->SetActive(!open);
    }
    if (costText) costText->SetActive(cost);
    if (complete) complete->SetActive(built);
    // An unbuilt decoration is locked until enough farms are open, while a closed gate locks even
    // a built one.
    if (locked) locked->SetActive((!built && !open) || !gate);

    // At most one of the two buttons shows. With 3 of 5 materials, a row that allows an ad shows
    // btnWatch, and another row shows btnGet with the text for getting materials. With 5 of 5 both
    // kinds of row show btnGet with the build text.
    const bool buttons = open && gate && !built;
    const bool byAd = FarmLittle::CanAD[k] == 1;
    if (btnWatch) btnWatch->node->SetActive(buttons && byAd && !enough);
    if (btnGet) btnGet->node->SetActive(buttons && (!byAd || enough));
    if (btnGetText) btnGetText->SetText(enough ? kBuildTextId : kGetMaterialsTextId);
}

void ItemCommon::ShowIcon() {
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    const int world = IGame::worldIdCur;
    // World ids start at 1 and the list at 0, hence the range check here and the `- 1` below.
    if (!icon || world < 1 || world > worlds.Count()) return;
    const std::string path =
        "UI/Common/" + ToText(worlds[world - 1].worldTrue) + "/" + std::string(FarmLittle::IconName[index]);
    // The page refreshes with every coin earned; a missing picture is told once.
    if (path == iconPath_) return;
    // Stored before the lookup, so a path without a picture isn't looked up and logged again on
    // the next refresh.
    iconPath_ = path;
    const Sprite picture = Sprite::Find(path);
    if (!picture) Log::Error("The decoration has no icon: {}", path);
    icon->SetSprite(picture);
    icon->SetNativeSize();
}

void ItemCommon::ShowMaterials(bool cost) {
    const Needs needs = NeedsOf(index);
    for (int m = 0; m < needIma.Count(); ++m) {
        // The pictures are ordered by kind, the row's needs by their place in the table. With
        // kinds 2,0 and amounts 5,3, picture 0 finds j = 1 and shows 3, picture 1 finds nothing
        // and is hidden, and picture 2 finds j = 0 and shows 5.
        const int j = needs.kinds.IndexOf(m);
        const Ref<Image> picture = needIma[m];
        if (j < 0 || !needs.amounts.HasIndex(j)) {
            if (picture) picture->node->SetActive(false);
            continue;
        }
        if (m < need.Count() && need[m]) {
            const int held = Held(m);
            need[m]->SetContent(ToText(held) + "/" + ToText(needs.amounts[j]));
            need[m]->color = held < needs.amounts[j] ? kShortColor : kWhite;
        }
        if (picture) picture->node->SetActive(cost);
    }
}

void ItemCommon::BtnWatch() {
    ZqAdsInterface::ShowRewardAd(kAdTag, {this, &ItemCommon::WatchAdCallBack});
}

// An ad that doesn't succeed changes nothing, and one that does leaves the materials as they are.
void ItemCommon::WatchAdCallBack(bool success) {
    if (success) Success();
}

void ItemCommon::BtnGet() {
    // Outside the guide, the first row of the first world only shows a tip here, whatever
    // materials are held.
    if (!UIGuide::isGuide && index == kTutorialRow && IGame::worldIdCur <= 1) {
        VoUIPage::ShowPage<TipUIPanel>(kTutorialRowTip);
        return;
    }
    // Stops a second tap from paying again for a decoration that already stands.
    if (IGame::GetUnlockLittle(FarmLittle::Name[index])) return;
    if (!HasMaterials(index)) {
        CloseWindow();
        if (const Ref<UIMainMenuPanel> main = Main(); main && main->uiShop) main->uiShop->OpenToSale();
        return;
    }
    const Needs needs = NeedsOf(index);
    // HasMaterials has just confirmed a kind for each amount. Taking them comes before Success
    // because SaveBuildNeed is called there.
    for (int j = 0; j < needs.amounts.Count(); ++j) IGame::buildNeed[needs.kinds[j]] -= needs.amounts[j];
    Success();
}

void ItemCommon::Success() {
    // The delayed steps below capture this copy, so a later change of `index` can't switch them to
    // another decoration.
    const int k = index;
    CloseWindow();
    IGame::SaveBuildNeed();
    IGame::SetUnlockLittle(k);
    const Ref<UIMainMenuPanel> main = Main();
    if (main) main->BtnHidden();
    Data::UpdateSaleMin();
    UIGuide::GuideZhuangshiClose();

    // Without a saved count the first build gives 0 + 1 = 1, and the same number goes to the save
    // and to the analytics event.
    const int built = ToInt(ISave::GetInt("GameCommonNumber", 0) + 1.0);
    ISave::SetInt("openDecorate", 0);
    ISave::SetInt("Game_GuideZhuangshi", 1);
    ISave::SetInt("GameCommonNumber", built);
    KelAnalystic::Analystic("facility_build_new", {{"facility_id", ToText(k)}, {"build_num", ToText(built)}});

    // InitCommon runs when `buyNo` is still null, and `buyNo` is then read again. If it is null
    // even so, there is no site: the camera stays where it is and no dust rises, but the timers
    // still run.
    if (!UIMainMenuPanel::buyNo && main) main->InitCommon();
    const Ref<Node> slot = UIMainMenuPanel::buyNo ? UIMainMenuPanel::buyNo->Child(FarmLittle::SceneIndex[k]) : nullptr;
    const Ref<Node> site = slot && slot->ChildCount() > 0 ? slot->Child(0) : nullptr;
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    // Read before the first timer changes the zoom, because Rise has to put this size back.
    const float sizeBefore = camera ? camera->size : 0;
    if (camera && site) camera->FocusCameraOnTarget(site->Position(), 0, false);
    // The steps belong to the card, which goes with its world, so a world that closes meanwhile ends them.
    Timer::After(this, kZoomAfter, [] {
        if (const Ref<CameraActionMgr> zoom = CameraActionMgr::Current()) zoom->SetSize(kZoom);
    });
    // Without its place in the scene there is nowhere to raise the dust: it would rise in the middle of the world.
    const std::optional<Vec3> effectAt = site ? std::optional(site->Position() - kEffectBelow) : std::nullopt;
    // `effectAt` is a copied position, so the dust doesn't depend on the site's node still being
    // there.
    Timer::After(this, kBuildAfter, [this, k, effectAt, sizeBefore] {
        UIMainMenuPanel::UnlockCommonTip(FarmLittle::SceneIndex[k]);
        if (effectAt) UIFarmUp::ShowBuildEffect(*effectAt, false);
        Timer::After(this, kSwapAfterBuild, [this, k, sizeBefore] {
            UIMainMenuPanel::UnlockCommon(FarmLittle::SceneIndex[k]);
            UIGuide::GuideZhuangshi3();
            // During the guide the view is restored at once. Otherwise the unlock window receives
            // Rise as its callback, and without that window Rise is called directly, so the
            // buttons hidden in Success have a way back on each path.
            if (UIGuide::isGuide) return Rise(sizeBefore);
            const Ref<UIMainMenuPanel> screen = Main();
            if (screen && screen->uiUnlockMatch) {
                screen->uiUnlockMatch->OpenUnlockCommon(k, [this, sizeBefore] { Rise(sizeBefore); });
            } else {
                Rise(sizeBefore);
            }
        });
    });
}

// Undoes what Success did to the screen: BtnShow answers BtnHidden, and the camera returns to the
// size it had before the zoom.
void ItemCommon::Rise(float sizeBefore) {
    if (const Ref<UIMainMenuPanel> main = Main()) main->BtnShow();
    UIGuide::GuideZhuangshi4();
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) camera->SetSize(sizeBefore);
}

}  // namespace fm
