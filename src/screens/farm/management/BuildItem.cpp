/*
 * Draws one farm's row from its own copy of the data and keeps it current in three ways: Refresh
 * fills it, a coin subscription judges the buy button again, and OnUpdate follows the construction
 * countdown. Buying takes the payment and opens a site in SceneObjMgr; it does not mark the farm
 * as bought here. Once the site is gone, the row has the whole tab filled again from the farm
 * records. The balance, buy and per-frame paths do nothing until hasData_ is set.
 */
#include "screens/farm/management/BuildItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteUtil.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/farm/management/FarmManagementMgr.h"
#include "screens/farm/management/FarmManagementPanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/offers/UIFastBuild.h"
#include "state/IGame.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kOpensInWorldTextId = "532";
constexpr int kPriceDecimals = 2;
/// The row that the tutorial points at: the third child of the list, after the row template.
constexpr int kGuideSibling = 2;
/// The task of building a farm.
constexpr int kBuildFarmTask = 2;

void HideManagementPage() {
    if (const Ref<FarmManagementPanel> page = VoUIPage::GetPage<FarmManagementPanel>()) page->Hide();
}

bool IsSite(int farmId) {
    // Current may give nothing, for instance while no scene object exists, and that counts as no
    // site.
    const Ref<SceneObjMgr> sites = SceneObjMgr::Current();
    return sites && sites->isBuilding(farmId);
}

}  // namespace

void BuildItem::OnCreate() {
    iconImg = Find<Image>("iconImg");
    nameTxt = Find<MyText>("nameTxt");
    priceTxt = Find<MyText>("priceTxt");
    conditionTxt = Find<MyText>("conditionTxt");
    isBuildingObj = Find<MyButton>("isBuildingObj");
    buildTime = Find<MyText>("buildTime");
    buyBtn = Find<MyButton>("buyBtn");
    hasBuyImg = Find("hasBuyImg");
    conditionBg = Find("conditionBg");
    AddUIEventListener(buyBtn, {this, &BuildItem::OnBuyBtnClick});
    AddUIEventListener(isBuildingObj, {this, &BuildItem::BtnIsBuilding});
}

void BuildItem::OnStart() {
    if (const Ptr<Observable<double>> coins = PlayerMgr::Instance().GetPropByItemType(Item::Coin)) {
        disposable = coins->Subscribe(this, &BuildItem::RefreshLvUpBtnUI);
    }
}

void BuildItem::OnDestroy() {
    disposable.Cancel();
}

void BuildItem::UIOnDestroy() {
    // OnDestroy cancels too, so whichever teardown comes first ends the callbacks into this row.
    disposable.Cancel();
    CellBase::UIOnDestroy();
}

void BuildItem::Refresh(const BuildItemData* data) {
    if (data) {
        // The copy frees the row from the lifetime of the caller's list. OnUpdate passes this same
        // member back in, so the assignment must tolerate being made to itself.
        _data = *data;
        hasData_ = true;
        if (iconImg) iconImg->SetSprite(SpriteUtil::GetSpriteByName(_data.iconName));
        if (nameTxt) nameTxt->SetText(_data.buildNameId);
        // Asked from the scene at each refresh, because the data has no field for a site. While
        // one stands, the buy button is hidden even for the next farm in line.
        const bool site = IsSite(_data.farmId);
        SetShown(hasBuyImg, _data.hasBuy);
        SetShown(isBuildingObj, site);
        SetShown(buyBtn, !_data.hasBuy && _data.isNextBuild && !site);
        if (priceTxt) priceTxt->SetContent(UnitUtils::ConvertToUnit(_data.costNum, kPriceDecimals));
        SetShown(conditionBg, !_data.hasBuy && !_data.canBuy);
        if (conditionTxt) {
            if (_data.unlockWorldNameId.empty()) {
                conditionTxt->SetText(_data.conditionDesId);
            } else {
                conditionTxt->SetText(kOpensInWorldTextId, ILocal::GetById(_data.unlockWorldNameId));
            }
        }
        // Sets the button for the present balance at once, as the subscription only speaks when it
        // is notified.
        RefreshLvUpBtnUI(PlayerMgr::Instance().GetItemNum(Item::Coin));
    }
    if (node->SiblingIndex() == kGuideSibling && buyBtn) UIGuide::ComeUpgradeFarm2(buyBtn->node);
}

