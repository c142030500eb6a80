/*
 * Handles the taps on one farm's row: buying the farm, or going to look at its site while it is
 * built. OnStart binds the two buttons, and both handlers work on the row's farmId. A purchase
 * runs through checks, payment, site, storing and report in that order, so that no coins go for a
 * farm without a model. SceneObjMgr holds the state of the sites, and the row asks it anew on each
 * tap and each frame.
 */
#include "scene/building/ItemBuildInfo.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/offers/UIFastBuild.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

/// The main task kind of buying a farm.
constexpr int kBuildFarmTask = 2;

}  // namespace

// Only farmId is a plain Field. The rest are optional, so btnBuy, btnIsBuildingObj and buildTime
// are tested before they are used.
void ItemBuildInfo::Describe(Schema& schema) {
    schema.OptionalField("icon", &ItemBuildInfo::icon);
    schema.OptionalField("buildName", &ItemBuildInfo::buildName);
    schema.OptionalField("hasBuy", &ItemBuildInfo::hasBuy);
    schema.OptionalField("btnBuy", &ItemBuildInfo::btnBuy);
    schema.OptionalField("tip", &ItemBuildInfo::tip);
    schema.OptionalField("tipBg", &ItemBuildInfo::tipBg);
    schema.OptionalField("needPrice", &ItemBuildInfo::needPrice);
    schema.OptionalField("btnIsBuildingObj", &ItemBuildInfo::btnIsBuildingObj);
    schema.OptionalField("buildTime", &ItemBuildInfo::buildTime);
    schema.OptionalField("buildInfo", &ItemBuildInfo::buildInfo);
    schema.Field("farmId", &ItemBuildInfo::farmId);
    schema.Method("BtnBuy", &ItemBuildInfo::BtnBuy);
    schema.Method("BtnIsBuildingObj", &ItemBuildInfo::BtnIsBuildingObj);
}

void ItemBuildInfo::OnStart() {
    if (btnBuy) btnBuy->AddBtnEvent({this, &ItemBuildInfo::BtnBuy});
    if (btnIsBuildingObj) btnIsBuildingObj->AddBtnEvent({this, &ItemBuildInfo::BtnIsBuildingObj});
}

void ItemBuildInfo::BtnBuy() {
    SceneObjMgr& sites = SceneObjMgr::Instance();
    // A second tap while the site stands would pay again for the same farm.
    if (Data::openList.Contains(farmId) || sites.isBuilding(farmId)) return;
    const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId);
    if (!farm) return;
    // CreateBuild makes nothing without a model, so this must be asked before the coins are taken.
    if (!sites.HasSiteModel(farmId)) {
        Log::Error("Farm {} has no site model, so it cannot be built", farmId);
        return;
    }
    // As they were before the payment.
    const KelAnalystic::Properties properties = SceneObjMgr::FarmEventProperties(farmId);
    UIGuide::ComeUpgradeFarm3();
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) main->SetGuideUpgrade();
    // A failed payment ends here, before there is a site, a stored state or a report.
    if (!PlayerMgr::Instance().CostItem(static_cast<Item>(farm->buyCostId), farm->buyCostNum)) return;
    sites.CreateBuild(farmId, 0);
    SceneObjMgr::StoreProgress();
    if (main) main->BtnCloseBuildInfo();
    TaskMgr::Instance().Get(kBuildFarmTask, farmId, 1);
    KelAnalystic::Analystic("farm_build_new", properties);
}

void ItemBuildInfo::BtnIsBuildingObj() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) main->BtnCloseBuildInfo();
    SceneObjMgr& sites = SceneObjMgr::Instance();
    sites.CameraToFarm(farmId);
    // A finished site needs only a tap on its model, so the offer is left out for it.
    if (sites.isOver(farmId) || !main || !main->uiFastBuild) return;
    main->uiFastBuild->OpenUI(farmId);
}

void ItemBuildInfo::OnUpdate() {
    const Ref<SceneObjMgr> sites = SceneObjMgr::Current();
    if (!sites || !buildTime || !sites->isBuilding(farmId)) return;
    // The page builds one farm at a time, so the first site is this one's.
    if (sites->times.empty() || sites->times.front() < 0) return;
    // The fraction is dropped: 19.7 s left is passed on as 19. A finished site's time keeps
    // falling below 0, where this line is no longer reached and the text stays as it was.
    buildTime->SetContent(ITime::TimeSecondToString2(static_cast<int>(sites->times.front())));
}

}  // namespace fm
