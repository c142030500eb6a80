#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace fm {

/// The machine's default sound output, for `AudioDevice::Install`. Null, without a word, if it has none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace fm
