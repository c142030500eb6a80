#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// Records that the page framework has come into use.
class VoUIBind : public Component {
public:
    static void Bind() { isBind = true; }

    static inline bool isBind = false;
};

}  // namespace fm
