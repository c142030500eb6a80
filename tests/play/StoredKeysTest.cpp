#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drive/Script.h"
#include "engine/core/Strings.h"
#include "engine/storage/Storage.h"
#include "host/Desktop.h"
#include "support/GameTest.h"

// Every key of a played save is damaged in turn: emptied, given the wrong type, made negative and made huge. Each time
// the game must start and play with no fault, log only lines that name the damaged key (and at least one where the
// value cannot be taken at all), keep its balances finite and not negative, and leave every other key as an undamaged
// start leaves it.
//
// The played save is tests/play/PlayedSave.json: a new game played by tests/play/newgame.drive into the second world,
// then `play 600`, `monkey for 600 seed 3`, `play 300`, `management build`, `farmpage 0` and `vip`, as its database
// held it. By default each family of keys (those that differ only in their numbers) meets one kind of damage, and the
// kinds take turns; with FURROWMINT_EVERY_KEY=1 (`./run long`) every key meets every kind.

namespace fm {
namespace {

constexpr StorageTable kTables[] = {StorageTable::Preferences, StorageTable::SaveFile};

const char* NameOf(StorageTable table) {
    return table == StorageTable::Preferences ? "pref" : "save";
}

/// What both tables hold, by table and key.
using Contents = std::map<std::pair<StorageTable, std::string>, Json>;

Contents PlayedSave() {
    std::ifstream file(Desktop::AssetDir() + "/../tests/play/PlayedSave.json");
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<Json> json = Json::Parse(text.str());
    Contents contents;
    if (!json) return contents;
    for (StorageTable table : kTables) {
        const Json* members = json->Find(table == StorageTable::Preferences ? "preferences" : "save_file");
        if (!members || !members->As<Json::Members>()) continue;
        for (const auto& [key, value] : *members->As<Json::Members>()) contents[{table, key}] = value;
    }
    return contents;
}

enum class Damage { Empty, WrongType, Negative, Huge };
constexpr Damage kDamages[] = {Damage::Empty, Damage::WrongType, Damage::Negative, Damage::Huge};

const char* NameOf(Damage damage) {
    switch (damage) {
        case Damage::Empty: return "empty";
        case Damage::WrongType: return "of the wrong type";
        case Damage::Negative: return "negative";
        case Damage::Huge: return "huge";
    }
    return "";
}

std::int64_t Changed(std::int64_t number, Damage damage) {
    if (damage == Damage::Negative) return number > 0 ? -number : number - 1;
    return std::in_range<int>(number) ? std::numeric_limits<int>::max() : std::numeric_limits<std::int64_t>::max();
}

double Changed(double number, Damage damage) {
    if (damage == Damage::Negative) return number > 0 ? -number : number - 1;
    return 1e300;
}

/// A number, or numbers between commas or underscores, in a text.
std::optional<std::string> Changed(const std::string& text, Damage damage) {
    for (char separator : {',', '_'}) {
        const List<std::string> pieces = Split(text, separator);
        if (pieces.size() < 2) continue;
        List<std::string> changed;
        for (const std::string& piece : pieces) {
            const std::optional<std::int64_t> number = ParseInt64(piece);
            if (!number) return std::nullopt;
            changed.push_back(ToText(Changed(*number, damage)));
        }
        return Join(changed, std::string(1, separator));
    }
    if (const std::optional<std::int64_t> whole = ParseInt64(text)) return ToText(Changed(*whole, damage));
    if (const std::optional<double> real = ParseDouble(text)) return ToText(Changed(*real, damage));
    return std::nullopt;
}

/// Every number in it made negative or huge; nothing if it holds none.
std::optional<Json> WithNumbers(const Json& json, Damage damage) {
    Json result = json;
    bool changed = false;
    if (const auto* whole = json.As<std::int64_t>()) result = Json{Changed(*whole, damage)}, changed = true;
    if (const auto* real = json.As<double>()) result = Json{Changed(*real, damage)}, changed = true;
    if (const auto* text = json.As<std::string>()) {
        if (const std::optional<std::string> numbers = Changed(*text, damage)) result = Json{*numbers}, changed = true;
    }
    if (const auto* items = json.As<Json::Items>()) {
        Json::Items changedItems;
        for (const Json& item : *items) {
            const std::optional<Json> changedItem = WithNumbers(item, damage);
            changed |= changedItem.has_value();
            changedItems.push_back(changedItem.value_or(item));
        }
        result = Json{std::move(changedItems)};
    }
    if (const auto* members = json.As<Json::Members>()) {
        Json::Members changedMembers;
        for (const auto& [name, member] : *members) {
            const std::optional<Json> changedMember = WithNumbers(member, damage);
            changed |= changedMember.has_value();
            changedMembers.emplace_back(name, changedMember.value_or(member));
        }
        result = Json{std::move(changedMembers)};
    }
    return changed ? std::optional(result) : std::nullopt;
}

/// The damaged value, or nothing if this kind of damage does not apply to it.
std::optional<Json> Damaged(const Json& json, Damage damage) {
    const bool isText = json.As<std::string>() != nullptr;
    switch (damage) {
        case Damage::Empty:
            return isText && json.As<std::string>()->empty() ? std::nullopt : std::optional(Json{std::string()});
        case Damage::WrongType: return isText ? Json{std::int64_t{7}} : Json{std::string("seven")};
        case Damage::Negative:
        case Damage::Huge: return WithNumbers(json, damage);
    }
    return std::nullopt;
}

/// Keys that differ only in their numbers.
std::string FamilyOf(const std::string& key) {
    std::string family;
    for (char letter : key) {
        if (!std::isdigit(static_cast<unsigned char>(letter))) {
            family += letter;
        } else if (family.empty() || family.back() != '#') {
            family += '#';
        }
    }
    return family;
}

struct Case {
    StorageTable table;
    std::string key;
    Damage damage;
};

/// Every key with every kind of damage, or one kind for each family in turn.
std::vector<Case> CasesOf(const Contents& save, bool everyKey) {
    std::vector<Case> cases;
    std::map<std::string, int> families;
    for (const auto& [where, value] : save) {
        const auto& [table, key] = where;
        std::vector<Damage> apply;
        for (Damage damage : kDamages) {
            if (Damaged(value, damage)) apply.push_back(damage);
        }
        if (everyKey) {
            for (Damage damage : apply) cases.push_back({table, key, damage});
            continue;
        }
        const auto [family, isNew] = families.try_emplace(FamilyOf(key), static_cast<int>(families.size()));
        if (isNew && !apply.empty()) cases.push_back({table, key, apply[family->second % apply.size()]});
    }
    return cases;
}

/// Values that a start works out again from another key, which may be the damaged one.
bool IsDerived(const std::string& key, const std::string& from) {
    static const std::set<std::pair<std::string, std::string>> kFrom{
        // The gold box is ready once its wait, which a damaged date starts again, is over.
        {"Game_OpenShopBoxCanGet", "Game_OpenShopBox"},
        // The task of the car park's level counts the level that the car park has.
        {"taskSaveDatasKey", "parkingLotSaveDataKey"},
        // The boosts' time left is stored again with its stamp once a damaged one has been cut.
        {"Game_DoubleTime_DateTime", "Game_DoubleTime"},
        {"Game_AdTime_DateTime", "Game_AdTime"},
        // A campaign of no kind ends, and its time left goes with it.
        {"Game_AdTime", "Game_HasBuyAdId"},
        {"Game_AdTime_DateTime", "Game_HasBuyAdId"},
    };
    return kFrom.contains({key, from});
}

constexpr int kShards = 8;

bool EveryKey() {
    const char* every = std::getenv("FURROWMINT_EVERY_KEY");
    return every && std::string(every) == "1";
}

/// What a run of the driver on a save of its own showed.
struct Outcome {
    bool passed = false;
    /// What each key of the save held once the world had started; null if it was gone.
    Contents started;
    Json state;
    std::vector<std::string> errors;
    /// Visible texts that show a count or time below zero.
    std::vector<std::string> negativeFigures;
};

/// Each start is a process of its own, as the game boots once in a process.
class StoredKeys : public GameTest, public testing::WithParamInterface<int> {
protected:
    StoredKeys() {
        // A day after the played save was last written.
        options.engine.clock = DateTime::FromDate(2026, 1, 7, 12);
    }

