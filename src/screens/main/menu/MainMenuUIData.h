#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace fm {

/// What the main menu and the top bar are shown with. Most flags are kept for the features that will read them.
struct MainMenuUIData : Object {
    double saleSpeed = 0;
    bool hasAgent = false;
    bool isShowTV = false;
    bool isShowVipChannel = false;
    bool isShowVipTrade = false;
    bool isShowVipTrain = false;
    bool isShowDoubleBtn = false;
    /// No advertising campaign runs, so the building button's marker blinks.
    bool isShowAdActivityRedImg = false;
    /// Seconds of double income left; negative once it has run out.
    std::int64_t doubleRemainTime = 0;
    /// The gift bag is owned, so its button stays away.
    bool hasDoubleGiftBag = false;
    /// The first second of the world has passed.
    bool canShowGiftBagBtn = false;

    void SetSaleSpeed(double value) { saleSpeed = value; }
    void SetHasAgent(bool value) { hasAgent = value; }
    void SetIsShowTV(bool value) { isShowTV = value; }
    void SetIsShowVipChannel(bool value) { isShowVipChannel = value; }
    void SetIsShowVipTrade(bool value) { isShowVipTrade = value; }
    void SetIsShowVipTrain(bool value) { isShowVipTrain = value; }
    void SetIsShowDoubleBtn(bool value) { isShowDoubleBtn = value; }
    void SetIsShowAdActivityRedImg(bool value) { isShowAdActivityRedImg = value; }
    void SetDoubleRemainTime(std::int64_t value) { doubleRemainTime = value; }
    void SetHasDoubleGiftBag(bool value) { hasDoubleGiftBag = value; }
    void SetCanShowGiftBagBtn(bool value) { canShowGiftBagBtn = value; }
};

}  // namespace fm
