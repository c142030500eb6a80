#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/NotePlayer.h"
#include "engine/audio/Reverb.h"
#include "engine/audio/Sound.h"

namespace fm {

/// Computes a sound piece by piece, so that a long tune costs no more memory or waiting than a click.
class SoundStream {
public:
    static constexpr int kSampleRate = NotePlayer::kSampleRate;

    explicit SoundStream(Sound sound);

    /// About that many seconds more of mono samples, of which -1 and 1 are the loudest; fewer at the end of the
    /// sound, and then none. A loop has no end, and its last notes ring on into its first.
    std::vector<float> Read(float seconds, bool loop = false);

private:
    void StartDueNotes();
    void FadeOut(NotePlayer::Block block) const;

    Sound sound_;
    std::vector<NotePlayer> players_;
    std::optional<Reverb> reverb_;
    std::size_t nextNote_ = 0;
    /// In blocks.
    int length_;
    int position_ = 0;
};

}  // namespace fm
