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

}  // namespace

void RunCampaign(Driver& driver, const CampaignPlan& plan, Answer& answer) {
    driver.Settle();
    if (!Probe::IsWorldReady()) throw CommandError("no world has started; \"ready\" goes first");
    Bot bot(driver);
    const int faults = FaultCount();
    const int errors = Log::ErrorCount();

    std::ofstream csv;
    if (!plan.csv.empty()) {
        csv.open(plan.csv);
        if (!csv) throw CommandError("cannot write " + plan.csv);
        csv << "minute,world,incomePerMin,coins,purchases,earned\n";
    }

    List<WorldRecord> worlds;
    GameReport state = Probe::ReadState();
    const auto begin = [&](int world) {
        const double now = Time::Elapsed();
        worlds.push_back({.world = world, .start = now, .end = now, .lastPurchase = now});
    };
    begin(state.world);
    bot.OnWorldPurchase([&] { CopySave(driver, plan.saves, worlds.back().world); });

    std::string error;
    double nextMinute = Time::Elapsed() + kMinute;
    double coinsBefore = state.coins;
    double spentBefore = 0;
    int purchasesBefore = 0;
    bool changedWorld = false;
    try {
        while (true) {
            state = Probe::ReadState();
            const double now = Time::Elapsed();
            if (Probe::IsWorldReady() && state.world != worlds.back().world) {
                worlds.back().end = now;
                begin(state.world);
                changedWorld = true;
            }
            WorldRecord& record = worlds.back();
            record.end = now;
            if (state.tasksDone) {
                CopySave(driver, plan.saves, record.world);
                break;
            }
            if (FaultCount() > faults || Log::ErrorCount() > errors) {
                throw CommandError(fmt::format("the game has logged a fault or an error, after {}", bot.LastMove()));
            }
            if (now - record.start > kWorldPatience) {
                throw CommandError(fmt::format("world {} has taken {:.0f} minutes; the main task {} asks for {}",
                                               record.world, (now - record.start) / kMinute, state.task + 1,
                                               state.taskAsks));
            }

            if (now >= nextMinute) {
                const double earned = state.coins - coinsBefore + bot.Spent() - spentBefore;
                const int bought = bot.Purchases() - purchasesBefore;
                if (csv) {
                    csv << fmt::format("{:.0f},{},{:.6g},{:.6g},{},{:.6g}\n", now / kMinute, state.world,
                                       state.incomePerMin, state.coins, bought, changedWorld ? 0.0 : earned)
                        << std::flush;
                }
                // A world's change resets the coins, and a load earns nothing.
                if (!changedWorld && !state.loading) {
                    record.earned += earned;
                    record.shown += state.incomePerMin;
                }
                changedWorld = false;
                coinsBefore = state.coins;
                spentBefore = bot.Spent();
                purchasesBefore = bot.Purchases();
                nextMinute += kMinute;
            }

            const int purchases = bot.Purchases();
            bot.PlayOneMove();
            if (bot.Purchases() > purchases) {
                WorldRecord& current = worlds.back();
                current.longestWait = std::max(current.longestWait, bot.LastPurchase() - current.lastPurchase);
                current.lastPurchase = bot.LastPurchase();
            }
        }
    } catch (const CommandError& failure) {
        error = failure.what();
    }

    Answer minutes = Answer::array();
    Answer waits = Answer::array();
    Answer earned = Answer::array();
    for (const WorldRecord& record : worlds) {
        minutes.push_back(Round((record.end - record.start) / kMinute, 0.1));
        waits.push_back(Round(record.longestWait, 1));
        earned.push_back(record.shown > 0 ? Round(record.earned / record.shown, 0.01) : 0.0);
    }
    state = Probe::ReadState();
    answer["minutes"] = std::move(minutes);
    answer["tasks"] = state.task;
    answer["faults"] = FaultCount() - faults;
    answer["errors"] = Log::ErrorCount() - errors;
    answer["longestWait"] = std::move(waits);
    answer["earnedPerShown"] = std::move(earned);
    answer["purchases"] = bot.Purchases();
    if (!error.empty()) {
        answer["ok"] = false;
        answer["error"] = error;
    }
}

}  // namespace fm
