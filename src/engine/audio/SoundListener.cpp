/*
 * Keeps enabled listeners in the audio system's list, the latest at its end.
 */
#include "engine/audio/SoundListener.h"

#include "engine/audio/AudioSystem.h"

namespace fm {

void SoundListener::OnEnable() {
    SystemOf<AudioSystem>().listeners.push_back(this);
}

void SoundListener::OnDisable() {
    SystemOf<AudioSystem>().listeners.Remove(this);
}

}  // namespace fm
