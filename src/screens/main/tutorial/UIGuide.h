#pragma once

namespace fm {

class UIGuide {
public:
    static inline bool isGuide = false;  // TODO(tutorial)
};

}  // namespace fm
