#pragma once

#include "foundation/Singleton.h"

namespace fm {

/// Starts and closes the ten controllers of a world. Their listeners run in the order in which they start.
class GameCtrl : public Singleton<GameCtrl> {
public:
    void Init();
    void OnCloseGame();

private:
    friend Singleton;
    GameCtrl() = default;
};

}  // namespace fm
