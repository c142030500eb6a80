#include "drive/Campaign.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "drive/Arguments.h"
#include "drive/Bot.h"
#include "drive/Driver.h"
#include "drive/Probe.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

/// Game seconds that one world may take before the campaign gives up on it.
constexpr double kWorldPatience = 8 * 3600;
constexpr double kMinute = 60;

/// What the campaign measures in one world.
struct WorldRecord {
    int world = 0;
    double start = 0;
    double end = 0;
    /// Since the world's start or its last purchase, and the longest such wait.
    double lastPurchase = 0;
    double longestWait = 0;
    /// Summed over the whole minutes of play, for the ratio of what sales brought to what the game showed.
    double earned = 0;
    double shown = 0;
};

void CopySave(const Driver& driver, const std::string& saves, int world) {
    const fs::path target = fs::path(saves) / fmt::format("world-{}", world);
    fs::remove_all(target);
    fs::create_directories(target);
    // Between frames the database and its log hold whole transactions, so a copy of both opens as the game left it.
    fs::copy(driver.Options().engine.saveDir, target, fs::copy_options::recursive);
    Log::Message("the campaign keeps the save of world {} in {}", world, target.string());
}

double Round(double value, double step) {
    return std::round(value / step) * step;
}

/// One campaign on its way: the bot, the records of the worlds, and the figures of the minute that runs.
class CampaignRun {
public:
    /// Throws a `CommandError` when the minutes cannot be written.
    CampaignRun(Driver& driver, const CampaignPlan& plan) : driver_(driver), plan_(plan), bot_(driver) {
        if (plan_.csv.empty()) return;
        csv_.open(plan_.csv);
        if (!csv_) throw CommandError("cannot write " + plan_.csv);
        csv_ << "minute,world,incomePerMin,coins,purchases,earned\n";
    }

    /// Plays until the last main task has been claimed. Throws a `CommandError` at what ends the campaign early.
    void Play() {
        const GameReport first = Probe::ReadState();
        Begin(first.world);
        bot_.OnWorldPurchase([this] { CopySave(driver_, plan_.saves, worlds_.back().world); });
        nextMinute_ = Time::Elapsed() + kMinute;
        coinsBefore_ = first.coins;
        while (true) {
            const GameReport state = Probe::ReadState();
            Follow(state);
            if (state.tasksDone) return CopySave(driver_, plan_.saves, worlds_.back().world);
            Check(state);
            if (Time::Elapsed() >= nextMinute_) NoteMinute(state);
            PlayOneMove();
        }
    }

    /// The figures so far, as the answer holds them.
    void Report(Answer& answer) const {
        Answer minutes = Answer::array();
        Answer waits = Answer::array();
        Answer earned = Answer::array();
        for (const WorldRecord& record : worlds_) {
            minutes.push_back(Round((record.end - record.start) / kMinute, 0.1));
            waits.push_back(Round(record.longestWait, 1));
            earned.push_back(record.shown > 0 ? Round(record.earned / record.shown, 0.01) : 0.0);
        }
        answer["minutes"] = std::move(minutes);
        answer["tasks"] = Probe::ReadState().task;
        answer["faults"] = FaultCount() - faults_;
        answer["errors"] = Log::ErrorCount() - errors_;
        answer["longestWait"] = std::move(waits);
        answer["earnedPerShown"] = std::move(earned);
        answer["purchases"] = bot_.Purchases();
    }

private:
    void Begin(int world) {
        const double now = Time::Elapsed();
        worlds_.push_back({.world = world, .start = now, .end = now, .lastPurchase = now});
    }

    /// Keeps the record of the world that is played, and starts one when the game has moved into the next.
    void Follow(const GameReport& state) {
        const double now = Time::Elapsed();
        if (Probe::IsWorldReady() && state.world != worlds_.back().world) {
            worlds_.back().end = now;
            Begin(state.world);
            changedWorld_ = true;
        }
        worlds_.back().end = now;
    }

    /// Throws at a fault or an error that the game has logged, and when the world has taken too long.
    void Check(const GameReport& state) const {
        if (FaultCount() > faults_ || Log::ErrorCount() > errors_) {
            throw CommandError(fmt::format("the game has logged a fault or an error, after {}", bot_.LastMove()));
        }
        const WorldRecord& record = worlds_.back();
        const double played = Time::Elapsed() - record.start;
        if (played > kWorldPatience) {
            throw CommandError(fmt::format("world {} has taken {:.0f} minutes; the main task {} asks for {}",
                                           record.world, played / kMinute, state.task + 1, state.taskAsks));
        }
    }

    /// Adds up the minute that has ended, and writes its line.
    void NoteMinute(const GameReport& state) {
        const double earned = state.coins - coinsBefore_ + bot_.Spent() - spentBefore_;
        const int bought = bot_.Purchases() - purchasesBefore_;
        if (csv_) {
            csv_ << fmt::format("{:.0f},{},{:.6g},{:.6g},{},{:.6g}\n", Time::Elapsed() / kMinute, state.world,
                                state.incomePerMin, state.coins, bought, changedWorld_ ? 0.0 : earned)
                 << std::flush;
        }
        // A world's change resets the coins, and a load earns nothing.
        if (!changedWorld_ && !state.loading) {
            worlds_.back().earned += earned;
            worlds_.back().shown += state.incomePerMin;
        }
        changedWorld_ = false;
        coinsBefore_ = state.coins;
        spentBefore_ = bot_.Spent();
        purchasesBefore_ = bot_.Purchases();
        nextMinute_ += kMinute;
    }

    /// One move of the bot, and the wait that it may have ended.
    void PlayOneMove() {
        const int purchases = bot_.Purchases();
        bot_.PlayOneMove();
        if (bot_.Purchases() == purchases) return;
        WorldRecord& record = worlds_.back();
        record.longestWait = std::max(record.longestWait, bot_.LastPurchase() - record.lastPurchase);
        record.lastPurchase = bot_.LastPurchase();
    }

    Driver& driver_;
    const CampaignPlan& plan_;
    Bot bot_;
    const int faults_ = FaultCount();
    const int errors_ = Log::ErrorCount();
    std::ofstream csv_;
    List<WorldRecord> worlds_;
    double nextMinute_ = 0;
    double coinsBefore_ = 0;
    double spentBefore_ = 0;
    int purchasesBefore_ = 0;
    bool changedWorld_ = false;
};

}  // namespace

void RunCampaign(Driver& driver, const CampaignPlan& plan, Answer& answer) {
    driver.Settle();
    if (!Probe::IsWorldReady()) throw CommandError("no world has started; \"ready\" goes first");
    CampaignRun run(driver, plan);
    std::string error;
    try {
        run.Play();
    } catch (const CommandError& failure) {
        error = failure.what();
    }
    run.Report(answer);
    if (!error.empty()) {
        answer["ok"] = false;
        answer["error"] = error;
    }
}

}  // namespace fm
