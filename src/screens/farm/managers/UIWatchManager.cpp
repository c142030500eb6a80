/*
 * Draws one manager to offer, shows it with its farm and remaining time, and hands it over after
 * an ad or, in the tutorial, at once. The offer is a pair of person and farm kept in ISave, so
 * opening the popup again finds the same one. OnEnable chooses the offer before it fills the
 * views, and WatchSuccess gives the manager, puts it to work and clears the saved pair. `isGuide`
 * switches most steps to the tutorial's version, so it must be set before the popup is enabled;
 * Close resets it.
 */
#include "screens/farm/managers/UIWatchManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/EasyCode.h"
#include "screens/farm/managers/ItemManager.h"
#include "screens/farm/managers/ManagerRules.h"
#include "screens/farm/managers/ManagerView.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/store/popups/UIAds.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr const char* kLeavesIn = "1715";
constexpr const char* kBestFor = "1717";
constexpr const char* kAdTag = "WatchGetManager";
constexpr const char* kWatchToHire = "41161";
constexpr const char* kHireForFree = "93950";
constexpr const char* kAdIcon = "UI/Icons/play-ad";
constexpr const char* kFreeIcon = "UI/Icons/manager";
/// An ad's button is sky, a free one leaf, as everywhere.
constexpr const char* kAdButton = "UI/Kit/button-sky";
constexpr const char* kFreeButton = "UI/Kit/button-leaf";
/// The tutorial always gives its first manager to the first farm.
constexpr int kGuidePerson = 0;
constexpr int kGuideFarm = 0;

/// One person by weight among the rows with an ad offer in this world that `fits`; -1 when none has weight.
template <class Fits>
int DrawAdPerson(Fits fits) {
    // The two lists run in parallel, and the drawn position in one is looked up in the other. For
    // rows 4 and 9 with weights 10 and 30, position 1 means row 9.
    List<int> candidates;
    List<int> weights;
    for (int row = 0; row < ManagerExcel::kRows; ++row) {
        // A row with rebirth 2 is left out while the current world is 1 and can be drawn from
        // world 2 on.
        if (ManagerExcel::rebirth[row] > IGame::worldIdCur || ManagerExcel::ad[row] != 1) continue;
        if (ManagerExcel::refresh[row] <= 0 || !fits(row)) continue;
        candidates.push_back(row);
        weights.push_back(ManagerExcel::refresh[row]);
    }
    // The empty case is settled before the draw, which would have no weights to choose from.
    return candidates.empty() ? -1 : candidates[EasyCode::GetWeight(weights)];
}

}  // namespace

void UIWatchManager::Describe(Schema& schema) {
    schema.Field("btnClose", &UIWatchManager::btnClose);
    schema.OptionalField("btnOpenUIAds", &UIWatchManager::btnOpenUIAds);
    schema.OptionalField("alreadyBuy", &UIWatchManager::alreadyBuy);
    schema.OptionalField("time", &UIWatchManager::time);
    schema.OptionalField("progress", &UIWatchManager::progress);
    schema.OptionalField("farmIcon", &UIWatchManager::farmIcon);
    schema.OptionalField("farmManager", &UIWatchManager::farmManager);
    schema.Field("itemChangeDirector", &UIWatchManager::itemChangeDirector);
    schema.Field("btnWatch", &UIWatchManager::btnWatch);
    // OnStart connects just the close button; these two handlers are registered by name instead.
    schema.Method("BtnWatch", &UIWatchManager::BtnWatch);
    schema.Method("BtnOpenUIAds", &UIWatchManager::BtnOpenUIAds);
}

void UIWatchManager::OnStart() {
    btnClose->AddBtnEvent({this, &UIWatchManager::BtnClose});
}

void UIWatchManager::Show() {
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    if (!main) return;
    const Ref<UIWatchManager> self(this);
    main->OpenUI(node, [self] {
        // Checked when the callback runs, not when Show is called: a popup closed in between has
        // lost `isGuide` and triggers no tutorial step.
        if (self && self->isGuide) UIGuide::GuideManager3();
    });
}