    /// Starts on a fresh copy of the save, looks at what it holds once the world has started, and plays a little.
    Outcome Start(const Contents& save) {
        std::string script;
        for (const auto& [where, value] : save) {
            script += fmt::format("put {} {} {}\n", NameOf(where.first), where.second, value.ToString());
        }
        script += "ready\n";
        for (const auto& [where, value] : save) script += fmt::format("get {} {}\n", NameOf(where.first), where.second);
        script += "play 5\nscreen\nstate\nquit\n";

        const std::string name = tempDir + "/start-" + std::to_string(++starts_);
        std::ofstream(name + ".drive") << script;
        options.engine.saveDir = name;
        std::string command;
        for (const std::string& word : DriverCommand(options)) command += "'" + word + "' ";
        command += "'" + name + ".drive' 2>'" + name + ".log'";

        Outcome run;
        std::vector<Json> replies;
        FILE* output = popen(command.c_str(), "r");
        if (!output) return run;
        std::string answers;
        char chunk[4096];
        for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, output)) > 0;) answers.append(chunk, read);
        run.passed = pclose(output) == 0;
        for (const std::string& line : Split(answers, '\n')) {
            if (!Trim(line).empty()) replies.push_back(Json::Parse(line).value_or(Json{}));
        }

        std::ifstream log(name + ".log");
        for (std::string text; std::getline(log, text);) {
            if (text.starts_with("error: ")) run.errors.push_back(text);
        }
        // An answer for each put, the ready, each get, the play, the screen, the state and the quit.
        const std::size_t gets = save.size() + 1;
        if (replies.size() != 2 * save.size() + 5) return run;
        std::size_t index = gets;
        for (const auto& [where, value] : save) {
            const Json* now = replies[index++].Find("value");
            if (now && !now->As<std::monostate>()) run.started[where] = *now;
        }
        run.state = replies[replies.size() - 2];
        static const std::regex kNegative(R"((^|[^\w-])-\d)");
        if (const Json* texts = replies[replies.size() - 3].Find("texts"); texts && texts->As<Json::Items>()) {
            for (const Json& text : *texts->As<Json::Items>()) {
                const Json* shown = text.Find("text");
                if (shown && shown->As<std::string>() && std::regex_search(*shown->As<std::string>(), kNegative)) {
                    run.negativeFigures.push_back(*shown->As<std::string>());
                }
            }
        }
        return run;
    }

