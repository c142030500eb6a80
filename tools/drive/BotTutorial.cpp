#include <string>

#include <fmt/core.h>

#include "drive/Arguments.h"
#include "drive/Bot.h"
#include "drive/BotRules.h"
#include "drive/Driver.h"
#include "drive/Eyes.h"
#include "drive/Hands.h"
#include "drive/Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

using bot::Rule;
using bot::RuleOf;
using bot::Use;

/// How often a tutorial's step is looked at while it asks nothing yet.
constexpr double kTutorialGlance = 0.2;
/// A speech is read once it has been typed in full: its text has stood still this long.
constexpr double kReadingPause = 0.3;
/// After a touch on a step, what it leads to takes a moment: a page opens, the step moves on.
constexpr double kAfterStepTouch = 0.4;
/// Game seconds for which a step may show unchanged. The opening's first sale, for which no step asks anything, takes
/// the longest.
constexpr double kStepPatience = 150;

}  // namespace

bool Bot::FollowTutorial() {
    const GuideReport guide = Probe::ReadGuide();
    if (!guide.showing) {
        step_.clear();
        return false;
    }
    const auto glance = [this] {
        driver_.RunSeconds(kTutorialGlance);
        return true;
    };
    // Where no touch reaches the overlay, the game is played as usual: a page lies over it, such as a new world's
    // information before its welcome, or it lets the world go on while it waits. While nothing can be touched, the
    // bot waits.
    if (guide.covered) {
        step_.clear();
        return ReachableButtons().empty() ? glance() : false;
    }
    const double now = Time::Elapsed();
    const std::string hole = guide.hole ? guide.hole->Path() : "";
    const std::string look = fmt::format("{}|{}|{}|{}", guide.step, hole, guide.canClick, guide.speech);
    if (look != step_) {
        step_ = look;
        stepSince_ = now;
    } else if (now - stepSince_ > kStepPatience) {
        const std::string shows = !hole.empty()           ? "a hole over " + hole
                                  : !guide.speech.empty() ? "the speech \"" + guide.speech + "\""
                                                          : "no speech and no hole";
        throw CommandError(fmt::format(
            "the tutorial's step {} has shown for {:.0f} s with nothing that the bot can touch: {}; the last "
            "touch: {}",
            guide.step, kStepPatience, shows, lastMove_.empty() ? "none" : lastMove_));
    }
    if (guide.speech != speech_) {
        speech_ = guide.speech;
        speechSince_ = now;
    }
    // A speech is read to its end first; by then a hole that comes with it has been cut.
    if (!guide.speech.empty() && now - speechSince_ < kReadingPause) return glance();

    const auto touch = [this, &guide](Vec2 point, std::string what) {
        lastMove_ = fmt::format("{} at the tutorial's step {}", what, guide.step);
        Log::Message("the bot follows the tutorial: {}", lastMove_);
        Hands(driver_).Tap(point);
        driver_.RunSeconds(kAfterStepTouch);
        return true;
    };
    const auto touchOverlay = [&] {
        const std::optional<Vec2> point = guide.overlay ? Pointers::FindTouchPoint(*guide.overlay) : std::nullopt;
        return point ? touch(*point, "a tap on the overlay") : glance();
    };
    if (guide.hole) {
        const Ref<RectTransform> rect = guide.hole->Get<RectTransform>();
        const Vec2 point = rect->ScreenRect().Center();
        // What the hole is over takes the tap, whatever lies on top of it in the page.
        const Ref<Node> beneath = Pointers::HitTest(point).handler;
        const Rule* rule = RuleOf(beneath ? beneath->Path() : hole);
        const bool free = Probe::SaysFree(beneath ? beneath : guide.hole);
        // An ad is asked for only where the step leaves no other way on, and then `play` fails.
        if (rule && rule->use == Use::Avoid && !free && guide.hasAction && guide.canClick) return touchOverlay();
        // The world takes taps once the view has come to rest.
        if (guide.holeInWorld && guide.cameraMoving) return glance();
        return touch(point, "a tap through the hole over " + (beneath ? beneath->Path() : hole));
    }
    if (guide.canClick) return touchOverlay();
    return glance();
}

}  // namespace fm
