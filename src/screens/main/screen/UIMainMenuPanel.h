#pragma once

#include <functional>

#include "foundation/SceneSingleton.h"

namespace fm {

class ChristmasLogic;
class UIAds;
class UIAirPlane;
class UIBuildingInfo;
class UIFarmUp;
class UIGotoGem;
class UIShop;
class UIUnlockMatch;
class UIWatchManager;

class UIMainMenuPanel : public SceneSingleton<UIMainMenuPanel> {
public:
    static void Describe(Schema& schema);

    /// What the bubbles over the world are shown under, behind the pages.
    Ref<Node> rootBubble;

    bool isOpen() const { return false; }   // TODO(screen)
    void CloseUI(Ref<Node> /*window*/) {}   // TODO(screen)
    void UpdateUIState() {}                 // TODO(screen)
    void InitLoginEvery() {}                // TODO(login)
    void BtnGoodGames() {}                  // TODO(options)
    void UpdateNoAdsActive() {}             // TODO(store)
    void TipInitIAP() {}                    // TODO(store)
    void UpdateBtnAgentActive() {}          // TODO(screen)
    void BtnFarmUp(int, bool) {}            // TODO(screen): the farm's window, for a farm id
    void BtnBuildInfo() {}                  // TODO(screen): the buildings' window
    void UpdateSubscribePos() {}            // TODO(screen)
    void onTriggerRecommend() {}            // TODO(offers)
    void onRecommendActivityEnd() {}        // TODO(offers)
    void showSantaClaus() {}                // TODO(offers)
    static inline float tradeSpeed = 1;     // TODO(boosts)
    bool isStockSpeed = false;              // TODO(boosts)
    static inline float matchCount = 0;     // TODO(race)
    static inline float duringCount = 0;    // TODO(race)
    static inline float matchingCount = 0;  // TODO(race)
    Ref<UIAirPlane> uiAirPlane;             // TODO(airport)
    Ref<UIAds> uiAds;                       // TODO(store)
    Ref<UIBuildingInfo> uiBuildingInfo;     // TODO(management)
    Ref<UIFarmUp> uiFarmUp;                 // TODO(upgrade)
    Ref<UIGotoGem> uiGotoGem;               // TODO(store)
    Ref<UIShop> uiShop;                     // TODO(boxes)
    Ref<UIWatchManager> uiWatchManager;     // TODO(managers)
    Ref<ChristmasLogic> christmasLogic;     // TODO(offers)
    void CloseGuideDoor() {}                // TODO(tutorial)
    void CloseGuidePark() {}                // TODO(tutorial)
    void CloseGuideUpgrade() {}             // TODO(tutorial)
    void BtnHidden() {}                     // TODO(screen)
    void BtnShow() {}                       // TODO(screen)

    /// The share by which the running advertising campaign shortens the time between two vehicles.
    static inline float addAdEffect = 0;  // TODO(campaign)
    void CloseGuideParkOnOpen() {}        // TODO(tutorial)
    /// The gate's page has opened, or a channel was bought or raised.
    void CloseGuideDoorOnOpen() {}  // TODO(tutorial)
    /// A gate channel has been bought.
    void SetGuideDoor() {}  // TODO(tutorial)
    void OpenUI(Ref<Node> ui, std::function<void()> finishAction = {});
    void BtnCloseBuildInfo();
    static inline float addAdTimeCur = 0;         // TODO(campaign)
    static inline float addAdTimeMax = 0;         // TODO(campaign)
    static void AddAdTime(int /*row*/, float) {}  // TODO(campaign)
    static inline Ref<Node> buyNo;                // TODO(decorations)
    void InitCommon() {}                          // TODO(decorations)
    static void UnlockCommon(int /*slot*/) {}     // TODO(decorations)
    static void UnlockCommonTip(int /*slot*/) {}  // TODO(decorations)
    Ref<UIUnlockMatch> uiUnlockMatch;             // TODO(unlock)
};

}  // namespace fm
