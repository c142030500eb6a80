#pragma once

#include <string>

#include "drive/Commands.h"

namespace fm {

class Driver;

/// Where a campaign leaves what it has seen.
struct CampaignPlan {
    /// Gets `world-N/`, a copy of the save folder as it stands just before the bot buys world N + 1, and after the
    /// last main task in the last world.
    std::string saves;
    /// If set, a line for each minute of play: the game's minute, the world, the income per minute shown, the coins,
    /// the purchases and the coins earned in that minute.
    std::string csv;
};

/// The bot plays on from where the game stands, through every world, until the last main task has been claimed. The
/// answer holds `minutes` (of play in each world), `tasks` (main tasks claimed) and `faults`, with what measures the
/// pace: the longest wait between two purchases and the coins earned against the income shown, in each world. A
/// fault, a logged error, an ad or a purchase asked for, or a world that takes too long ends it with `ok` false and
/// an `error`, and the rest of the answer as far as it went.
void RunCampaign(Driver& driver, const CampaignPlan& plan, Answer& answer);

}  // namespace fm
