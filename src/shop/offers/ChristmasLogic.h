#pragma once

#include "engine/scene/Component.h"

namespace fm {

class ChristmasLogic : public Component {
public:
    void SetEnterActive(bool /*active*/) {}  // TODO(offers)
    /// Hides the seasonal pack's page.
    void CLOSE() {}  // TODO(offers)
};

}  // namespace fm
