#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/System.h"
#include "host/window/GameLoop.h"
#include "host/window/Window.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

/// What the loop had done at each second, and what it was told then.
struct Timeline {
    std::atomic<int> framesAt[3] = {0, 0, 0};
    std::atomic<int> second = 0;
};

Uint32 AtEachSecond(Uint32 interval, void* data);

/// Counts the frames that the engine runs, for a clock on another thread to read. The clock starts at the second
/// frame, so that making the window and its first drawing, slow on a loaded machine, fall outside the seconds counted.
struct FrameCounter : System {
    static constexpr int kFramesBeforeTheClock = 2;
    FrameCounter() : System(Phase::Update) {}
    void Step() override {
        if (++frames == kFramesBeforeTheClock) clockStarted = SDL_AddTimer(1000, AtEachSecond, timeline) != 0;
    }
    static inline std::atomic<int> frames = 0;
    static inline Timeline* timeline = nullptr;
    static inline bool clockStarted = false;
};

Uint32 AtEachSecond(Uint32 interval, void* data) {
    auto& timeline = *static_cast<Timeline*>(data);
    const int second = timeline.second++;
    timeline.framesAt[second] = FrameCounter::frames.load();
    SDL_Event event{};
    if (second < 2) {
        event.type = SDL_WINDOWEVENT;
        event.window.event = second == 0 ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    } else {
        event.type = SDL_QUIT;
    }
    SDL_PushEvent(&event);
    return second < 2 ? interval : 0;
}

class GameLoopTest : public EngineTest {
protected:
    /// A virtual display for the suite, unless there is a display already.
    static void SetUpTestSuite() {
        const char* display = std::getenv("DISPLAY");
        if (display && *display) return;
        int ends[2];
        if (::pipe(ends) != 0) return;
        xvfb = ::fork();
        if (xvfb == 0) {
            ::dup2(ends[1], 3);
            ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
            ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "600x1000x24", "-nolisten", "tcp", nullptr);
            ::_exit(127);
        }
        ::close(ends[1]);
        std::string number;
        for (char c; ::read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
        ::close(ends[0]);
        if (!number.empty()) ::setenv("DISPLAY", (":" + number).c_str(), 1);
    }

    static void TearDownTestSuite() {
        if (xvfb <= 0) return;
        ::kill(xvfb, SIGTERM);
        ::waitpid(xvfb, nullptr, 0);
        ::unsetenv("DISPLAY");
        xvfb = 0;
    }

    static inline pid_t xvfb = 0;
};

TEST_F(GameLoopTest, SleepsBetweenFramesAndRunsNoneWhileMinimised) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "there is no display, and Xvfb did not start one";
    Window window("GameLoopTest");
    GameLoop loop(window, *engine);
    SystemOf<FrameCounter>();
    FrameCounter::frames = 0;
    Timeline timeline;
    FrameCounter::timeline = &timeline;
    loop.Run();
    ASSERT_TRUE(FrameCounter::clockStarted) << SDL_GetError();

    const int awake = timeline.framesAt[0] - FrameCounter::kFramesBeforeTheClock;
    const int minimised = timeline.framesAt[1] - timeline.framesAt[0];
    const int restored = timeline.framesAt[2] - timeline.framesAt[1];
    // A loop that did not sleep would run hundreds of frames of an empty scene in a second; a loaded machine may
    // run fewer than thirty.
    EXPECT_GE(awake, 8);
    EXPECT_LE(awake, 32);
    // The frame under way when the window was minimised may end.
    EXPECT_LE(minimised, 1);
    EXPECT_GE(restored, 8);
    EXPECT_LE(restored, 32);
    EXPECT_TRUE(engine->HasQuit());
}

}  // namespace
}  // namespace fm
