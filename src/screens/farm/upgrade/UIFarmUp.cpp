// The farm window as a whole: opening and closing it, stepping farms and switching tabs.

#include "screens/farm/upgrade/UIFarmUp.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/farm/upgrade/FarmUICtrl.h"
#include "screens/farm/upgrade/ItemCropIcon.h"
#include "screens/farm/upgrade/ItemFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/offers/UINewPlayerBtn.h"
#include "state/Data.h"
#include "state/IGame.h"

namespace fm {
namespace {

// Saved as 1 once the pack has been offered; a missing key reads as 0, which means not yet.
constexpr const char* kFirstPopupKey = "firstPopupNPUI";
/// Farm 0's price level from which closing the window may offer the new-player pack.
constexpr int kNewPlayerPackLevel = 50;
constexpr float kUnselectedLabelAlpha = 0.4f;

/// A tab button: child 0 covers it while it is not chosen, child 1 is its label.
void ShowTab(const Ref<MyButton>& tab, bool selected) {
    // Both children are read by position below, so a button with fewer than two is left as it is.
    if (!tab || tab->node->ChildCount() < 2) return;
    tab->node->Child(0)->SetActive(!selected);
    if (const Ref<Text> label = tab->node->Child(1)->GetInChildren<Text>(true)) {
        label->color = kWhite.WithAlpha(selected ? 1.0f : kUnselectedLabelAlpha);
    }
}

}  // namespace

// Members bound with OptionalField may be missing from a scene: OnStart tests btnPage1 and Open
// tests rowsScroll before using them. A field made optional here needs the same test wherever it
// is used.
void UIFarmUp::Describe(Schema& schema) {
    schema.Field("btnBack", &UIFarmUp::btnBack);
    schema.Field("btnPage0", &UIFarmUp::btnPage0);
    schema.OptionalField("btnPage1", &UIFarmUp::btnPage1);
    schema.Field("btnLeft", &UIFarmUp::btnLeft);
    schema.Field("btnRight", &UIFarmUp::btnRight);
    schema.Field("btnPrice", &UIFarmUp::btnPrice);
    schema.Field("btnOutput", &UIFarmUp::btnOutput);
    schema.Field("btnTroops", &UIFarmUp::btnTroops);
    schema.Field("page0", &UIFarmUp::page0);
    schema.OptionalField("page1", &UIFarmUp::page1);

    schema.Field("icon", &UIFarmUp::icon);
    schema.Field("redAdd", &UIFarmUp::redAdd);
    schema.Field("farmNameText", &UIFarmUp::farmNameText);
    schema.Field("incomeText", &UIFarmUp::incomeText);
    schema.Field("incomeDetailBtn", &UIFarmUp::incomeDetailBtn);
    schema.Field("incomeDetailBubble", &UIFarmUp::incomeDetailBubble);
    schema.Field("incomeDetailText", &UIFarmUp::incomeDetailText);
    schema.Field("level", &UIFarmUp::level);
    schema.Field("tittle", &UIFarmUp::tittle);
    schema.Field("des", &UIFarmUp::des);
    schema.Field("farmName", &UIFarmUp::farmName);
    schema.Field("income", &UIFarmUp::income);
    schema.Field("levelNext", &UIFarmUp::levelNext);
    schema.Field("price", &UIFarmUp::price);
    schema.Field("product", &UIFarmUp::product);
    schema.Field("person", &UIFarmUp::person);
    schema.Field("during", &UIFarmUp::during);
    schema.Field("priceNeed", &UIFarmUp::priceNeed);
    schema.Field("productNeed", &UIFarmUp::productNeed);
    schema.Field("personNeed", &UIFarmUp::personNeed);
    schema.Field("progress", &UIFarmUp::progress);
    schema.Field("max0", &UIFarmUp::max0);
    schema.Field("max1", &UIFarmUp::max1);
    schema.Field("max2", &UIFarmUp::max2);
    schema.Field("litmit1", &UIFarmUp::litmit1);
    schema.Field("litmit2", &UIFarmUp::litmit2);
    schema.Field("guidePress", &UIFarmUp::guidePress);
    schema.Field("priceMul", &UIFarmUp::priceMul);
    schema.Field("priceProduct", &UIFarmUp::priceProduct);
    schema.Field("priceMulNode", &UIFarmUp::priceMulNode);
    schema.Field("effect0", &UIFarmUp::effect0);
    schema.Field("effect1", &UIFarmUp::effect1);
    schema.Field("effect2", &UIFarmUp::effect2);
    schema.Field("effectProgress", &UIFarmUp::effectProgress);
    schema.Field("effectTop0", &UIFarmUp::effectTop0);
    schema.Field("effectTop1", &UIFarmUp::effectTop1);
    schema.Field("effectTop2", &UIFarmUp::effectTop2);
    schema.Field("effectIcon", &UIFarmUp::effectIcon);
    schema.Field("addPrice", &UIFarmUp::addPrice);
    schema.Field("addProductTime", &UIFarmUp::addProductTime);
    schema.OptionalField("itemFarmUps", &UIFarmUp::itemFarmUps);
    schema.OptionalField("rowsScroll", &UIFarmUp::rowsScroll);

    schema.Field("nodeIcon", &UIFarmUp::nodeIcon);
    schema.Field("gridTop", &UIFarmUp::gridTop);
    schema.Field("curWorld", &UIFarmUp::curWorld);
    schema.Field("nextWorld", &UIFarmUp::nextWorld);
    schema.Field("iconFarmName", &UIFarmUp::iconFarmName);
    schema.Field("btnCloseIcon", &UIFarmUp::btnCloseIcon);
    schema.Field("itemCropIcon", &UIFarmUp::itemCropIcon);
    schema.Field("lvMax", &UIFarmUp::lvMax);
    schema.Field("redIconInfo", &UIFarmUp::redIconInfo);
    schema.Field("redIcon", &UIFarmUp::redIcon);
    schema.Field("finger", &UIFarmUp::finger);
    schema.Field("btnParticleSys", &UIFarmUp::btnParticleSys);

    // These handlers are bound by their text names, so a method renamed in C++ must keep its
    // string here or the scene's binding no longer finds it.
    schema.Method("BtnAddInfo", &UIFarmUp::BtnAddInfo);
    schema.Method("BtnIconInfo", &UIFarmUp::BtnIconInfo);
    schema.Method("BtnToLucky", &UIFarmUp::BtnToLucky);
    schema.Method("ChangeWorld", &UIFarmUp::ChangeWorld);
    DescribeManagers(schema);
}

void UIFarmUp::OnCreate() {
    incomeDetailBtn->AddBtnEvent({this, &UIFarmUp::OnOpenIncomeDetailBubble});
}

// Attaches the window's own buttons; those of the manager tab are left to BindManagerButtons. The
// income bubble's button already has its handler from OnCreate.
void UIFarmUp::OnStart() {
    btnBack->AddBtnEvent({this, &UIFarmUp::BtnBack});
    btnPage0->AddBtnEvent({this, &UIFarmUp::BtnPage0});
    if (btnPage1) btnPage1->AddBtnEvent({this, &UIFarmUp::BtnPage1});
    btnLeft->AddBtnEvent({this, &UIFarmUp::BtnLeft});
    btnRight->AddBtnEvent({this, &UIFarmUp::BtnRight});
    btnCloseIcon->AddBtnEvent({this, &UIFarmUp::BtnIconInfoClose});
    btnPrice->AddBtnEvent({this, &UIFarmUp::BtnPrice}, true);
    btnOutput->AddBtnEvent({this, &UIFarmUp::BtnOutput}, true);
    btnTroops->AddBtnEvent({this, &UIFarmUp::BtnTroops}, true);
    BindManagerButtons();
}

void UIFarmUp::OnUpdate() {
    // The countdown also runs during the closing animation, because the node is still active then.
    if (IsShown()) UpdateTimeRefresh();
}

bool UIFarmUp::IsShown() const {
    return node->IsActive();
}

// Serves both a fresh opening and a step to another farm, told apart by `opening`. A step skips
// OpenUI and leaves the list scrolled where it was, but runs all the refreshes below.
void UIFarmUp::Open(int farmId, bool showGuideUpgrade) {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // A window that is closing is still active, and without a new opening its close would put it away.
    const bool opening = !IsShown() || closing;
    if (opening && main) main->OpenUI(node);
    // A fresh opening starts on the price row, where the tutorial points; the arrows keep the player's place.
    if (opening && rowsScroll) rowsScroll->SetPosition({0, 0});
    // Cleared only after `opening` has been worked out from it; clearing it earlier would make a
    // reopening during the close look like a mere step between farms.
    closing = false;
    ShowGuideUpgrade(showGuideUpgrade);
    // The parameter hides the member, hence `this->`. The refreshes below take no farm argument,
    // so farmId and farmInfo must both be set before them.
    this->farmId = farmId;
    farmInfo = FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId);
    // Read again at each opening or step, so that BtnTop can decide about the pack from the member
    // alone.
    firstPopupNPUI = ISave::GetInt(kFirstPopupKey, 0) == 0;
    destroyIndex = -1;
    InitCanRandom();
    if (const Ref<SceneObjMgr> sites = SceneObjMgr::Current()) sites->HideCanUpVfx();
    UpdateBtnActive();
    // Stepping farms from the manager tab therefore lands on the upgrade tab.
    BtnPage0();
    HideManagerPopups();
    UpdatePageAddInfo();
    UpdateNewPage1();
    UIGuide::ComeOpenUpgrade();
    if (main) main->CloseGuideUpgradeOnOpen();
    UIGuide::ComeGuideFinish();
    UIGuide::GuideManager5_1();
    UpdateRed();
    if (priceMul) SetShown(priceMul->node->Parent(), false);
}

