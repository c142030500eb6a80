#pragma once

#include "foundation/Singleton.h"

namespace fm {

/// The place for analytics that follow the game's events. So far every feature reports for itself.
class AnalysticCtrl : public Singleton<AnalysticCtrl> {
    friend Singleton;
    AnalysticCtrl() = default;
};

}  // namespace fm
