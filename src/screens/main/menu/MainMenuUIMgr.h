#pragma once

#include <memory>

#include "foundation/Singleton.h"

namespace fm {

struct MainMenuUIData;

/// The main menu's view model, kept from world to world, and whether the player has yet pressed one of its buttons.
class MainMenuUIMgr : public Singleton<MainMenuUIMgr> {
public:
    ~MainMenuUIMgr() override;

    /// True until the player first presses a button of the menu other than the shop's. Stored at once when it falls.
    bool isFristInteraction = true;

    MainMenuUIData* GetData() const { return data.get(); }
    void SetFirstInteraction(bool value);
    void SaveData() const;

    // Each does nothing without a view model.
    void SetIsShowTV(bool value);
    void SetIsShowVipChannel(bool value);
    void SetIsShowVipTrade(bool value);
    void SetIsShowVipTrain(bool value);
    void SetIsShowDoubleBtn(bool value);
    void SetIsShowAdActivityRedImg(bool value);
    void SetHasDoubleGiftBag(bool value);
    void SetCanShowGiftBagBtn(bool value);
    void UpdateDoubleRemainTime();

private:
    friend Singleton;
    MainMenuUIMgr();

    std::unique_ptr<MainMenuUIData> data;
};

}  // namespace fm
