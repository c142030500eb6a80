#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/Singleton.h"

namespace fm {

class MusicMgr;

/// Plays the playlist, track after track, from `GameEvent::startPlayBgm` until the world closes.
class MusicCtrl : public Singleton<MusicCtrl> {
public:
    void Init();
    /// The track that is playing goes on until other music replaces it.
    void OnCloseGame();
    void InitListener();
    void RemoveListener();

    void PlayBgm();

private:
    friend Singleton;
    MusicCtrl() = default;

    Ref<MusicMgr> _mgr;
    /// The timer that ends the current track.
    Subscription disposable;
};

}  // namespace fm