void UIFarmUp::OpenManager(int farmId) {
    Open(farmId, false);
    // Must follow Open, which selects tab 0 itself and would undo an earlier choice.
    BtnPage1();
}

void UIFarmUp::ShowGuideUpgrade(bool show) {
    // The node is touched only when its state differs, so repeated calls with the same value
    // change nothing.
    if (btnParticleSys && btnParticleSys->IsActive() != show) btnParticleSys->SetActive(show);
}

// Shows an arrow only where there is a farm to step to. With last farm 3, farm 0 shows just the
// right arrow, farm 1 both, and farm 3 just the left. With no last farm the right arrow is hidden.
void UIFarmUp::UpdateBtnActive() {
    SetShown(btnLeft->node, farmId > 0);
    const Ref<FarmInfo> last = Data::GetLastFarmInfo();
    SetShown(btnRight->node, last && farmId < last->farmId);
}

void UIFarmUp::BtnBack() {
    BtnTop();
}

// Starts the close, then lets the tutorial steps react to it, and finally may offer the new-player
// pack. The node can still be active when this returns, which is why `closing` is set: Open reads
// it to tell a closing window from an open one.
void UIFarmUp::BtnTop() {
    ShowGuideUpgrade(false);
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) {
        main->CloseUI(node);
        closing = true;
        main->BtnShow();
    }
    UIGuide::ComeCloseUpgrade();
    UIGuide::GuideManager7();
    UIGuide::GuideTurnplate_Entry();
    UIGuide::GuideZhuangshi();
    if (main && !Data::CanFarmUpgradeThe(farmId, 1)) main->ShowGuideDouble();
    UIGuide::GuideShopBox();

    // The pack depends on farm 0, whichever farm the window was showing.
    const Ref<FarmInfo> first = FarmGridMgr::Instance().GetFarmInfoByFarmId(0);
    const bool packOwned = SaveFile::Load(SaveKey::hasNewPlayerGiftKey, false);
    // All conditions must hold together: the pack's button is showing, no tutorial is running,
    // farm 0 has reached the price level, the pack is not owned, and it was not offered before. At
    // price level 49 nothing happens; at 50 the level test passes.
    if (UINewPlayerBtn::IsShow && !UIGuide::isGuide && first && first->priceLv >= kNewPlayerPackLevel && !packOwned &&
        firstPopupNPUI) {
        // The member stops another offer while the window lives, and the saved key stops it after
        // the next Open, which reads the member back from there.
        firstPopupNPUI = false;
        ISave::SetInt(kFirstPopupKey, 1);
        if (main) main->GuideShowNewPlayerActivity();
    }
    UIGuide::ComeGuideManager();
}