void UIWatchManager::OnEnable() {
    // Must come first, as Fill reads the person and farm chosen here.
    ChooseOffer();
    Fill();
    // Ads may have been removed since the popup was last shown.
    UpdateBuyAlready();
    ShowWatchButton();
}

void UIWatchManager::ShowWatchButton() {
    // The tutorial's manager has no clock: the bar would stand empty.
    if (progress) progress->node->SetActive(!isGuide);
    if (!btnWatch) return;
    if (const Ref<Image> face = btnWatch->node->Get<Image>())
        face->SetSprite(Sprite::Find(isGuide ? kFreeButton : kAdButton));
    if (const Ref<MyText> label = btnWatch->node->Descendant<MyText>("watchLabel")) {
        label->SetText(isGuide ? kHireForFree : kWatchToHire);
    }
    if (const Ref<Image> icon = btnWatch->node->Descendant<Image>("watchIcon")) {
        icon->SetSprite(Sprite::Find(isGuide ? kFreeIcon : kAdIcon));
    }
}

// Takes the tutorial's fixed pair, else the saved offer if it still holds, else draws a new one.
// What it sets is saved, so the next call finds it.
void UIWatchManager::ChooseOffer() {
    if (isGuide) {
        tempPersonId = kGuidePerson;
        tempWantWorkId = kGuideFarm;
        ISave::SetInt(kPersonKey, tempPersonId);
        ISave::SetInt(kFarmKey, tempWantWorkId);
        return;
    }
    // -1 stands for no offer, both when nothing was saved and after ResetManager.
    tempPersonId = ISave::GetInt(kPersonKey, -1);
    tempWantWorkId = ISave::GetInt(kFarmKey, -1);
    if (tempPersonId >= ManagerExcel::kRows) {
        Log::Error("The stored free manager {} does not exist; another is chosen", tempPersonId);
        // Falling back to -1 leads to the draw below, the same way as having no offer.
        tempPersonId = -1;
    }
    // A farm that is not open here would take a manager nobody sees.
    if (tempPersonId >= 0 && tempWantWorkId >= 0 && !Data::openList.Contains(tempWantWorkId)) {
        Log::Error("The stored free manager's farm {} is not open; another is chosen", tempWantWorkId);
        tempPersonId = -1;
    }
    if (tempPersonId >= 0) return;
    tempWantWorkId = -1;
    if (Data::IsOpenManager()) {
        // Takes the first open farm without a working manager, in the order of openList. If
        // managers aren't open yet or all farms are staffed, the farm stays -1.
        for (const auto& [farmId, farm] : Data::openList) {
            if (ManagerRules::WorkingCard(farmId) < 0) {
                tempWantWorkId = farmId;
                break;
            }
        }
    }
    tempPersonId = tempWantWorkId >= 0 ? GetFarmManager(tempWantWorkId) : GetFarmRandomManager();
    // No one with an offer knows that farm: then anyone may come, and work nowhere in particular.
    if (tempPersonId < 0) {
        tempPersonId = GetFarmRandomManager();
        tempWantWorkId = -1;
    }
    // If nobody could be drawn, -1 is saved and the next opening tries again.
    ISave::SetInt(kPersonKey, tempPersonId);
    ISave::SetInt(kFarmKey, tempWantWorkId);
}

// The farm's name and icon are hidden when the offer has no farm. The manager's cell is left
// untouched when there is no person to show.
void UIWatchManager::Fill() {
    Log::Message("tempPersonId:{}  tempWantWorkId:{}", tempPersonId, tempWantWorkId);
    const Ref<FarmInfo> farm =
        tempWantWorkId >= 0 ? FarmGridMgr::Instance().GetFarmInfoByFarmId(tempWantWorkId) : nullptr;
    if (farmManager) {
        farmManager->node->SetActive(static_cast<bool>(farm));
        if (farm) farmManager->SetText(kBestFor, ILocal::GetById(farm->farmNameId));
    }
    if (farmIcon) {
        farmIcon->node->SetActive(static_cast<bool>(farm));
        if (farm) ManagerView::ShowFarmIcon(farmIcon, tempWantWorkId, false);
    }
    const Ref<ItemManager>& cell = itemChangeDirector;
    if (!cell || tempPersonId < 0) return;
    // Both fields take the person's row here, as this manager isn't owned yet. In the training
    // list personIndex is a position among the owned cards.
    cell->personIndex = tempPersonId;
    cell->personId = tempPersonId;
    ManagerView::ShowPerson(cell->icon, cell->iconQuality, cell->managerName, tempPersonId);
    if (cell->lv) cell->lv->SetContent(ManagerView::LevelText(0));
    ManagerView::ShowExpertise(cell->grid, cell->hasFarm, tempPersonId, tempWantWorkId, false);
    ManagerView::ShowBaseSkills(cell, tempPersonId, true);
}

