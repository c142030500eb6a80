#pragma once

#include "engine/scene/Component.h"

namespace fm {

class UIAds : public Component {
public:
    void Close() {}  // TODO(store)
};

}  // namespace fm
