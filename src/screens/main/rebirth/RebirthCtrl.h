#pragma once

#include "foundation/Singleton.h"

namespace fm {

class RebirthMgr;

/// Starts the player's world at boot and moves on to the next when it is bought. Unlike a world's controllers, it
/// lasts from the boot to the quit.
class RebirthCtrl : public Singleton<RebirthCtrl> {
public:
    /// Once, as the game boots: reads the world and asks for its scene.
    void Init();
    /// Asks for the current world's scene, if the world has one.
    void CreateCurWorld();
    /// Pays for a world and moves to it.
    void OnRebirth(int worldId);
    /// Once, as the game quits.
    void OnCloseGame();

private:
    friend Singleton;
    RebirthCtrl();

    RebirthMgr& _mgr;
};

}  // namespace fm
