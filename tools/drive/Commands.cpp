/*
 * Carries out text commands against the running game. RunCommand takes the name off the line,
 * finds the handler in kCommands or in the stage table, and gives it a Call with the words that
 * are left. A handler reads its words first, usually closing with `Last` or `End` so that a
 * surplus word fails before anything happens, and then works through the driver, the hands, the
 * probe or the storage. Results go into the shared answer by key, and failures leave as
 * exceptions. Tests of the game's state come from ReadCondition, which `expect` checks once, and
 * `until` and `play` again and again.
 */
#include "drive/Commands.h"

#include <cmath>
#include <fstream>
#include <optional>

#include <fmt/core.h>
#include <unistd.h>

#include "drive/Bot.h"
#include "drive/Campaign.h"
#include "drive/CommandCall.h"
#include "drive/Condition.h"
#include "drive/Driver.h"
#include "drive/Eyes.h"
#include "drive/Hands.h"
#include "drive/Monkey.h"
#include "drive/Probe.h"
#include "drive/ScriptedPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/Storage.h"
#include "host/render/Renderer.h"

namespace fm {
namespace {

// How long each goes on unless told otherwise, in the game's seconds.
constexpr double kReadyPatience = 120;
constexpr double kUntilPatience = 60;
// A day, 86400 s. It applies to a `play until` that names a field and a number but no limit.
constexpr double kPlayPatience = 24 * 3600;

// `Choice` gives the index of the word in its list, so "pref" is 0 and anything else that it
// accepts is the save file.
StorageTable ReadTable(Arguments& arguments) {
    return arguments.Choice("pref save") == 0 ? StorageTable::Preferences : StorageTable::SaveFile;
}

// Gives x, y, width and height, with y counted from the top. Position and size are rounded apart,
// so their sum can miss the rounded far edge by one: from 0.4 to 10.6 gives x 0 and width 10,
// though 10.6 rounds to 11.
Answer ToAnswer(const Rect& rect) {
    const Vec2 topLeft = FlipY({rect.min.x, rect.max.y});
    return {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
}

void Wait(Call& call) {
    call.driver.RunSeconds(call.Last(call.arguments.Seconds()));
}

void Ready(Call& call) {
    call.arguments.End();
    // A driver that runs no game has no world to wait for, so the condition holds at once.
    const auto isReady = [&] { return !call.driver.RunsGame() || Probe::IsWorldReady(); };
    if (!call.driver.RunUntil(isReady, kReadyPatience)) throw CommandError("no world has started");
}

void Away(Call& call) {
    call.driver.StayAway(call.Last(call.arguments.Number("a number of seconds")));
}

void Tap(Call& call) {
    Hands hands(call.driver);
    hands.Tap(hands.Aim(call.arguments.Phrase("a target")));
}

void Hold(Call& call) {
    // The seconds stand last and come off first; what is left is the target, which may have
    // several words.
    const double seconds = call.arguments.TakeLast().Seconds();
    Hands hands(call.driver);
    hands.Hold(hands.Aim(call.arguments.Phrase("a target")), seconds);
}

// Both ends are single words, since a phrase could not tell where the first stops. Both are worked
// out, and the line's end checked, before the drag begins.
void Drag(Call& call) {
    Hands hands(call.driver);
    const Vec2 from = hands.Aim(call.arguments.Word("where to start"));
    const Vec2 to = hands.AimAnywhere(call.arguments.Word("where to end"));
    hands.Drag(from, call.Last(to));
}

void Wheel(Call& call) {
    const auto notches = static_cast<float>(call.arguments.Number("a number of notches"));
    Hands hands(call.driver);
    // Without a target the pointer is not moved, and the wheel turns where it already is.
    if (!call.arguments.IsEmpty()) hands.MoveTo(hands.Aim(call.arguments.Phrase("a target")));
    hands.Wheel(notches);
}

void Type(Call& call) {
    Hands(call.driver).Type(call.arguments.Rest("some text"));
}

void PressKey(Call& call) {
    Hands(call.driver).Press(call.Last(call.arguments.Word("a key")));
}

void ListScreen(Call& call) {
    call.arguments.End();
    call.driver.Settle();
    Answer texts = Answer::array();
    for (const SeenText& text : VisibleTexts()) {
        texts.push_back({{"path", text.node->Path()},
                         {"text", text.text},
                         {"rect", ToAnswer(text.rect)},
                         {"clipped", text.clipped}});
    }
    Answer buttons = Answer::array();
    for (const SeenButton& button : ReachableButtons()) {
        buttons.push_back(
            {{"path", button.node->Path()}, {"rect", ToAnswer(button.rect)}, {"enabled", button.enabled}});
    }
    call.answer["texts"] = std::move(texts);
    call.answer["buttons"] = std::move(buttons);
}

void State(Call& call) {
    call.arguments.End();
    // Merges the fields into the answer, so entries under other keys stay.
    call.answer.update(DescribeState(call.driver));
}

void Tree(Call& call) {
    // "all" must come before the node, as the rest of the line is read as the node's name.
    const bool withInactive = call.arguments.Take("all");
    call.driver.Settle();
    const Node& top = call.arguments.IsEmpty() ? Node::SceneRoot() : *FindOneNode(call.arguments.Phrase("a node"));
    call.answer["nodes"] = DescribeTree(top, withInactive);
}

void Get(Call& call) {
    call.answer["value"] = call.Last(ReadStored(call.arguments));
}

/// Everything stored, as the next start will find it once a frame has ended.
void Stored(Call& call) {
    call.arguments.End();
    for (const auto& [table, name] : {std::pair{StorageTable::Preferences, "pref"}, {StorageTable::SaveFile, "save"}}) {
        Answer values = Answer::object();
        for (const std::string& key : Storage::Keys(table)) {
            // Values are stored as JSON text. Parsing them nests real values in the answer instead
            // of quoted strings, and a key without a value becomes null.
            values[key] = Answer::parse(Storage::GetJson(table, key).value_or("null"));
        }
        call.answer[name] = std::move(values);
    }
}

void Put(Call& call) {
    const StorageTable table = ReadTable(call.arguments);
    const std::string key = call.arguments.Word("a key");
    const std::string json = call.arguments.Rest("a JSON value");
    // Text that is refused throws here, so the commit below is reached only with an accepted
    // value.
    if (!Storage::PutJson(table, key, json)) throw CommandError("this is not JSON: " + json);
    Storage::Commit();
}

void Ads(Call& call) {
    const int choice = call.arguments.Choice("watch skip none card show");
    // The index is cast straight to the enum, so the first four words must keep the order of
    // AdAnswer's values. A new answer goes before "show", and the 4 moves with it.
    if (choice < 4) return call.driver.GetPlatform().SetAdAnswer(static_cast<AdAnswer>(call.Last(choice)));
    const std::string tag = call.Last(call.arguments.Word("an ad's tag"));
    call.driver.Settle();
    Probe::RequestAd(tag);
}

void SetStore(Call& call) {
    const int choice = call.arguments.Choice("buy cancel fail sheet ask");
    // The same cast as for ads: the first four words follow StoreAnswer's values, and "ask" takes
    // a product id and requests the purchase.
    if (choice < 4) {
        call.driver.GetPlatform().storeAnswer = static_cast<StoreAnswer>(call.Last(choice));
        return;
    }
    const std::string productId = call.Last(call.arguments.Word("a product id"));
    call.driver.Settle();
    Probe::RequestPurchase(productId);
}

// Takes the events and links out of the platform, so a second call gives just what has come since.
// The `event` condition looks through the same list, so it no longer finds what was handed out
// here.
void Events(Call& call) {
    call.arguments.End();
    ScriptedPlatform& platform = call.driver.GetPlatform();
    Answer events = Answer::array();
    for (const AnalyticsEvent& event : std::exchange(platform.events, {})) {
        // With exceptions turned off, broken JSON comes back as a discarded value; the raw text is
        // then answered in its place.
        const Answer properties = Answer::parse(event.properties, nullptr, false);
        events.push_back({{"name", event.name},
                          {"properties", properties.is_discarded() ? Answer(event.properties) : properties},
                          {"kind", event.isAttribution ? "attribution" : "analytics"}});
    }
    call.answer["events"] = std::move(events);
    call.answer["links"] = std::vector<std::string>(std::exchange(platform.links, {}));
}

void Expect(Call& call) {
    if (call.arguments.Take("fails")) {
        // The inner command runs through the driver, which hands its failure back in the reply
        // instead of throwing it here. Its other results are dropped.
        const Reply reply = call.driver.Run(call.arguments.Rest("a command"));
        if (reply.error.empty()) throw CommandError("the command did not fail");
        return;
    }
    const Verdict verdict = ReadCondition(call.driver, call.arguments)();
    if (!verdict.holds) throw CommandError(verdict.found);
}

/// The seconds of a "within S" at the end of the arguments, which it takes off them; none without one.
std::optional<double> TakeWithin(Arguments& arguments) {
    // Works on a copy, so the words stay whole when there is no limit. From "coins >= 500 within
    // 30" it takes "30" and "within", leaves "coins >= 500" and gives 30. From "coins >= 500" the
    // second word taken is ">=", so nothing is given and all three words remain.
    Arguments rest = arguments;
    Arguments limit = rest.TakeLast();
    if (!rest.TakeLast().Take("within")) return std::nullopt;
    arguments = rest;
    return limit.Seconds();
}

void Until(Call& call) {
    // The limit must come off before the condition is read, because a condition takes its value up
    // to the end of the line.
    const double seconds = TakeWithin(call.arguments).value_or(kUntilPatience);
    const Condition check = ReadCondition(call.driver, call.arguments);
    if (!call.driver.RunUntil([&] { return check().holds; }, seconds)) {
        // The condition is checked once more here, so the message tells what is found after the
        // time has run out.
        throw CommandError(fmt::format("after {} s, {}", seconds, check().found));
    }
}

void Shot(Call& call) {
    call.answer["file"] = call.driver.Shoot(call.arguments.Phrase("a file name"));
    call.answer["triangles"] = call.driver.LastShotStats().triangles;
    call.answer["drawCalls"] = call.driver.LastShotStats().drawCalls;
    // A clipped text makes the command fail, but the picture has been taken and its figures are
    // already in the answer.
    if (call.driver.Options().strictText) RunCommand(call.driver, Arguments("expect fits"), call.answer);
}

// Plays for a time, or until a goal holds. "60" plays 60 s; "until coins 500" has a day; "until
// coins 500 60" has 60 s; "until text Hello within 30" takes any condition. Running out of time is
// an error only when there is a goal.
void Play(Call& call) {
    Condition goal;
    std::optional<double> limit;
    if (call.arguments.Take("until")) {
        // Any condition with "within S" at its end; or else a field of the state that is to reach a number.
        limit = TakeWithin(call.arguments);
        if (limit) {
            goal = ReadCondition(call.driver, std::exchange(call.arguments, Arguments("")));
        } else {
            const std::string field = call.arguments.Word("a field of the state");
            goal = Reaches(call.driver, field, call.arguments.Number("a number"));
        }
    }
    const double seconds = limit                              ? *limit
                           : goal && call.arguments.IsEmpty() ? kPlayPatience
                                                              : call.Last(call.arguments.Seconds());

    call.driver.Settle();
    Bot bot(call.driver);
    // Half a frame less, so that a clock a rounding error short of the limit counts as having
    // reached it, and no further move starts.
    const double end = Time::Real() + seconds - Time::kFrame / 2;
    // Goal and time are looked at between moves: a goal that holds already costs no move, and the
    // last move may run past the limit.
    while (!goal || !goal().holds) {
        if (Time::Real() >= end) {
            if (goal) throw CommandError(fmt::format("after {} s, {}", seconds, goal().found));
            return;
        }
        bot.PlayOneMove();
    }
}

void Campaign(Call& call) {
    CampaignPlan plan{.saves = call.arguments.Word("a folder for the saves")};
    if (call.arguments.Take("csv")) plan.csv = call.arguments.Word("a file for the minutes");
    call.arguments.End();
    RunCampaign(call.driver, plan, call.answer);
}

// Bounded either by time, after "for", or by a number of moves. What the line does not name keeps
// the plan's own default.
void Monkey(Call& call) {
    MonkeyPlan plan;
    if (call.arguments.Take("for")) {
        plan.seconds = call.arguments.Seconds();
    } else {
        plan.moves = call.arguments.Count("a number of moves");
    }
    if (call.arguments.Take("seed")) plan.seed = call.arguments.Count("a seed");
    RunMonkey(call.driver, call.Last(plan));
}

void Quit(Call& call) {
    call.driver.End(call.Last(Ending{}));
}

void Kill(Call& call) {
    call.driver.End(call.Last(Ending{.killed = true}));
}

// Unlike `quit` and `kill`, it also gives the ending a time: now, or as many seconds ahead as
// asked. "kill 3600" ends the run as a kill and sets a time one hour on.
void Restart(Call& call) {
    const bool killed = call.arguments.Take("kill");
    const double seconds = call.arguments.IsEmpty() ? 0 : call.arguments.Number("a number of seconds");
    call.driver.End(call.Last(Ending{killed, Time::Now().AddSeconds(seconds)}));
}

void Size(Call& call) {
    call.driver.GetEngine().SetScreenSize(call.Last(ParseScreenSize(call.arguments.Word("a size"))));
    // Once frames have run, one more is run at the new size before the next command looks at the
    // game.
    if (Time::Frame() > 0) call.driver.RunFrame();
}

/// All nodes of every scene, also the inactive ones and those kept across loads.
int CountNodes() {
    int count = 0;
    Node::SceneRoot().FindFirst(true, [&count](Node& /*node*/) {
        ++count;
        // Never accepting a node keeps the search going through all of them.
        return false;
    });
    // The scene root, where the search starts, is not counted.
    return count - 1;
}

/// What the process holds in memory now, in megabytes; 0 where that cannot be read.
double ResidentMegabytes() {
    // The first two numbers are the total and the resident size, both in pages.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    constexpr double kMegabyte = 1024.0 * 1024.0;
    // Kept to one decimal: 30000 pages of 4096 bytes are 117.1875 MB, given as 117.2.
    return std::round(static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte * 10) / 10;
}

/// The driver's commands; those that set a game up are in their own table.
constexpr Command kCommands[] = {
    // Time.
    {"wait", Wait},
    {"ready", Ready},
    {"away", Away},
    // A player's input.
    {"tap", Tap},
    {"hold", Hold},
    {"drag", Drag},
    {"wheel", Wheel},
    {"type", Type},
    {"key", PressKey},
    // What the game shows and holds.
    {"screen", ListScreen},
    {"state", State},
    {"tree", Tree},
    {"get", Get},
    {"stored", Stored},
    {"put", Put},
    {"shot", Shot},
    // The platform's ads, store and analytics.
    {"ads", Ads},
    {"store", SetStore},
    {"events", Events},
    // Checks.
    {"expect", Expect},
    {"until", Until},
    // Play by the bot and the monkey.
    {"play", Play},
    {"campaign", Campaign},
    {"monkey", Monkey},
    // Ends of a run, and the window's size.
    {"quit", Quit},
    {"kill", Kill},
    {"restart", Restart},
    {"size", Size},
};

/// The entry of that name in a table of commands, or null.
const Command* Find(std::span<const Command> table, std::string_view name) {
    // The result points into the table, so it is good only as long as the table lives.
    const auto found = std::ranges::find(table, name, &Command::name);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

void RunCommand(Driver& driver, Arguments line, Answer& answer) {
    const std::string name = line.Word("a command");
    const Command* command = Find(kCommands, name);
    // The driver's own table goes first, so a stage command with a name from it would not be
    // reached.
    if (!command) command = Find(StageCommands(), name);
    if (!command) throw CommandError(fmt::format("there is no command \"{}\"", name));
    // The name has been taken off the line by now. The answer is shared by reference, so what a
    // handler wrote before it threw stays in it.
    Call call{driver, line, answer};
    command->run(call);
}

Answer DescribeState(Driver& driver) {
    driver.Settle();
    // Without a game an empty report stands in, so the answer has the same fields either way.
    const GameReport state = driver.RunsGame() ? Probe::ReadState() : GameReport{};
    Answer farms = Answer::array();
    for (const GameReport::Farm& farm : state.farms) {
        farms.push_back({{"id", farm.id}, {"priceLv", farm.priceLv}, {"sales", farm.sales}});
    }
    // The keys are also the field names that conditions accept, so renaming one breaks the lines
    // that test it. The time is rounded to milliseconds: 12.34567 becomes 12.346.
    return {{"time", std::round(Time::Elapsed() * 1000) / 1000},
            {"clock", Time::Now().ToString()},
            {"loading", state.loading},
            {"world", state.world},
            {"coins", state.coins},
            {"gems", state.gems},
            {"incomePerMin", state.incomePerMin},
            {"nextFarmPrice", state.nextFarmPrice},
            {"nextWorldPrice", state.nextWorldPrice},
            {"farms", std::move(farms)},
            {"customers", state.customers},
            {"sales", state.sales},
            {"task", state.task},
            {"inGuide", state.inGuide},
            {"guideStep", state.guideStep},
            {"guideComplete", state.guideComplete},
            {"adsRewarded", state.adsRewarded},
            {"adsUnrewarded", state.adsUnrewarded},
            {"faults", FaultCount()},
            {"errors", Log::ErrorCount()},
            {"nodes", CountNodes()},
            {"objects", Handle::LiveCount()},
            {"residentMB", ResidentMegabytes()}};
}

// Takes just the table and the key off the arguments. What follows is left to the caller: `get`
// insists on the end, while a condition goes on to its operator.
Answer ReadStored(Arguments& arguments) {
    const StorageTable table = ReadTable(arguments);
    return Answer::parse(Storage::GetJson(table, arguments.Word("a key")).value_or("null"));
}

}  // namespace fm
