#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"

namespace fm {

/// A fresh engine with a scripted clock, the real assets, and a folder for the test's own. The test fails if it ends
/// with a fault that it has not taken with `TakeFaults`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and starts another.
    void Restart(const EngineOptions& options);
    /// The options that the first engine was given. Its save is in memory.
    EngineOptions DefaultOptions() const;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Builds a `<node>` written in the test.
    static Ref<Node> Build(std::string_view xml);
    /// Puts a file among the assets. Write it before anything reads its folder.
    void WriteAsset(const std::string& path, std::string_view content) const;

    /// The number of faults since it was last asked.
    static int TakeFaults();

private:
    TempFolder folder_;

protected:
    /// An empty folder that is removed after the test.
    const std::string& tempDir = folder_.path;
    std::unique_ptr<Engine> engine;
};

/// The text of the `AssetError` that `action` throws, or "" if it throws none.
std::string AssetErrorOf(const std::function<void()>& action);

}  // namespace fm
