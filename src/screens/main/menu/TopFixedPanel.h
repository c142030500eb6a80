#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class TopFixedPanel : public VoUIPage {
public:
    TopFixedPanel();
    void UpdateSale() {}                                            // TODO(menu)
    void UpdateSaleTween(double /*startNum*/, double /*toNum*/) {}  // TODO(menu)
};

}  // namespace fm
