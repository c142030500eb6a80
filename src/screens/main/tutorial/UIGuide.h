#pragma once

#include "engine/core/Ref.h"

namespace fm {

class Node;

class UIGuide {
public:
    /// Whether a tap on the gate may open its page now.
    static bool GateCanOpen() { return true; }  // TODO(tutorial)
    /// Points at a gate channel's buy button.
    static void ComeUpgradeDoorUI(Ref<Node> /*target*/) {}  // TODO(tutorial)
    /// A gate channel has been bought; `target` is where the page closes.
    static void ComeCloseDoorBtn(Ref<Node> /*target*/) {}  // TODO(tutorial)
    /// The manager tutorial has been reached.
    static bool IsManagerGuide();
    static inline bool isGuide = false;  // TODO(tutorial)
    /// Whether the tutorial of a move to another world runs; no helicopter visit starts then.
    static bool IsZhuansheng() { return false; }  // TODO(tutorial)
    /// The airplane order board has opened; the hint may point at its first order's button.
    static void ComeAirGet2(Ref<Node> /*target*/) {}  // TODO(tutorial)
    /// An order of the board has been collected.
    static void ComeAirGet3() {}  // TODO(tutorial)
    // Until the tutorial is built, its gates answer as they do after its end.
    static bool CanComeCar() { return true; }     // TODO(tutorial)
    static bool CanComePerson() { return true; }  // TODO(tutorial)
    static bool PatkCanOpen() { return true; }    // TODO(tutorial)
    /// Follows the first car with the camera, at the tutorial's step for it.
    static void ComeCar() {}  // TODO(tutorial)
    /// A vehicle's customers have appeared.
    static void ComePerson() {}  // TODO(tutorial)
    /// A customer has begun its check-in.
    static void ComeDoor() {}  // TODO(tutorial)
    /// A sale has been made.
    static void ComeSaledFirst() {}  // TODO(tutorial)
    /// A farm was tapped: the arrow that points at it goes.
    static void ComeClickUpgrade() {}  // TODO(tutorial)
    /// The summary of a box from the shop has closed.
    static void GuideShopBox4() {}  // TODO(tutorial)
    /// Whether the tutorial lets the office be opened.
    static bool UpgradeFarmCanClick() { return true; }  // TODO(tutorial)
    /// Whether a vending machine may be emptied yet.
    static bool CanGetSale() { return true; }  // TODO(tutorial)
    static void ComeAutoSale2() {}             // TODO(tutorial)
    /// Whether the car park's level may be bought now.
    static bool CanUpgradePark() { return true; }  // TODO(tutorial)
    /// The car park's page has opened; the hint may point at its level button.
    static void ComePark0(Ref<Node> /*lvUpBtn*/) {}  // TODO(tutorial)
    static void ComePark2(Ref<Node> /*backBtn*/) {}  // TODO(tutorial)
    static void ComeMainBtnAd() {}                   // TODO(tutorial)
    // The farm window's steps. Outside the tutorial a price level may always be bought.
    static bool CanUpgrade() { return true; }       // TODO(tutorial)
    static bool CanOpenUpgrade() { return false; }  // TODO(tutorial)
    static void ComeOnUpgrad() {}                   // TODO(tutorial)
    static void ComeOpenUpgrade() {}                // TODO(tutorial)
    static void ComeCloseUpgrade() {}               // TODO(tutorial)
    static void ComeGuideFinish() {}                // TODO(tutorial)
    /// The farm window has closed: once managers are open, the manager tutorial is reached.
    static void ComeGuideManager();
    static void GuideManager3() {}         // TODO(tutorial)
    static void GuideManager5() {}         // TODO(tutorial)
    static void GuideManager5_1() {}       // TODO(tutorial)
    static void GuideManager6() {}         // TODO(tutorial)
    static void GuideManager7() {}         // TODO(tutorial)
    static void GuideTurnplate_Entry() {}  // TODO(tutorial)
    static void GuideZhuangshi() {}        // TODO(tutorial)
    static void GuideShopBox() {}          // TODO(tutorial)
    static void GuideShopBox2() {}         // TODO(tutorial)
    static void GuideShopBox3() {}         // TODO(tutorial)
    /// The rebirth button was pressed.
    static void ComeReborn2() {}  // TODO(tutorial)
    /// The next world has been bought: whatever step is on screen ends, as the world it points into is going.
    static void Reborn();
    /// The tutorial's overlay starts, or carries on where it was left.
    static void Init() {}  // TODO(tutorial)
    /// The tutorial that follows a move to another world.
    static void GuideZhuansheng() {}  // TODO(tutorial)
    /// The world information opened by that tutorial has closed, and the map with it.
    static void GuideGuideZhuansheng3() {}  // TODO(tutorial)
    // The side tutorials that lead to a tab of the farm-management window.
    static bool IsChicken() { return false; }    // TODO(tutorial)
    static bool IsAdGuide() { return false; }    // TODO(tutorial)
    static bool IsZhuangshi() { return false; }  // TODO(tutorial)
    /// A farm's purchase has been paid for.
    static void ComeUpgradeFarm3() {}  // TODO(tutorial)
    /// A construction site has opened its farm.
    static void ComeUpgradeFarm4() {}  // TODO(tutorial)
    static void GuideFanqie() {}       // TODO(tutorial)
    /// The steps that let a tap through an open page: on a for-sale sign, and on the treasure box.
    static bool IsZhuangshiBaoxiang() { return false; }  // TODO(tutorial)
    /// The first name has been given: the tutorial moves on to the gate.
    static void ComeNameChanged() {}  // TODO(tutorial)
    static inline int guideId = 0;    // TODO(tutorial)
    /// The build list has opened on its farms; points at the next farm's buy button at its step.
    static void ComeUpgradeFarm2(Ref<Node> /*buyBtn*/) {}  // TODO(tutorial)
    /// The decoration page has opened; at its step points at the first card's build button.
    static void GuideZhuangshi2() {}  // TODO(tutorial)
    /// A decoration has been built: the decoration step ends.
    static void GuideZhuangshiClose() {}               // TODO(tutorial)
    static void GuideZhuangshi3() {}                   // TODO(tutorial)
    static void GuideZhuangshi4() {}                   // TODO(tutorial)
    static void ComeUIAdBtn0(Ref<Node> /*target*/) {}  // TODO(tutorial)
    static void ComeUIAdBtn1(Ref<Node> /*target*/) {}  // TODO(tutorial)
    static void ComeUIAdBtn2(Ref<Node> /*target*/) {}  // TODO(tutorial)
    // The hints of double income: at the main screen's button, and at its page's watch button.
    static void ComeGuideDouble(Ref<Node> /*target*/) {}      // TODO(tutorial)
    static void ComeGuideDoubleOver(Ref<Node> /*target*/) {}  // TODO(tutorial)
    static void ComeGuideDouble2(Ref<Node> /*target*/) {}     // TODO(tutorial)
    static void ComeCloseGuideDouble() {}                     // TODO(tutorial)
    /// The new player's pack is offered: the tutorial's pointer to its button.
    static void GuideNewPlayerActivity1();
    /// The pack was opened from the pointer.
    static void GuideNewPlayerActivity3();
    static void GuideZhuangshi5();
    static void GuideZhuangshi6();
    static void GuideTurnplate_ClickStart();
    static void GuideTurnplate_CloseUI();
    static void CloseGuide();
    static void ComeMatch();
    static void ComeAirGet();
    static void ComeUpgradeFarm();
    static void ComeReborn(Ref<Node> target);
    static void ComeUpgradeDoor();
    static bool guideComplete;
};

}  // namespace fm
