/*
 * Builds the gate page from a frame and a sub panel that lists the channels. ChannelUICtrl shows
 * both with the same ChannelData; the frame takes the open tab from it and the list takes the
 * rows. Taps on the tabs leave as events for the controller. Closing the page must raise
 * onPanelClose, because the controller judges by the stored tab whether the page is open.
 */
#include "traffic/gate/ChannelPanel.h"

#include "engine/ui/layout/Layout.h"
#include "foundation/names/GamePath.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/camera/CameraActionMgr.h"
#include "screens/farm/naming/ChangeNameEvent.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "traffic/gate/ChannelItem.h"
#include "traffic/gate/ChannelUIMgr.h"

namespace fm {
namespace {

constexpr Vec3 kShowOffset{0, -250, 0};

// Shared by Hide and UIOnDestroy, so that the camera is reset whichever way the page goes.
void UndoCameraOffset() {
    if (CameraActionMgr::Current()) CameraActionMgr::Instance().ResetAudioTriggerLocalPos();
}

void CloseGateHint() {
    if (UIMainMenuPanel::Current()) UIMainMenuPanel::Instance().CloseGuideDoorOnOpen();
}

}  // namespace

ChannelPanel::ChannelPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::ChannelPanel;
    showOffset = kShowOffset;
    // The tab's enum value is the panel's key, and ChannelUICtrl::ShowPanel passes the same number
    // to select it.
    BindSubPanel(static_cast<int>(ChannelPanelTab::Management), std::make_shared<ChannelLvUpPanel>());
}

void ChannelPanel::Awake(Ref<Node>) {
    farmNameTxt = Find<MyText>("farmNameTxt");
    backBtn = Find<MyButton>("backBtn");
    managementBtn = Find<MyButton>("managementBtn");
    generalizeBtn = Find<MyButton>("generalizeBtn");
    bgMask = Find<MyButton>("bgMask");
    changeNameBtn = Find<MyButton>("changeNameBtn");
    managementSelectImg = Find("managementSelectImg");
    generalizeSelectImg = Find("generalizeSelectImg");
}

void ChannelPanel::InitEventListener() {
    AddUIEventListener(backBtn, {this, &ChannelPanel::Hide});
    // A tap on the background mask closes the page just like the back button.
    AddUIEventListener(bgMask, {this, &ChannelPanel::Hide});
    AddUIEventListener(managementBtn, {this, &ChannelPanel::OnManagementClick});
    AddUIEventListener(generalizeBtn, {this, &ChannelPanel::OnGeneralizeClick});
    AddUIEventListener(changeNameBtn, {this, &ChannelPanel::OnChangeNameClick});
}

void ChannelPanel::Start() {
    // The second tab has nothing in it yet.
    if (generalizeBtn) generalizeBtn->SetInteractable(false);
    if (managementSelectImg) managementSelectImg->SetActive(true);
    if (generalizeSelectImg) generalizeSelectImg->SetActive(false);
}

void ChannelPanel::Refresh() {
    VoUIPage::Refresh();
}

void ChannelPanel::Active() {
    VoUIPage::Active();
    data = _data().As<ChannelData>();
    // Without data the tab falls back to `None`, which leaves both tab markers off.
    const ChannelPanelTab tab = data ? data->curTab : ChannelPanelTab::None;
    if (managementSelectImg) managementSelectImg->SetActive(tab == ChannelPanelTab::Management);
    if (generalizeSelectImg) generalizeSelectImg->SetActive(tab == ChannelPanelTab::Generalize);
    if (farmNameTxt) farmNameTxt->SetContent(ChangeNameMgr::Instance().curFarmName());
    CloseGateHint();
}

void ChannelPanel::Hide() {
    UndoCameraOffset();
    VoUIPage::Hide();
    // Resets the stored tab to `None`. If it stayed at `Management`, the controller would take the
    // next request to open the page for a repeated tab click and ignore it.
    ChannelUIEvent::onPanelClose.Raise();
}

void ChannelPanel::UIOnDestroy() {
    // Covers a page destroyed without Hide. Raising the event after Hide has done so is harmless
    // to the tab, which is just set to `None` again.
    ChannelUIEvent::onPanelClose.Raise();
    UndoCameraOffset();
    VoUIPage::UIOnDestroy();
}

Ref<Node> ChannelPanel::BackButton() const {
    return backBtn ? backBtn->node : nullptr;
}

void ChannelPanel::OnManagementClick() {
    ChannelUIEvent::onBtnTabClick.Raise(ChannelPanelTab::Management);
}

void ChannelPanel::OnGeneralizeClick() {
    ChannelUIEvent::onBtnTabClick.Raise(ChannelPanelTab::Generalize);
}

void ChannelPanel::OnChangeNameClick() {
    ChangeNameEvent::showInputNamePanel.Raise();
    Hide();
}

ChannelLvUpPanel::ChannelLvUpPanel() : VoUIPage(TabPage{GamePath::ChannelLvUpPanel}) {}

void ChannelLvUpPanel::Awake(Ref<Node>) {
    channelContent = Find("channelContent");
    lvUpItem = Find("lvUpItem");
}

void ChannelLvUpPanel::Start() {
    if (channelContent) channelContent->SetActive(true);
    // lvUpItem is the template that the rows are made from, so it stays hidden itself.
    if (lvUpItem) lvUpItem->SetActive(false);
}

void ChannelLvUpPanel::Active() {
    VoUIPage::Active();
    const Ref<ChannelData> rows = _data().As<ChannelData>();
    // With no rows or no template, the cells stay as they were.
    if (!rows || rows->channelItemDatas.empty() || !lvUpItem) return;
    const int count = rows->channelItemDatas.Count();
    const bool changed = GetCellItemCount(lvUpItem) != count;
    // Only a different row count resets the cells. Going from 4 rows to 5 hides the old set before
    // five cells are fetched; a level-up keeps the count and refreshes the cells in place.
    if (changed) HideAllCellItem(lvUpItem);
    for (int i = 0; i < count; ++i) {
        const Ref<ChannelItem> cell = GetCellItem<ChannelItem>(lvUpItem, i, channelContent);
        if (cell) cell->Refresh(rows->channelItemDatas[i]);
    }
    // Runs after the cells are filled, so that the layout measures their new content, and is
    // skipped when the count is unchanged.
    if (changed && channelContent) Layout::Rebuild(*channelContent);
}

void ChannelLvUpPanel::Hide() {
    VoUIPage::Hide();
}

void ChannelLvUpPanel::UIOnDestroy() {
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
