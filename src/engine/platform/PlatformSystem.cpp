/*
 * Queues the platform's answers with the frame they came in, and runs them in order from the next
 * frame on.
 */
#include "engine/platform/PlatformSystem.h"

#include <utility>

#include "engine/core/Time.h"

namespace fm {

void PlatformHost::Install(std::unique_ptr<PlatformHost> host) {
    SystemOf<PlatformSystem>().host = std::move(host);
}

void PlatformSystem::Post(std::function<void()> answer) {
    posted_.push_back({Time::Frame(), std::move(answer)});
}

void PlatformSystem::Step() {
    // An answer posted in frame 7 runs in frame 8, and so one posted by another answer waits too.
    while (!posted_.empty() && posted_.front().frame < Time::Frame()) {
        const std::function<void()> answer = std::move(posted_.front().answer);
        posted_.pop_front();
        Contain("an answer from the platform", answer);
    }
}

}  // namespace fm
