/*
 * Owns the menu's view model and the stored first-interaction flag. The setters change the model
 * in memory only and show nothing, so a change becomes visible when the pages are next shown, as
 * MainMenuUICtrl does in RefreshUI.
 */
#include "screens/main/menu/MainMenuUIMgr.h"

#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "screens/main/menu/MainMenuUIData.h"
#include "shop/double/DoubleUIMgr.h"

namespace fm {

MainMenuUIMgr::MainMenuUIMgr() : data(std::make_unique<MainMenuUIData>()) {
    // Before anything has been stored, the default of true stands for a player who has pressed no
    // button.
    isFristInteraction = SaveFile::Load(SaveKey::isFirstInteractionKey, true);
}

// Defined here because unique_ptr needs the complete MainMenuUIData to delete it, and the header
// only declares that type.
MainMenuUIMgr::~MainMenuUIMgr() = default;

void MainMenuUIMgr::SetFirstInteraction(bool value) {
    isFristInteraction = value;
    SaveData();
}

void MainMenuUIMgr::SaveData() const {
    SaveFile::Save(SaveKey::isFirstInteractionKey, isFristInteraction);
}

void MainMenuUIMgr::SetIsShowTV(bool value) {
    if (data) data->SetIsShowTV(value);
}

void MainMenuUIMgr::SetIsShowVipChannel(bool value) {
    if (data) data->SetIsShowVipChannel(value);
}

void MainMenuUIMgr::SetIsShowVipTrade(bool value) {
    if (data) data->SetIsShowVipTrade(value);
}

void MainMenuUIMgr::SetIsShowVipTrain(bool value) {
    if (data) data->SetIsShowVipTrain(value);
}

void MainMenuUIMgr::SetIsShowDoubleBtn(bool value) {
    if (data) data->SetIsShowDoubleBtn(value);
}

void MainMenuUIMgr::SetIsShowAdActivityRedImg(bool value) {
    if (data) data->SetIsShowAdActivityRedImg(value);
}

void MainMenuUIMgr::SetHasDoubleGiftBag(bool value) {
    if (data) data->SetHasDoubleGiftBag(value);
}

void MainMenuUIMgr::SetCanShowGiftBagBtn(bool value) {
    if (data) data->SetCanShowGiftBagBtn(value);
}

void MainMenuUIMgr::UpdateDoubleRemainTime() {
    if (data) data->SetDoubleRemainTime(DoubleUIMgr::Instance().GetRemainTime());
}

}  // namespace fm
