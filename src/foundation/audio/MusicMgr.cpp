/*
 * Shuffles the tracks into a queue and hands them out from its front. `GetRandomBgm` notes the
 * front track in `_curBgmName` but leaves it queued; `RemoveCurBgmName` takes it off, so the music
 * moves on only if both are called in turn. The noted name outlives the queue, which is how the
 * next shuffle knows which track not to start with.
 */
#include "foundation/audio/MusicMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "state/config/builtin/GameConst.h"

namespace fm {

void MusicMgr::UpdatePlayBgmLst() {
    if (_bgmLst.empty()) return Log::Error("没有可播放BGM！");
    _playBgmLst.clear();
    List<std::string> tracks = _bgmLst;
    for (int i = 0; i < tracks.Count() && i < GameConst::bgmMaxCount; ++i) {
        const int pick = Random::Decoration().Range(i, tracks.Count());
        if (i == 0 && tracks[pick] == _curBgmName) return FillWithout(pick);
        _playBgmLst.push_back(tracks[pick]);
        // Puts the picked track among the used places, so that it is not drawn twice: from {a, b,
        // c}, pick 2 queues c and leaves {c, b, a}, and the next pick starts at place 1.
        std::swap(tracks[pick], tracks[i]);
    }
}

void MusicMgr::FillWithout(int trackIndex) {
    List<std::string> tracks = _bgmLst;
    tracks.RemoveAt(trackIndex);
    for (int i = 0; i < tracks.Count(); ++i) {
        const int pick = Random::Decoration().Range(i, tracks.Count());
        _playBgmLst.push_back(tracks[pick]);
        std::swap(tracks[pick], tracks[i]);
        // The last place is filled from all the tracks. If that repeats the one before it, it is skipped when due.
        if (_playBgmLst.Count() == GameConst::bgmMaxCount - 1) return _playBgmLst.push_back(_bgmLst[pick]);
    }
}

std::string MusicMgr::GetRandomBgm() {
    if (_playBgmLst.empty()) UpdatePlayBgmLst();
    if (_playBgmLst.empty()) return "";
    _curBgmName = _playBgmLst.front();
    return _curBgmName;
}

void MusicMgr::RemoveCurBgmName() {
    if (!_playBgmLst.empty()) _playBgmLst.RemoveAt(0);
}

std::string MusicMgr::GetRandomLaughter() {
    // Steps before it reads: from index 0 the first call gives "laughter02" and the next wraps
    // round to "laughter01".
    _curLaughterIdx = (_curLaughterIdx + 1) % _laughterSound.Count();
    return _laughterSound[_curLaughterIdx];
}

void MusicMgr::OnCloseGame() {
    _playBgmLst.clear();
    _curLaughterIdx = 0;
    _curBgmName.clear();
}

}  // namespace fm
