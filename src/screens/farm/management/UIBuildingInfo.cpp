/*
 * Drives a tabbed window about the farms. Open shows the window and picks a tab; SetPage colours
 * the tabs, switches the pages and has UpdatePage fill the chosen one. UpdateUI refills what is
 * visible when the state changes, while OnUpdate keeps the queue load and the remaining ad time
 * current. The figures come from the shared state in Data, IGame and UIMainMenuPanel, so the
 * window shows them without owning them.
 */
#include "screens/farm/management/UIBuildingInfo.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/building/ItemBuildInfo.h"
#include "screens/farm/management/ItemCommon.h"
#include "screens/farm/management/ItemReport.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"

namespace fm {
namespace {

/// How often the queue load is written while the window stays open.
constexpr float kProgressInterval = 3;
constexpr const char* kQueueLoadTextId = "1115";

}  // namespace

// Names and members are paired by hand, so a new member has to be added here too if it is to be
// registered. `fx_dianji_ui` and `scrollCommon` are the optional ones.
void UIBuildingInfo::Describe(Schema& schema) {
    schema.Field("pages", &UIBuildingInfo::pages);
    schema.Field("colorImage", &UIBuildingInfo::colorImage);
    schema.Field("colorText", &UIBuildingInfo::colorText);
    schema.Field("btnClose", &UIBuildingInfo::btnClose);
    schema.Field("btnBuild", &UIBuildingInfo::btnBuild);
    schema.Field("btnAd", &UIBuildingInfo::btnAd);
    schema.Field("btnCommon", &UIBuildingInfo::btnCommon);
    schema.Field("btnReport", &UIBuildingInfo::btnReport);
    schema.Field("gridBuild", &UIBuildingInfo::gridBuild);
    schema.Field("itemBuildInfo", &UIBuildingInfo::itemBuildInfo);
    schema.Field("blue", &UIBuildingInfo::blue);
    schema.Field("redPointBuild", &UIBuildingInfo::redPointBuild);
    schema.Field("redPointAd", &UIBuildingInfo::redPointAd);
    schema.Field("redCommon", &UIBuildingInfo::redCommon);
    schema.Field("adType", &UIBuildingInfo::adType);
    schema.Field("farmProgress", &UIBuildingInfo::farmProgress);
    schema.Field("btnAd0", &UIBuildingInfo::btnAd0);
    schema.Field("btnAd1", &UIBuildingInfo::btnAd1);
    schema.Field("btnAd2", &UIBuildingInfo::btnAd2);
    schema.Field("btnAd3", &UIBuildingInfo::btnAd3);
    schema.Field("btnBuy", &UIBuildingInfo::btnBuy);
    schema.Field("need", &UIBuildingInfo::need);
    schema.OptionalField("fx_dianji_ui", &UIBuildingInfo::fx_dianji_ui);
    schema.Field("addCustomer", &UIBuildingInfo::addCustomer);
    schema.Field("addTime", &UIBuildingInfo::addTime);
    schema.Field("timeMini", &UIBuildingInfo::timeMini);
    schema.Field("addMini", &UIBuildingInfo::addMini);
    schema.Field("progress", &UIBuildingInfo::progress);
    schema.Field("curTypeNode", &UIBuildingInfo::curTypeNode);
    schema.Field("curType", &UIBuildingInfo::curType);
    schema.Field("selectIma", &UIBuildingInfo::selectIma);
    schema.Field("progressCommon", &UIBuildingInfo::progressCommon);
    schema.Field("progressCommonText", &UIBuildingInfo::progressCommonText);
    schema.Field("haveNumber", &UIBuildingInfo::haveNumber);
    schema.Field("gridCommon", &UIBuildingInfo::gridCommon);
    schema.OptionalField("scrollCommon", &UIBuildingInfo::scrollCommon);
    schema.Field("itemCommon", &UIBuildingInfo::itemCommon);
    schema.Field("saleMin", &UIBuildingInfo::saleMin);
    schema.Field("state", &UIBuildingInfo::state);
    schema.Field("stateDes", &UIBuildingInfo::stateDes);
    schema.Field("itemReport", &UIBuildingInfo::itemReport);
    schema.Field("gridReport", &UIBuildingInfo::gridReport);
    schema.Field("stateSpr", &UIBuildingInfo::stateSpr);
    schema.Field("selectId", &UIBuildingInfo::selectId);
    schema.Method("BtnClose", &UIBuildingInfo::BtnClose);
    schema.Method("BtnBuild", &UIBuildingInfo::BtnBuild);
    schema.Method("BtnAd", &UIBuildingInfo::BtnAd);
    schema.Method("BtnCommon", &UIBuildingInfo::BtnCommon);
    schema.Method("BtnReport", &UIBuildingInfo::BtnReport);
    schema.Method("BtnAd0", &UIBuildingInfo::BtnAd0);
    schema.Method("BtnAd1", &UIBuildingInfo::BtnAd1);
    schema.Method("BtnAd2", &UIBuildingInfo::BtnAd2);
    schema.Method("BtnAd3", &UIBuildingInfo::BtnAd3);
    schema.Method("BtnBuy", &UIBuildingInfo::BtnBuy);
    schema.Method("Open", &UIBuildingInfo::Open);
}

// The ad settings are fetched once here, and the list of decoration cards starts out empty.
void UIBuildingInfo::OnCreate() {
    config = GameDataManager::Instance().GetAllAdActivityConfigs();
    itemCommons.clear();
}

void UIBuildingInfo::OnStart() {
    // Skips a button that isn't set, so a layout without one of them still gets the others wired.
    const auto bind = [this](const Ref<MyButton>& button, void (UIBuildingInfo::*handler)()) {
        if (button) button->AddBtnEvent({this, handler});
    };
    bind(btnClose, &UIBuildingInfo::BtnClose);
    bind(btnBuild, &UIBuildingInfo::BtnBuild);
    bind(btnAd, &UIBuildingInfo::BtnAd);
    bind(btnCommon, &UIBuildingInfo::BtnCommon);
    bind(btnReport, &UIBuildingInfo::BtnReport);
    bind(btnAd0, &UIBuildingInfo::BtnAd0);
    bind(btnAd1, &UIBuildingInfo::BtnAd1);
    bind(btnAd2, &UIBuildingInfo::BtnAd2);
    bind(btnAd3, &UIBuildingInfo::BtnAd3);
    bind(btnBuy, &UIBuildingInfo::BtnBuy);
}

// The window is opened before its page is filled. A tab out of range leaves the previous page in
// place, but the guide, the red points and the material counts are still brought up to date.
void UIBuildingInfo::Open(int tab) {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->OpenUI(node);
    SetPage(tab);
    UIGuide::ComeUIAdBtn0(btnAd1 ? btnAd1->node : nullptr);
    UIGuide::GuideZhuangshi2();
    UpdateRedPoint();
    UpdateHave();
}

void UIBuildingInfo::BtnClose() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

// The chosen tab has a white picture with blue text, the others the reverse. Each list is checked
// by itself, so a short list or an empty entry leaves only that part unchanged.
void UIBuildingInfo::SetPage(int page) {
    if (page < 0 || page >= kPageCount) return;
    for (int i = 0; i < kPageCount; ++i) {
        const bool chosen = i == page;
        if (i < colorImage.Count() && colorImage[i]) colorImage[i]->color = chosen ? kWhite : blue;
        if (i < colorText.Count() && colorText[i]) colorText[i]->color = chosen ? blue : kWhite;
        if (i < pages.Count() && pages[i]) pages[i]->SetActive(chosen);
    }
    // Comes after the loop, so the page is already active when it is filled.
    UpdatePage(page);
}

void UIBuildingInfo::UpdatePage(int page) {
    switch (page) {
        case kBuild: return UpdateBuildList();
        case kAd: return UpdateAdDes();
        case kCommon: return UpdateCommon();
        case kReport: return UpdateReport();
        default: return;
    }
}

// Does nothing while the window or a parent of it is hidden; SetPage fills the page anyway when
// the window is opened again.
void UIBuildingInfo::UpdateUI() {
    if (!node->IsActiveInHierarchy()) return;
    for (int i = 0; i < pages.Count(); ++i) {
        // The active page is found from the nodes themselves, as no current tab is stored here.
        // The position in `pages` therefore has to match the page numbers in UpdatePage.
        if (pages[i] && pages[i]->IsActive()) UpdatePage(i);
    }
}

void UIBuildingInfo::UpdateRedPoint() {
    if (redPointBuild) redPointBuild->SetActive(Data::CanUpgradeNextFarm());
    if (redPointAd) redPointAd->SetActive(Data::CanBuyAd());
    // Has to run before `canBuildCommon` is read on the next line, or the red point could show an
    // outdated answer.
    Data::UpdateCommonEnough();
    if (redCommon) redCommon->SetActive(Data::canBuildCommon);
}

void UIBuildingInfo::UpdateHave() {
    // The position in `haveNumber` is the material kind, as in `buildNeed`. The loop ends with the
    // shorter list, so extra texts keep what they had.
    for (int i = 0; i < haveNumber.Count() && i < IGame::buildNeed.Count(); ++i) {
        if (haveNumber[i]) haveNumber[i]->SetContent(ToText(IGame::buildNeed[i]));
    }
    WriteFarmProgress();
}

// Turns a fraction into whole percent, and the cast cuts off the rest: 0.456 becomes 45.
void UIBuildingInfo::WriteFarmProgress() {
    if (farmProgress) farmProgress->SetText(kQueueLoadTextId, ToText(static_cast<int>(Data::GetWaitProgress() * 100)));
}

void UIBuildingInfo::OnUpdate() {
    count += Time::Delta();
    // Frame times add up until they pass 3 seconds. The reset drops the excess, so 3.02 starts
    // again from 0, which is close enough for a display.
    if (count > kProgressInterval) {
        count = 0;
        WriteFarmProgress();
    }
    // The ad time is only read here, not counted down. Once it reaches 0, the slider and the text
    // keep their last values.
    if (UIMainMenuPanel::addAdTimeCur > 0) {
        const float left = UIMainMenuPanel::addAdTimeCur;
        const float full = UIMainMenuPanel::addAdTimeMax;
        // The test keeps a zero maximum from being a divisor; 30 seconds left of 120 put the
        // slider at 0.25.
        if (progress) progress->SetValue(full > 0 ? left / full : 0);
        // Parts of a second are dropped before the split: 125.9 becomes 125, shown as 2 minutes
        // and 5 seconds.
        const int seconds = static_cast<int>(left);
        if (timeMini) timeMini->SetText("235", ToText(seconds / 60), ToText(seconds % 60));
    }
}

}  // namespace fm
