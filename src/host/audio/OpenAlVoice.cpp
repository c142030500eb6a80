/*
 * Plays one sound through an OpenAL source by keeping a short queue of decoded pieces ahead of it.
 * Each update sets gain, pitch and place, frees what has been played, adds at most one piece and
 * starts the source if it had stopped. `pieces_` mirrors the source's queue, oldest first, so both
 * must change together.
 */
#include "host/audio/OpenAlVoice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fm {
namespace {

/// Longer than the longest frame, so that the queue grows even while the game crawls.
constexpr float kPieceSeconds = 0.4f;
// With pieces of 0.4 seconds, at most about 3.2 seconds wait at normal pitch.
constexpr std::size_t kMostPieces = 8;

}  // namespace

OpenAlVoice::OpenAlVoice(ALuint source, const Sound& sound) : source_(source), stream_(sound) {
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
}

OpenAlVoice::~OpenAlVoice() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued.
    alDeleteSources(1, &source_);
    for (ALuint piece : pieces_) alDeleteBuffers(1, &piece);
}

void OpenAlVoice::Update(const VoiceSettings& settings) {
    alSourcef(source_, AL_GAIN, settings.gain);
    alSourcef(source_, AL_PITCH, settings.pitch);
    // A point on the unit half circle before the listener: a pan of 0.6 gives a depth of -0.8. The
    // pan must lie within -1 and 1, or the root is not a number.
    alSource3f(source_, AL_POSITION, settings.pan, 0, -std::sqrt(1 - settings.pan * settings.pan));

    // Asked first: a source that runs dry after this waits a frame, where a later look would replay its old pieces.
    const bool isPlaying = Get(AL_SOURCE_STATE) == AL_PLAYING;
    if (settings.paused) {
        if (isPlaying) alSourcePause(source_);
        return;
    }
    DropPlayedPieces();
    if (pieces_.size() < kMostPieces) QueuePiece(settings.loop);
    if (!isPlaying && !pieces_.empty()) alSourcePlay(source_);
}

void OpenAlVoice::DropPlayedPieces() {
    for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &pieces_.front());
        alDeleteBuffers(1, &pieces_.front());
        pieces_.pop_front();
    }
}

void OpenAlVoice::QueuePiece(bool loop) {
    const std::vector<float> samples = stream_.Read(kPieceSeconds, loop);
    if (samples.empty()) return;
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        // Without the clamp, a sample of 1.2 would not fit in 16 bits.
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    });

    ALuint piece = 0;
    alGenBuffers(1, &piece);
    alBufferData(piece, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof pcm[0]),
                 SoundStream::kSampleRate);
    alSourceQueueBuffers(source_, 1, &piece);
    pieces_.push_back(piece);
}

ALint OpenAlVoice::Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace fm
