#pragma once

namespace fm {

/// The keys of the global settings in the save file.
struct DataKey {
    static constexpr const char* language = "CurrentLanguage";
    static constexpr const char* audio = "AudioPlay";
    static constexpr const char* vibrate = "VibratePlay";
};

}  // namespace fm
