#pragma once

#include <deque>

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundStream.h"

namespace fm {

/// An OpenAL source that is fed its sound a piece each frame, staying far enough ahead to play through a stall.
class OpenAlVoice : public Voice {
public:
    /// Takes over `source`.
    OpenAlVoice(ALuint source, const Sound& sound);
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice() override;

    void Update(const VoiceSettings& settings) override;

private:
    void DropPlayedPieces();
    void QueuePiece(bool loop);
    ALint Get(ALenum property) const;

    ALuint source_;
    SoundStream stream_;
    std::deque<ALuint> pieces_;
};

}  // namespace fm
