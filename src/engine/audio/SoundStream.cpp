/*
 * Computes a sound's samples in order, block by block, as they are asked for. For each block,
 * `Read` starts the notes that fall due, mixes all sounding players, drops those that have ended
 * and then adds the reverb.
 */
#include "engine/audio/SoundStream.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace fm {
namespace {

constexpr int kBlockSize = NotePlayer::kBlockSize;
constexpr double kBlocksPerSecond = double{SoundStream::kSampleRate} / kBlockSize;
/// A sound that is cut at its length would end in a click.
constexpr int kFadeOutBlocks = 15;

}  // namespace

SoundStream::SoundStream(Sound sound)
    : sound_(std::move(sound)), length_(std::max(RoundToInt(sound_.Length() * kBlocksPerSecond), 1)) {
    if (sound_.Recipe().reverb > 0) reverb_.emplace(kSampleRate);
}

std::vector<float> SoundStream::Read(float seconds, bool loop) {
    const int wanted = std::max(CeilToInt(seconds * kBlocksPerSecond), 0);
    // Without a loop, the last read may be short, and later ones are empty.
    const int blocks = loop ? wanted : std::min(wanted, length_ - position_);
    std::vector<float> samples(static_cast<std::size_t>(blocks) * kBlockSize);
    for (std::size_t first = 0; first < samples.size(); first += kBlockSize) {
        // Players and reverb are left alone here, so notes still sounding ring on over the seam of
        // a loop.
        if (position_ == length_) {
            position_ = 0;
            nextNote_ = 0;
        }
        StartDueNotes();
        const NotePlayer::Block block(&samples[first], kBlockSize);
        for (NotePlayer& player : players_) player.AddTo(block);
        std::erase_if(players_, [](const NotePlayer& player) { return player.HasEnded(); });
        if (reverb_) reverb_->Apply(block, sound_.Recipe().reverb);
        if (!loop) FadeOut(block);
        ++position_;
    }
    return samples;
}

void SoundStream::StartDueNotes() {
    const SoundRecipe& recipe = sound_.Recipe();
    for (; nextNote_ < recipe.notes.size(); ++nextNote_) {
        const Note& note = recipe.notes[nextNote_];
        // A note starts with the block it falls in: one at 12.5 blocks starts in block 12. Notes
        // are sorted, so the first that is not due ends the search.
        if (note.start * kBlocksPerSecond >= position_ + 1) return;
        // The index as seed makes a noise the same on every pass. The player points into the
        // recipe, which `sound_` keeps alive.
        players_.emplace_back(note, recipe.instruments[note.instrument], nextNote_);
    }
}

void SoundStream::FadeOut(NotePlayer::Block block) const {
    if (length_ - position_ > kFadeOutBlocks) return;
    int left = (length_ - position_) * kBlockSize;
    // Counts down over the last 480 samples, from 479 / 480 to exactly 0.
    for (float& sample : block) sample *= static_cast<float>(--left) / (kFadeOutBlocks * kBlockSize);
}

}  // namespace fm
