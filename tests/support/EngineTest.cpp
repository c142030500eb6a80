/*
 * Gives each test an engine, steps or replaces it, and fails the test on faults that were not
 * taken. Both the destructor and Restart end the engine before they read the fault count, so
 * faults raised while it shuts down count too.
 */
#include "support/EngineTest.h"

#include "engine/assets/Markup.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace fm {

// The class declares tempDir before engine, so the path is ready when DefaultOptions reads it
// here.
EngineTest::EngineTest() : engine(std::make_unique<Engine>(DefaultOptions())) {}

EngineTest::~EngineTest() {
    engine.reset();
    EXPECT_EQ(FaultCount(), 0) << "see the log above";
}

void EngineTest::Restart(const EngineOptions& options) {
    // Assigning the new engine directly would build it while the old one still lives.
    engine.reset();
    EXPECT_EQ(FaultCount(), 0) << "see the log above";
    engine = std::make_unique<Engine>(options);
}

EngineOptions EngineTest::DefaultOptions() const {
    return {.assetRoots = {tempDir + "/assets", "assets"}, .clock = DateTime::FromDate(2026, 1, 5, 9)};
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->Step(1.0 / 30);
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded, because a quotient just below a whole number would otherwise lose a frame.
    RunFrames(RoundToInt(seconds / Time::kFrame));
}

Ref<Node> EngineTest::Build(std::string_view xml) {
    return Template::Build(Markup::Parse(xml));
}

void EngineTest::WriteAsset(const std::string& path, std::string_view content) const {
    folder_.Write("assets/" + path, content);
}

int EngineTest::TakeFaults() {
    const int count = FaultCount();
    ResetFaultCount();
    return count;
}

std::string AssetErrorOf(const std::function<void()>& action) {
    try {
        // Other kinds of exception pass through and fail the test.
        action();
    } catch (const AssetError& error) {
        return error.what();
    }
    return "";
}

}  // namespace fm
