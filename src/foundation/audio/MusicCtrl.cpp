/*
 * Keeps background music going: each track is played once, and a timer set to its length asks
 * `MusicMgr` for the next. `Init` must come before the first `PlayBgm`, which uses the manager it
 * stores.
 */
#include "foundation/audio/MusicCtrl.h"

#include "engine/reactive/Timer.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/MusicMgr.h"

namespace fm {

void MusicCtrl::Init() {
    _mgr = &MusicMgr::Instance();
    InitListener();
}

void MusicCtrl::OnCloseGame() {
    disposable.Cancel();
    if (_mgr) _mgr->OnCloseGame();
    RemoveListener();
}

void MusicCtrl::InitListener() {
    GameEvent::startPlayBgm.Add(this, &MusicCtrl::PlayBgm);
}

void MusicCtrl::RemoveListener() {
    GameEvent::startPlayBgm.Remove(this, &MusicCtrl::PlayBgm);
}

void MusicCtrl::PlayBgm() {
    const std::string name = _mgr->GetRandomBgm();
    if (name.empty()) return;
    const float length = AudioController::Instance().NoLoopBGMPlay(name);
    // A start by event may find the previous track's timer still waiting; left alone, it would run
    // a second chain.
    disposable.Cancel();
    disposable = Timer::After(this, length, [this] {
        _mgr->RemoveCurBgmName();
        PlayBgm();
    });
}

}  // namespace fm
