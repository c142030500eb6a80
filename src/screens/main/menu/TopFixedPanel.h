#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class TopFixedPanel : public VoUIPage {
public:
    void UpdateSale() {}                                            // TODO(menu)
    void UpdateSaleTween(double /*startNum*/, double /*toNum*/) {}  // TODO(menu)
};

}  // namespace fm
