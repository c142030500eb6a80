/*
 * Times an engine step that has changed preferences to store, and the computing of music from a
 * sound stream. The first uses a temporary folder that it removes afterwards.
 */
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "app/Session.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"

namespace fm {
namespace {

/// A frame in which ten keys change, written to a real folder.
void StoreTenKeysAFrame(benchmark::State& state) {
    // mkdtemp writes the folder's real name over the six X's, so the string must be changeable.
    std::string folder = std::filesystem::temp_directory_path() / "furrowmint-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return state.SkipWithError("no temporary folder");
    {
        // The inner block ends the engine before its folder is removed.
        Engine engine({.saveDir = folder});
        int frame = 0;
        for ([[maybe_unused]] auto iteration : state) {
            ++frame;
            // The frame number makes every value a new one.
            for (int key = 0; key < 10; ++key) Preferences::SetInt(std::to_string(key), frame);
            engine.Step(Time::kFrame);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StoreTenKeysAFrame)->Unit(benchmark::kMillisecond);

void ComputeASecondOfMusic(benchmark::State& state) {
    const Session session;
    SoundStream stream(Sound::Find("Audio/bgm01"));
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stream.Read(1, true));
}
BENCHMARK(ComputeASecondOfMusic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fm
