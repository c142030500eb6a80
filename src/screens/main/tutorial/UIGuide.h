#pragma once

#include "engine/core/Ref.h"

namespace fm {

class Node;

class UIGuide {
public:
    static bool IsManagerGuide() { return false; }  // TODO(tutorial)
    static inline bool isGuide = false;             // TODO(tutorial)

    /// Whether a vending machine may be emptied yet.
    static bool CanGetSale();
    static void ComeAutoSale2();
    /// Whether the car park's level may be bought now.
    static bool CanUpgradePark();
    /// The car park's page has opened; the hint may point at its level button.
    static void ComePark0(Ref<Node> lvUpBtn);
    static void ComePark2(Ref<Node> backBtn);
    static void ComeMainBtnAd();
};

}  // namespace fm