private:
    int starts_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Shards, StoredKeys, testing::Range(0, kShards));

TEST_P(StoredKeys, EachDamagedKeyIsRejectedAloneAndTheGamePlaysOn) {
    const Contents save = PlayedSave();
    ASSERT_GT(save.size(), 100u) << "the played save is missing";
    const Outcome undamaged = Start(save);
    ASSERT_TRUE(undamaged.passed);
    ASSERT_TRUE(undamaged.errors.empty()) << "the undamaged save logs: " << undamaged.errors.front();
    ASSERT_TRUE(undamaged.negativeFigures.empty()) << undamaged.negativeFigures.front();

    const std::vector<Case> cases = CasesOf(save, EveryKey());
    for (int index = GetParam(); index < std::ssize(cases); index += kShards) {
        const auto& [table, key, damage] = cases[index];
        SCOPED_TRACE(fmt::format("{} {} made {}", NameOf(table), key, NameOf(damage)));
        const Json original = save.at({table, key});
        const Json bad = *Damaged(original, damage);
        Contents damagedSave = save;
        damagedSave[{table, key}] = bad;
        const Outcome run = Start(damagedSave);
        EXPECT_TRUE(run.passed) << "the game did not start, play and quit cleanly";
        const Contents& started = run.started;

        for (const auto& [where, value] : undamaged.started) {
            if (where.second == key || IsDerived(where.second, key)) continue;
            const auto found = started.find(where);
            EXPECT_TRUE(found != started.end() && found->second == value)
                << NameOf(where.first) << " " << where.second << " was " << value.ToString() << ", is "
                << (found == started.end() ? "gone" : found->second.ToString());
        }

        const Json& state = run.state;
        for (const std::string& text : run.negativeFigures) ADD_FAILURE() << "a figure below zero shows: " << text;
        for (const char* balance : {"coins", "gems", "incomePerMin"}) {
            const double number = ParseDouble(Ptr(state.Find(balance))->ToString()).value_or(-1);
            EXPECT_TRUE(std::isfinite(number) && number >= 0) << balance << " is " << number;
        }
        EXPECT_EQ(state.Find("faults") ? state.Find("faults")->ToString() : "", "0");
        // What follows from the rejection may be logged after it.
        if (!run.errors.empty()) {
            EXPECT_NE(run.errors.front().find(key), std::string::npos)
                << "the first error does not name the key: " << run.errors.front();
        }
        // A value that is never read in a start may stay as it is, to be rejected when its feature reads it.
        const bool cannotBeTaken =
            damage == Damage::WrongType || (damage == Damage::Empty && !original.As<std::string>());
        // One that a start writes without reading, such as a daily count on a new day, is simply replaced.
        const auto kept = started.find({table, key});
        const auto usual = undamaged.started.find({table, key});
        const bool untouched = kept != started.end() && kept->second == bad;
        const bool overwritten =
            kept != started.end() && usual != undamaged.started.end() && kept->second == usual->second;
        EXPECT_TRUE(!cannotBeTaken || !run.errors.empty() || untouched || overwritten)
            << "the value " << bad.ToString() << " was replaced silently";
    }
}

}  // namespace
}  // namespace fm
