/*
 * The settings page, which sets its own template path when constructed.
 */
#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class OptionPanel : public VoUIPage {
public:
    OptionPanel();
};

}  // namespace fm
