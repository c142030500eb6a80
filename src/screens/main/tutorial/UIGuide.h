#pragma once

namespace fm {

class UIGuide {
public:
    static bool IsManagerGuide() { return false; }  // TODO(tutorial)
    static inline bool isGuide = false;             // TODO(tutorial)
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
};

}  // namespace fm
