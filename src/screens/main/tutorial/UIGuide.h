#pragma once

namespace fm {

class UIGuide {
public:
    static bool IsManagerGuide() { return false; }  // TODO(tutorial)
    static inline bool isGuide = false;             // TODO(tutorial)
    /// A farm was tapped: the arrow that points at it goes.
    static void ComeClickUpgrade() {}  // TODO(tutorial)
    /// Whether the tutorial lets the office be opened.
    static bool UpgradeFarmCanClick() { return true; }  // TODO(tutorial)
};

}  // namespace fm
