#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <fmt/core.h>
#include <sys/wait.h>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ptr.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/Json.h"
#include "host/Desktop.h"
#include "support/TempFolder.h"

namespace fm {
namespace {

/// A setting from the environment, for the long form that `./run soak` runs.
std::string Setting(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : std::string(fallback);
}

/// A key that a start takes in and removes, having carried out what it held, and the family of keys that this changes.
struct TakenAtStart {
    std::string_view key;
    std::string_view changes;
};

constexpr TakenAtStart kTakenAtStart[] = {
    // The cards of a box whose reveal a kill cut off, which count towards the cards' levels.
    {"Game_BoxUnrevealed", "Game_UpgradeExp_"},
};

bool IsTakenAtStart(std::string_view key) {
    return std::ranges::any_of(kTakenAtStart, [key](const TakenAtStart& taken) { return taken.key == key; });
}

/// One start's view of everything stored, by table and key.
using Snapshot = std::map<std::string, std::map<std::string, Json>>;

/// Whether a start that takes in what `before` holds may change the key.
bool IsChangedByWhatIsTaken(const Snapshot& before, std::string_view key) {
    return std::ranges::any_of(kTakenAtStart, [&](const TakenAtStart& taken) {
        return key.starts_with(taken.changes) && std::ranges::any_of(before, [&](const auto& table) {
                   return table.second.contains(std::string(taken.key));
               });
    });
}

/// Keys whose numbers are progress, which nothing but the player's spending lowers: a start only adds to them, with
/// the income of the absence. Each is a key, or the start of the keys of a family.
constexpr const char* kProgress[] = {
    "Game_NewSave_Coin", "Game_NewSave_Gem", "Game_UpgradeLv_", "Game_OutputLv",    "Game_TroopsLv",
    "worldLevelKey",     "Game_WorldLevel",  "Game_DaysLogin",  "Game_AwakeNumber", "appOpenCountKey",
};

/// Counts of the day, which a start may raise, and a new day sets back to nothing.
constexpr const char* kDailyCounts[] = {"Game_ShowBoxNumber"};

template <std::size_t N>
bool IsAmong(std::string_view key, const char* const (&families)[N]) {
    return std::ranges::any_of(families, [key](std::string_view family) { return key.starts_with(family); });
}

/// A stored number, also one stored as text, as the balances are.
std::optional<double> NumberIn(const Json& value) {
    if (const auto* whole = value.As<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto* number = value.As<double>()) return *number;
    if (const auto* text = value.As<std::string>()) return ParseDouble(*text);
    return std::nullopt;
}

Snapshot ToSnapshot(const Json& answer) {
    Snapshot snapshot;
    for (const char* table : {"pref", "save"}) {
        for (const Json::Member& entry : *Ptr(answer.Find(table))->As<Json::Members>()) {
            snapshot[table][entry.first] = entry.second;
        }
    }
    return snapshot;
}

struct Round {
    /// The moves before the kill, as script lines.
    std::string moves;
    /// How long the game stays dead.
    double secondsAway = 0;
};

/// Moves that leave the game at a moment of chance: in the middle of the monkey's touches, of the bot's play, or of the
/// world's load at a start.
Round MakeRound(Random& random, int index) {
    Round round;
    const int kind = random.Range(0, 20);
    if (kind < 11) {
        round.moves = fmt::format("monkey {} seed {}", random.Range(1, 40), random.Range(1, 1'000'000));
    } else if (kind < 19) {
        round.moves = fmt::format("play {}", random.Range(2, 40));
    } else {
        // A kill, and then another in the middle of the start's load.
        round.moves = fmt::format("restart kill\nwait {:.2f}", random.Range(0.04f, 3.0f));
    }
    const int away = random.Range(0, 10);
    round.secondsAway = away < 7 ? 0 : away < 9 ? random.Range(1, 3600) : 90'000;
    if (index == 0) round.secondsAway = 0;
    return round;
}

/// Runs the script in one chain of processes, each killed and the next started by `restart kill`, and gives the
/// answers that hold a snapshot of what is stored or the state, in order. Says in `log` what the game said.
std::vector<Json> RunChain(const std::string& saveDir, const std::string& script, const std::string& log, int& status) {
    DriverOptions options;
    options.engine.saveDir = saveDir;
    options.engine.assetRoots = {Desktop::AssetDir() + "/../tests/assets"};
    std::vector<std::string> command = DriverCommand(options);
    command.push_back(script);
    std::string line;
    for (const std::string& part : command) line += "'" + part + "' ";
    line += "2>'" + log + "'";

    std::vector<Json> snapshots;
    FILE* answers = popen(line.c_str(), "r");
    if (!answers) return snapshots;
    std::string text;
    for (char buffer[1 << 16]; std::fgets(buffer, sizeof buffer, answers);) {
        text += buffer;
        if (!text.ends_with('\n')) continue;
        std::optional<Json> answer = Json::Parse(text);
        text.clear();
        if (answer && ((answer->Find("pref") && answer->Find("save")) || answer->Find("clock"))) {
            snapshots.push_back(std::move(*answer));
        }
    }
    const int waited = pclose(answers);
    status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    return snapshots;
}

std::string Tail(const std::string& file, std::size_t bytes) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    return text.size() > bytes ? text.substr(text.size() - bytes) : text;
}

/// Whether the value is a time, such as the end of an offer, that lies before the clock.
bool HasPassed(const Json& value, const std::string& clock) {
    const auto* text = value.As<std::string>();
    const std::optional<DateTime> time = text ? DateTime::Parse(*text) : std::nullopt;
    const std::optional<DateTime> now = DateTime::Parse(clock);
    return time && now && *time < *now;
}

/// What went wrong between the snapshot before a kill and the one after the next start, at that clock. `previous`
/// holds the value that each key had before the one it had at the kill, which a lost write would bring back. A time
/// that has passed, such as the end of an offer, may go.
std::vector<std::string> CompareAcrossKill(const Snapshot& before, const Snapshot& after, const std::string& clock,
                                           bool sameMoment, const std::map<std::string, std::string>& previous,
                                           std::set<std::string>& changed) {
    std::vector<std::string> faults;
    for (const auto& [table, values] : before) {
        for (const auto& [key, value] : values) {
            const auto& now = after.at(table);
            const auto found = now.find(key);
            if (found == now.end()) {
                if (!IsTakenAtStart(key) && !HasPassed(value, clock)) {
                    faults.push_back(fmt::format("{} {} vanished, with {}", table, key, value.ToString()));
                }
                continue;
            }
            if (found->second == value) continue;
            changed.insert(table + " " + key);
            const std::string was = value.ToString();
            const std::string is = found->second.ToString();
            const bool progress = IsAmong(key, kProgress);
            if (progress || IsAmong(key, kDailyCounts)) {
                const auto then = NumberIn(value);
                const auto nowNumber = NumberIn(found->second);
                if ((progress || sameMoment) && (!then || !nowNumber || *nowNumber < *then)) {
                    faults.push_back(fmt::format("{} {} fell from {} to {}", table, key, was, is));
                }
                continue;
            }
            // Time that passes while the game is closed may bring back what was before: a free box, a new day.
            const auto last = previous.find(table + " " + key);
            if (sameMoment && last != previous.end() && last->second == is && !IsChangedByWhatIsTaken(before, key)) {
                faults.push_back(fmt::format("{} {} went back from {} to {}", table, key, was, is));
            }
        }
    }
    return faults;
}

// Kills at moments of chance, each followed by a start on the same save: every start loads its world, and finds all
// that was stored before the kill, save what a start itself changes (the day's counts, the income of the absence,
// an offer's end that has passed, the cards of a cut-off reveal). A value that vanishes, falls back to one it had
// before, or progress that falls is lost. The long form (`./run soak`) sets the number of kills, the seed and the save
// to start from.
TEST(Kills, EachStartFindsWhatWasStoredBeforeTheKill) {
    const int kills = std::stoi(Setting("FURROWMINT_KILLS", "6"));
    const auto seed = std::stoull(Setting("FURROWMINT_KILL_SEED", "1"));
    const std::string from = Setting("FURROWMINT_KILL_SAVE", "");
    const TempFolder folder;
    const std::string& work = folder.path;
    const std::string saveDir = work + "/save";
    if (!from.empty()) std::filesystem::copy(from, saveDir, std::filesystem::copy_options::recursive);

    Random random(seed);
    std::string script = "ready\nstored\nstate\n";
    std::vector<Round> rounds;
    for (int kill = 0; kill < kills; ++kill) {
        rounds.push_back(MakeRound(random, kill));
        script += fmt::format("{}\nstored\nstate\nrestart kill {}\nready\nexpect errors == 0\nstored\nstate\n",
                              rounds.back().moves, rounds.back().secondsAway);
    }
    // The bot plays on after the last start.
    script += "play 20\nexpect faults == 0\nexpect errors == 0\n";
    const std::string scriptFile = work + "/kills.drive";
    std::ofstream(scriptFile) << script;

    const std::string log = work + "/game.log";
    int status = 0;
    const std::vector<Json> answers = RunChain(saveDir, scriptFile, log, status);
    EXPECT_EQ(status, 0) << "the game said:\n" << Tail(log, 4000);
    ASSERT_EQ(std::ssize(answers), 2 * (1 + 2 * kills)) << "not every start loaded; the game said:\n"
                                                        << Tail(log, 4000);

    std::map<std::string, std::string> current;
    std::map<std::string, std::string> previous;
    const auto remember = [&](const Snapshot& snapshot) {
        for (const auto& [table, values] : snapshot) {
            for (const auto& [key, value] : values) {
                std::string& held = current[table + " " + key];
                const std::string now = value.ToString();
                if (held != now) previous[table + " " + key] = std::exchange(held, now);
            }
        }
    };
    std::set<std::string> changed;
    const auto clock = [&answers](int answer) { return *Ptr(Ptr(answers[answer].Find("clock"))->As<std::string>()); };
    // Of a clock such as "2026-01-05 09:00:00".
    const auto day = [&clock](int answer) { return clock(answer).substr(0, 10); };
    remember(ToSnapshot(answers[0]));
    for (int kill = 0; kill < kills; ++kill) {
        const int last = 4 * kill;
        const Snapshot before = ToSnapshot(answers[last + 2]);
        const Snapshot after = ToSnapshot(answers[last + 4]);
        remember(before);
        // An absence in the moves may also have brought a new day, which the start then begins.
        const bool sameMoment =
            rounds[kill].secondsAway == 0 && day(last + 1) == day(last + 3) && day(last + 3) == day(last + 5);
        for (const std::string& fault :
             CompareAcrossKill(before, after, clock(last + 5), sameMoment, previous, changed)) {
            ADD_FAILURE() << "kill " << kill + 1 << ", after \"" << rounds[kill].moves << "\": " << fault;
        }
        remember(after);
    }
    std::printf("changed at a start: %s\n", Join(List<std::string>(changed.begin(), changed.end()), ", ").c_str());
}

}  // namespace
}  // namespace fm