void BuildItem::RefreshLvUpBtnUI(double coin) {
    // The coin subscription starts apart from the data, so a balance can arrive before the first
    // Refresh.
    if (!hasData_ || !buyBtn) return;
    if (!_data.canBuy) {
        buyBtn->SetInteractable(false);
        return;
    }
    // With a cost of 500, a balance of 500 enables the button and 499 does not.
    buyBtn->SetInteractable(_data.hasBuy || coin >= _data.costNum);
}

void BuildItem::OnBuyBtnClick() {
    if (!hasData_) return;
    const int farmId = _data.farmId;
    // The live record decides, since the row's copy may be older than the last purchase.
    const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId);
    SceneObjMgr& sites = SceneObjMgr::Instance();
    // A second tap while the site stands would pay again for the same farm.
    if (!farm || farm->isBuy || sites.isBuilding(farmId)) return;
    // This has to come before the payment; otherwise the coins would be spent on a site that
    // cannot be put up.
    if (!sites.HasSiteModel(farmId)) {
        Log::Error("Farm {} has no site model, so it cannot be built", farmId);
        return;
    }
    // As they were before the payment.
    const KelAnalystic::Properties properties = SceneObjMgr::FarmEventProperties(farmId);
    UIGuide::ComeUpgradeFarm3();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->SetGuideUpgrade();
    // A failed payment ends here, so the site, the stored progress, the task and the event follow
    // paid builds only. The tutorial calls above have already been made by then.
    if (!PlayerMgr::Instance().CostItem(static_cast<Item>(farm->buyCostId), farm->buyCostNum)) return;
    sites.CreateBuild(farmId, 0);
    // Stored after the site is created, so that the new site can be part of what is saved.
    SceneObjMgr::StoreProgress();
    TaskMgr::Instance().Get(kBuildFarmTask, farmId, 1);
    KelAnalystic::Analystic("farm_build_new", properties);
}

void BuildItem::BtnIsBuilding() {
    HideManagementPage();
    SceneObjMgr& sites = SceneObjMgr::Instance();
    sites.CameraToFarm(_data.farmId);
    // A finished site leaves nothing to speed up, so the tap only moves the camera.
    if (sites.isOver(_data.farmId)) return;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->uiFastBuild) main->uiFastBuild->OpenUI(_data.farmId);
}

void BuildItem::OnUpdate() {
    if (!hasData_) return;
    const Ref<SceneObjMgr> sites = SceneObjMgr::Current();
    // The first entry of `times` is read whichever farm the row shows. No scene object or an empty
    // list counts as 0, which leads on to the finished check below.
    const float remain = sites && !sites->times.empty() ? sites->times.front() : 0;
    if (remain > 0) {
        const int seconds = static_cast<int>(remain);
        // Whole seconds, padded to two digits: 125.9 shows as 02:05.
        if (buildTime) buildTime->SetContent(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        return;
    }
    // So that the row changes as soon as the site is done, the last site too.
    if (!isBuildingObj || !isBuildingObj->node->IsActive()) return;
    // The row still shows a site that the scene no longer has, so construction has just ended.
    // Once Refresh has run without a site, isBuildingObj is hidden and this branch is not reached
    // again.
    if (!IsSite(_data.farmId)) {
        RefillTab();
        return;
    }
    const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(_data.farmId);
    // The time is up but the site still stands: only the bought flag is brought up to date, and
    // the row is drawn again from its own copy.
    if (farm) _data.hasBuy = farm->isBuy;
    Refresh(&_data);
}

void BuildItem::RefillTab() {
    // A finished farm changes more rows than its own: the next farm in line may now be built.
    FarmManagementMgr& mgr = FarmManagementMgr::Instance();
    // The list is rebuilt before the page is shown, because ShowPage is handed the address of the
    // manager's data.
    mgr.SetFarmBuildData(FarmGridMgr::Instance().GetFarmInfos());
    VoUIPage::ShowPage<FarmManagementPanel>(PageData(&mgr.GetData()), static_cast<int>(FarmManagementPanelTab::Build));
}

}  // namespace fm
