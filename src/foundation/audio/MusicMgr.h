#pragma once

#include <string>

#include "engine/core/List.h"
#include "foundation/Singleton.h"

namespace fm {

/// The playlist: the tracks in a shuffled order, shuffled anew when it is used up, never starting with the last one.
class MusicMgr : public Singleton<MusicMgr> {
public:
    void Init() { InitBgmLst(); }
    void InitBgmLst() { UpdatePlayBgmLst(); }
    void UpdatePlayBgmLst();

    /// The track whose turn it is. It stays so until `RemoveCurBgmName`. Empty if there are no tracks.
    std::string GetRandomBgm();
    void RemoveCurBgmName();

    /// Each of the laughs in turn.
    std::string GetRandomLaughter();

    void OnCloseGame();

private:
    friend Singleton;
    MusicMgr() { UpdatePlayBgmLst(); }

    void FillWithout(int trackIndex);

    List<std::string> _bgmLst{"bgm01", "bgm2舒缓", "bgm3"};
    List<std::string> _laughterSound{"laughter01", "laughter02"};
    List<std::string> _playBgmLst;
    std::string _curBgmName;
    int _curLaughterIdx = 0;
};

}  // namespace fm
