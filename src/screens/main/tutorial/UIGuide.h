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
    static bool IsManagerGuide() { return false; }         // TODO(tutorial)
    static inline bool isGuide = false;                    // TODO(tutorial)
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
};

}  // namespace fm
