#include "drive/Monkey.h"

#include <cmath>
#include <deque>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Eyes.h"
#include "drive/Hands.h"
#include "drive/Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

namespace fm {
namespace {

enum class Move { TapButton, TapAnywhere, Hold, Drag, Wheel, Wait, Away };

/// In percent, in the order of `Move`.
constexpr Array kOdds{52, 14, 6, 10, 3, 14, 1};
constexpr Array kAbsences{2.0, 90.0, 3600.0, 90'000.0};
constexpr Array kWords{"Sunny Acre", "a", "<b>{0}", "農場"};

// Game seconds after which the game counts as stuck.
constexpr double kMostLoading = 120;
constexpr double kMostBlocked = 60;
/// The moves that a failure names.
constexpr int kMovesRemembered = 5;

Move ChooseMove(Random& random) {
    int roll = random.Range(0, 100);
    int move = 0;
    while (roll >= kOdds[move]) roll -= kOdds[move++];
    return static_cast<Move>(move);
}

Vec2 AnyPoint(Random& random) {
    return Vec2{random.Value(), random.Value()} * Screen::Size();
}

/// The point, and the button's path if there is one.
std::pair<Vec2, std::string> AnyButton(Random& random) {
    const List<SeenButton> buttons = ReachableButtons();
    if (buttons.empty()) return {AnyPoint(random), ""};
    const SeenButton& button = buttons[random.Range(0, buttons.Count())];
    return {button.point, button.node->Path()};
}

std::string DescribePoint(Vec2 point) {
    const Vec2 topLeft = FlipY(point);
    return fmt::format("{},{}", RoundToInt(topLeft.x), RoundToInt(topLeft.y));
}

/// Makes the move and says what it was, as a script would write it.
std::string MakeMove(Driver& driver) {
    Random& random = driver.GetRandom();
    Hands hands(driver);
    std::string typed;
    if (Input::TextEntry()) {
        const char* word = kWords[random.Range(0, kWords.Count())];
        hands.Type(word);
        typed = fmt::format("type {}, then ", word);
    }

    const Move move = ChooseMove(random);
    const auto [point, button] =
        move == Move::TapButton || move == Move::Hold ? AnyButton(random) : std::pair{AnyPoint(random), std::string()};
    const std::string at = button.empty() ? DescribePoint(point) : fmt::format("{} ({})", DescribePoint(point), button);
    std::string done;
    switch (move) {
        case Move::TapButton:
        case Move::TapAnywhere:
            hands.Tap(point);
            done = "tap " + at;
            break;
        case Move::Hold: {
            const float seconds = random.Range(0.3f, 2.0f);
            hands.Hold(point, seconds);
            done = fmt::format("hold {} {:.1f}", at, seconds);
            break;
        }
        case Move::Drag: {
            const Vec2 to = AnyPoint(random);
            hands.Drag(point, to);
            done = fmt::format("drag {} {}", at, DescribePoint(to));
            break;
        }
        case Move::Wheel: {
            const float notches = random.Range(-4.0f, 4.0f);
            hands.Wheel(notches);
            done = fmt::format("wheel {:.1f}", notches);
            break;
        }
        case Move::Wait: {
            const float seconds = random.Range(0.5f, 5.0f);
            driver.RunSeconds(seconds);
            done = fmt::format("wait {:.1f}", seconds);
            break;
        }
        case Move::Away: {
            const double seconds = kAbsences[random.Range(0, kAbsences.Count())];
            driver.StayAway(seconds);
            done = fmt::format("away {}", seconds);
            break;
        }
    }
    // Often nothing, so that the next touch lands while things are still moving.
    driver.RunSeconds(random.Range(-0.3f, 0.5f));
    return typed + done;
}

/// Whether the player has no way on: a page takes the touches in the middle of the screen, and no button can be
/// reached. Over the bare world a drag still moves the view.
bool IsBlocked() {
    return Pointers::UiAt(Screen::Size() * 0.5f) && ReachableButtons().empty();
}

/// What a balance or a price says, if one of them is no count: below nothing, or not finite.
std::optional<std::string> UnsoundBalance(const GameReport& state) {
    for (const auto& [name, value] : {std::pair{"coins", state.coins},
                                      {"gems", state.gems},
                                      {"incomePerMin", state.incomePerMin},
                                      {"nextFarmPrice", state.nextFarmPrice},
                                      {"nextWorldPrice", state.nextWorldPrice}}) {
        if (!std::isfinite(value) || value < 0) return fmt::format("{} is {}", name, value);
    }
    return std::nullopt;
}

/// Watches the game between moves for the signs of a fault or a dead end.
class Watch {
public:
    explicit Watch(Driver& driver) : driver_(driver), errors_(Log::ErrorCount()) {
        Log::SetListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error && firstError_.empty()) firstError_ = line;
        });
    }
    ~Watch() { Log::SetListener({}); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    void Saw(std::string move) {
        ++moves_;
        lastMoves_.push_back(std::move(move));
        if (lastMoves_.size() > kMovesRemembered) lastMoves_.pop_front();
        const double now = Time::Elapsed();

        if (Log::ErrorCount() > errors_) Fail(firstError_.empty() ? "an error was logged" : firstError_);

        const std::optional<GameReport> state = driver_.RunsGame() ? std::optional(Probe::ReadState()) : std::nullopt;
        const bool loading = state && state->loading;
        if (state && !loading) {
            if (const auto unsound = UnsoundBalance(*state)) Fail(*unsound);
        }
        if (!loading) loadingSince_ = now;
        if (now - loadingSince_ > kMostLoading) Fail(fmt::format("the world has been loading for {} s", kMostLoading));

        if (loading || !IsBlocked()) blockedSince_ = now;
        if (now - blockedSince_ > kMostBlocked) {
            Fail(fmt::format("for {} s a page has covered the screen with nothing on it to touch", kMostBlocked));
        }
    }

    int Moves() const { return moves_; }

private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw CommandError(fmt::format("after {} moves, at {:.1f} s: {}; the last moves: {}", moves_, Time::Elapsed(),
                                       why, Join(List<std::string>(lastMoves_.begin(), lastMoves_.end()), "; ")));
    }

    Driver& driver_;
    const int errors_;
    std::string firstError_;
    std::deque<std::string> lastMoves_;
    int moves_ = 0;
    double loadingSince_ = Time::Elapsed();
    double blockedSince_ = Time::Elapsed();
};

}  // namespace

void MakeRandomMove(Driver& driver) {
    MakeMove(driver);
}

void RunMonkey(Driver& driver, const MonkeyPlan& plan) {
    if (plan.seed) driver.GetRandom() = Random(*plan.seed);
    driver.Settle();
    Watch watch(driver);
    const double end = plan.seconds ? Time::Elapsed() + *plan.seconds : 0;
    while (!plan.moves || watch.Moves() < *plan.moves) {
        if (plan.seconds && Time::Elapsed() >= end) return;
        watch.Saw(MakeMove(driver));
    }
}

}  // namespace fm
