#pragma once

namespace fm {

class UIGuide {
public:
    static bool IsManagerGuide() { return false; }  // TODO(tutorial)
    static inline bool isGuide = false;             // TODO(tutorial)
};

}  // namespace fm