void UIWatchManager::OnUpdate() {
    const float left = UIMainMenuPanel::managerFlow;
    // Once the time has run out, the last text and bar stay as they are.
    if (left <= 0) return;
    // The cast drops the fraction, so 59.9 seconds count as 59.
    if (time) time->SetText(kLeavesIn, ITime::TimeSecondToString2(static_cast<int>(left)));
    // The bar shrinks from 1 towards 0: with 90 seconds left of 300 it stands at 0.3.
    if (progress) progress->SetValue(left / static_cast<float>(ValueClass::managertime[0]));
}

void UIWatchManager::BtnWatch() {
    if (isGuide) {
        // The tutorial takes the same path as a watched ad, so the manager is given and assigned
        // by the same code.
        WatchSuccess(true);
        return;
    }
    ZqAdsInterface::ShowRewardAd(kAdTag, {this, &UIWatchManager::WatchSuccess});
}

// A failed or cancelled ad changes nothing: the offer stays saved and the popup stays open.
void UIWatchManager::WatchSuccess(bool success) {
    if (!success) return;
    if (tempPersonId >= 0 && tempPersonId < ManagerExcel::kRows) IGame::GetManager(tempPersonId);
    if (tempWantWorkId >= 0 && !IGame::managerId.empty()) {
        // Counts on the new card being the last in managerId: with 4 cards before, it has index 4.
        IGame::SetManagerWorking(tempWantWorkId, IGame::managerId.Count() - 1);
    }
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    // Must run before Close, which clears the `isGuide` passed here.
    if (main && main->uiUnlockMatch) main->uiUnlockMatch->OpenManager(tempPersonId, {}, 0, tempWantWorkId, isGuide);
    if (main) main->ManagerOver();
    // Clears just the saved pair; the two members keep their values until ChooseOffer runs again.
    ResetManager();
    Close();
}

void UIWatchManager::Close() {
    isGuide = false;
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) main->CloseUI(node);
}

void UIWatchManager::BtnClose() {
    Close();
}

void UIWatchManager::ResetManager() {
    ISave::SetInt(kPersonKey, -1);
    ISave::SetInt(kFarmKey, -1);
}

void UIWatchManager::UpdateBuyAlready() {
    // No ad plays for the tutorial's manager, so nothing here speaks of ads then.
    ManagerView::SetActive(btnOpenUIAds, !isGuide && !IGame::noAds);
    ManagerView::SetActive(alreadyBuy, !isGuide && IGame::noAds);
}

void UIWatchManager::BtnOpenUIAds() {
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    if (!main || !main->uiAds) return;
    main->OpenUI(main->uiAds->node);
    main->uiAds->Open();
}

Ref<Node> UIWatchManager::GetBtnTransform() const {
    return btnWatch ? btnWatch->node : nullptr;
}

// Returns -1 if nobody suits the farm; ChooseOffer then falls back to anyone.
int UIWatchManager::GetFarmManager(int farmId) {
    return DrawAdPerson([farmId](int row) {
        const List<int> farms = ManagerRules::Expertise(row);
        // Expertise lists number farms from 1 and farm ids start at 0, so farm 0 is looked up as
        // 1.
        return std::ranges::find(farms, farmId + 1) != farms.end();
    });
}

int UIWatchManager::GetFarmRandomManager() {
    return DrawAdPerson([](int) { return true; });
}

void UIWatchManager::OnDestroy() {
    // The saved offer ends with the popup, so the next one draws afresh.
    ResetManager();
}

}  // namespace fm
