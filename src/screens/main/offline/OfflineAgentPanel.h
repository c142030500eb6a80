#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

/// Sells the offline agent, who lets the farms earn for twelve hours while the game is closed.
class OfflineAgentPanel : public VoUIPage {
public:
    OfflineAgentPanel();

    void Active() override;
};

}  // namespace fm