void UIFarmUp::BtnLeft() {
    // Farm ids start at 0, so a press on the first farm must not take the id to -1.
    if (farmId <= 0) return;
    --farmId;
    if (const Ref<IGame> game = IGame::Current()) game->ShowCameraFarm(farmId);
    // Passing false also puts out the highlight on the price button, which belonged to the farm
    // the window was opened for.
    Open(farmId, false);
    // The bubble goes at once, without shrinking, since its breakdown was for the farm just left.
    OnHideIncomeDetailBubble(false);
}

void UIFarmUp::BtnRight() {
    ++farmId;
    if (const Ref<IGame> game = IGame::Current()) game->ShowCameraFarm(farmId);
    Open(farmId, false);
    OnHideIncomeDetailBubble(false);
}

void UIFarmUp::BtnPage0() {
    // The tab must be selected first, because UpdateItems does nothing while `page` is another
    // tab.
    SelectTab(0);
    UpdateItems();
}

// Only switches what is visible and records the choice in `page`; filling the tab is up to the
// caller, as BtnPage0 does with UpdateItems.
void UIFarmUp::SelectTab(int tab) {
    page = tab;
    SetShown(page0, tab == 0);
    SetShown(page1, tab == 1);
    // Level-up effects are put away on each switch, so one left from an earlier purchase does not
    // show again with the tab. Open comes through here too, so stepping farms clears them as well.
    for (const Ref<Node>& effect : {effect0, effect1, effect2, effectTop0, effectTop1, effectTop2}) {
        SetShown(effect, false);
    }
    ShowTab(btnPage0, tab == 0);
    ShowTab(btnPage1, tab == 1);
    SetShown(guidePress, UIGuide::CanOpenUpgrade());
}

// Refreshes both tabs and the manager offers, because a changed balance can alter what is
// affordable in each. A window that is closing still counts as shown and is refreshed too.
void UIFarmUp::UpdateCoinEnough() {
    if (!IsShown()) return;
    UpdateItems();
    UpdateNewPage1();
    UpdateItemsBuy();
}

// Static, so levels can be reported without an open window; the parameter is the farm reported,
// not the window's own farmInfo.
void UIFarmUp::EventUpgradeFarm(const FarmInfo& farmInfo, const std::string& type) {
    FarmUICtrl::EventUpgradeFarm(farmInfo, type);
}

}  // namespace fm
