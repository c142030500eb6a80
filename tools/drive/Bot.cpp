#include "drive/Bot.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "drive/Arguments.h"
#include "drive/BotRules.h"
#include "drive/Driver.h"
#include "drive/Eyes.h"
#include "drive/Hands.h"
#include "drive/Probe.h"
#include "drive/ScriptedPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "state/GameManager.h"

namespace fm {
namespace {

using bot::Goal;
using bot::IsShown;
using bot::kRules;
using bot::Rule;
using bot::RuleOf;
using bot::Use;

/// Game seconds for which a touch that changed nothing is not tried again.
constexpr double kRestAfterNothing = 20;
/// Game seconds between two visits to what the main task asks for, so that the rest is not left behind.
constexpr double kTaskVisitRest = 30;
constexpr double kIdleWait = 1;
/// The next farm or world is saved up for once this many minutes of income would pay for it.
constexpr double kSavingMinutes = 1.5;
/// A drag of the view is at most this share of the screen's width, so that it starts and ends clear of the side
/// buttons.
constexpr float kLongestDrag = 0.55f;
/// Nearer the middle than this share of the width, what is out of reach cannot be brought nearer by a drag.
constexpr float kCentred = 0.08f;
/// Purchases on one button in a row before the bot looks at the screen again: a price raised by a hundred levels at a
/// visit, as a player holding the button would.
constexpr int kRepeats = 100;
/// Game seconds for which a purchase that only opened a page, such as an offer of gems for what the coins do not cover,
/// is not tried again on the same place.
constexpr double kRestAfterOffer = 120;
/// Drags of the view towards one place before the bot gives up on it for a while.
constexpr int kMostDrags = 8;
/// A drag of a list is at most this share of its height.
constexpr float kLongestScroll = 0.4f;
/// What the bot remembers a button by. Two farms of one kind share their names, so the path alone will not do.
std::string KeyOf(const Node& node) {
    return fmt::format("{}@{}", node.Path(), static_cast<const void*>(&node));
}

/// The same for a button of that rule, on a page opened from `opened`: one page serves every farm, and what one farm
/// refuses another may sell.
std::string KeyOfOn(const Node& button, const Rule& rule, const std::string& opened) {
    return rule.use == Use::Raise ? KeyOf(button) + " on " + opened : KeyOf(button);
}

/// The coins, and the price levels of the farms: a level that costs less than the coins' last digit shows in these.
struct Wealth {
    double coins = 0;
    int levels = 0;

    static Wealth Now() {
        const GameReport state = Probe::ReadState();
        Wealth wealth{.coins = state.coins};
        for (const GameReport::Farm& farm : state.farms) wealth.levels += farm.priceLv;
        return wealth;
    }

    bool BoughtSince(const Wealth& before) const { return coins < before.coins || levels > before.levels; }
};

/// What the bot can see: the buttons, and what it has to spend.
struct View {
    std::set<std::string> buttons;
    Wealth wealth;

    static View Of(const List<SeenButton>& seen) {
        View view;
        for (const SeenButton& button : seen) view.buttons.insert(button.node->Path());
        view.wealth = Wealth::Now();
        return view;
    }

    /// Looking at every button takes longer than a frame of the game, so a purchase is told by the wealth alone.
    static View After(const View& before) {
        View view;
        view.wealth = Wealth::Now();
        if (view.Bought(before)) return view;
        return Of(ReachableButtons());
    }

    bool Bought(const View& before) const { return wealth.BoughtSince(before.wealth); }
    /// Whether a touch made between the two did something: sales go on meanwhile, so only spending counts.
    bool ChangedInto(const View& later) const { return later.buttons != buttons || later.Bought(*this); }
};

/// The world's nodes that a rule opens, in the order of the table, also those out of view.
List<std::pair<Ref<Node>, const Rule*>> PlacesInTheWorld() {
    List<std::pair<Ref<Node>, const Rule*>> places;
    Node::SceneRoot().FindFirst(false, [&](Node& node) {
        if (node.Layer() == kUiLayer || !TakesPresses(node)) return false;
        const Rule* rule = RuleOf(node.Path());
        if (rule && rule->use == Use::Open && IsShown(*rule)) places.emplace_back(&node, rule);
        return false;
    });
    std::ranges::stable_sort(places, {}, [](const auto& place) { return place.second - std::begin(kRules); });
    return places;
}

/// The frame of the scrolling list that holds the node, if any.
Ref<RectTransform> ListFrameAround(const Node& node) {
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        const Ref<ScrollView> list = above->Get<ScrollView>();
        if (!list || !list->IsRunning()) continue;
        if (list->viewport) return list->viewport;
        return above->Get<RectTransform>();
    }
    return {};
}

}  // namespace

/// What the bot makes of its coins: whether it saves up, and for what.
struct Bot::Outlook {
    GameReport state;
    /// The main task is met and its reward waits.
    bool claimable = false;
    bool farmAffordable = false;
    bool worldAffordable = false;
    /// The next farm or world is within reach, and nothing else is bought meanwhile.
    bool saving = false;
    bool affordable = false;

    /// Within reach, the next farm or world is saved for. Once it is affordable, the bot goes to buy it first; the next
    /// world before the next farm, which it would leave behind.
    static Outlook Now() {
        Outlook outlook{.state = Probe::ReadState()};
        GameReport& state = outlook.state;
        // The next world waits until the main tasks of this one are done and the chain asks for it.
        if (state.taskWorld <= state.world) state.nextWorldPrice = 0;
        outlook.claimable = TaskIsClaimable();
        const auto withinReach = [&](double price) {
            return price > 0 && price <= state.coins + state.incomePerMin * kSavingMinutes;
        };
        const auto canPay = [&](double price) { return price > 0 && price <= state.coins; };
        outlook.farmAffordable = canPay(state.nextFarmPrice);
        outlook.worldAffordable = canPay(state.nextWorldPrice);
        outlook.saving = withinReach(state.nextFarmPrice) || withinReach(state.nextWorldPrice);
        outlook.affordable = outlook.farmAffordable || outlook.worldAffordable;
        return outlook;
    }

    /// A met task's tip is a claim, which goes with the purchases; else it leads to what the task asks for.
    Use UseOf(const Rule& rule) const { return rule.goal == Goal::Task && claimable ? Use::Raise : rule.use; }

    /// Whether the buttons of this rule wait, while the bot saves up or goes to buy.
    bool Skips(const Rule& rule) const {
        if (rule.goal == Goal::World) return !worldAffordable;
        if (rule.goal == Goal::Farm) return worldAffordable;
        if (rule.goal == Goal::Task && claimable) return false;
        const Use use = UseOf(rule);
        return (saving && use == Use::Raise && !rule.free) || (affordable && use == Use::Open);
    }
};

/// The button that the bot touches next, with what it does with it.
struct Bot::Choice {
    const SeenButton* button = nullptr;
    const Rule* rule = nullptr;
    std::string key;
    Use use = Use::Avoid;
};

namespace {

/// Ads and purchases asked for so far, however they were answered.
int AskedSoFar(Driver& driver) {
    const ScriptedPlatform& platform = driver.GetPlatform();
    return platform.adsShown + platform.purchases;
}

}  // namespace

Bot::Bot(Driver& driver) : driver_(driver), asked_(AskedSoFar(driver)) {}

void Bot::PlayOneMove() {
    MakeMove();
    if (AskedSoFar(driver_) > asked_) {
        throw CommandError(fmt::format("the bot has asked for an ad or a purchase, after {}", lastMove_));
    }
}

void Bot::MakeMove() {
    driver_.Settle();
    const double now = Time::Elapsed();
    std::erase_if(resting_, [now](const auto& entry) { return entry.second <= now; });
    // Between a world's purchase and the next world's start there is nothing of either to touch.
    if (GameManager::Instance().isLoadingScene()) return driver_.RunSeconds(kIdleWait);
    if (FollowTutorial()) return;

    const List<Ref<Node>> sites = Probe::FinishedSites();
    if (OpenFinishedSite(sites)) return;

    const Outlook outlook = Outlook::Now();
    const List<SeenButton> buttons = ReachableButtons();
    if (outlook.farmAffordable && !outlook.worldAffordable && ScrollToNextFarm(buttons)) return;

    const std::optional<Choice> choice = Choose(buttons, outlook);
    if (!choice) {
        if (sites.empty() && LookAround(buttons)) return;
        return driver_.RunSeconds(kIdleWait);
    }
    if (choice->use == Use::Open && SeekPlaceWaitingLonger(*choice, buttons)) return;
    NoteWhatIsOpened(*choice);
    Touch(*choice, buttons, outlook.state.coins, now);
}

bool Bot::OpenFinishedSite(const List<Ref<Node>>& sites) {
    // A finished site opens its farm at a tap: nothing is worth more.
    for (const Ref<Node>& site : sites) {
        if (const std::optional<Vec2> point = Pointers::FindTouchPoint(*site)) {
            Log::Message("the bot opens the site {}", site->Path());
            Hands(driver_).Tap(*point);
            driver_.RunSeconds(kIdleWait);
            return true;
        }
    }
    // Out of reach, it is sought before anything else is opened, which would only cover it again.
    if (sites.empty()) return false;
    const std::string key = KeyOf(*sites.front());
    return !resting_.contains(key) && LookAt(sites.front(), key);
}

double Bot::LastTouched(const std::string& key) const {
    const auto found = touched_.find(key);
    return found == touched_.end() ? -1.0 : found->second;
}

std::optional<Bot::Choice> Bot::Choose(const List<SeenButton>& buttons, const Outlook& outlook) const {
    std::optional<Choice> choice;
    // Of the buttons of one rule, such as the farms, the one touched longest ago goes first. What opens a place is
    // taken in turn, whatever it opens: a farm, the gate, the car park, the office.
    for (const Use use : {Use::Raise, Use::Open, Use::Leave}) {
        for (const Rule& rule : kRules) {
            if (outlook.UseOf(rule) != use || outlook.Skips(rule) || !IsShown(rule)) continue;
            for (const SeenButton& button : buttons) {
                const std::string key = KeyOfOn(*button.node, rule, opened_);
                if (!button.enabled || RuleOf(button.node->Path()) != &rule || resting_.contains(key)) continue;
                if (choice && LastTouched(key) >= LastTouched(choice->key)) continue;
                choice = Choice{&button, &rule, key, use};
            }
            if (choice && use != Use::Open) break;
        }
        if (choice) break;
    }
    return choice;
}

bool Bot::SeekPlaceWaitingLonger(const Choice& choice, const List<SeenButton>& buttons) {
    // A place of the same kind out of view, such as a farm, that waits longer goes first: the view is dragged to it.
    std::set<const Node*> inReach;
    for (const SeenButton& button : buttons) inReach.insert(&*button.node);
    for (const auto& [place, rule] : PlacesInTheWorld()) {
        const std::string placeKey = KeyOf(*place);
        if (rule != choice.rule || inReach.contains(&*place) || resting_.contains(placeKey)) continue;
        if (LastTouched(placeKey) >= LastTouched(choice.key)) continue;
        if (LookAt(place, placeKey)) return true;
    }
    return false;
}

void Bot::NoteWhatIsOpened(const Choice& choice) {
    if (choice.use == Use::Open) lastOpened_ = opened_ = choice.key;
    if (choice.use == Use::Raise) lastOpened_.clear();
    // Left without a purchase, what was opened is not worth opening again for a while.
    if (choice.use == Use::Leave && !lastOpened_.empty()) {
        const bool offer = lastOpened_.find(" on ") != std::string::npos;
        resting_[std::exchange(lastOpened_, {})] = Time::Elapsed() + (offer ? kRestAfterOffer : kRestAfterNothing);
    }
}

void Bot::Touch(const Choice& choice, const List<SeenButton>& buttons, double coins, double now) {
    const std::string path = choice.button->node->Path();
    if (choice.rule->goal == Goal::World && choice.use == Use::Raise && beforeWorld_) beforeWorld_();
    const View before = View::Of(buttons);
    Log::Message("the bot taps {} with {:.0f} coins", path, coins);
    lastMove_ = "a tap on " + path;
    touched_[choice.key] = now;
    drags_.erase(choice.key);
    Hands(driver_).Tap(choice.button->point);
    // A page takes a moment to open or to close.
    if (choice.use != Use::Raise) driver_.RunSeconds(kIdleWait);
    const View after = View::After(before);
    if (!before.ChangedInto(after)) resting_[choice.key] = Time::Elapsed() + kRestAfterNothing;
    if (choice.use == Use::Open && choice.rule->goal == Goal::Task) {
        resting_[choice.key] = Time::Elapsed() + kTaskVisitRest;
    }
    if (choice.use != Use::Raise) return;
    if (after.Bought(before)) {
        NotePurchase(before.wealth.coins - after.wealth.coins);
        if (choice.rule->goal == Goal::None) BuyAgain(choice.button->point);
    } else if (before.ChangedInto(after) && !choice.rule->free) {
        // It bought nothing and opened something instead: once left, that is not worth opening again for a while.
        lastOpened_ = choice.key;
    }
}

void Bot::NotePurchase(double spent) {
    ++purchases_;
    spent_ += std::max(spent, 0.0);
    lastPurchase_ = Time::Elapsed();
}

void Bot::BuyAgain(Vec2 point) {
    // A level bought is followed by the next on the same button, as long as each one sells, as a player's thumb would;
    // the screen is not looked over again for each.
    Wealth last = Wealth::Now();
    for (int again = 1; again < kRepeats && !Probe::ReadGuide().showing; ++again) {
        Hands(driver_).Tap(point);
        const Wealth now = Wealth::Now();
        if (!now.BoughtSince(last)) break;
        NotePurchase(last.coins - now.coins);
        last = now;
    }
}

bool Bot::TaskIsClaimable() {
    for (const Ref<Node>& mark : FindNodes("taskTipObj/*/taskAwardImg")) {
        if (IsVisible(mark)) return true;
    }
    return false;
}

bool Bot::ScrollToNextFarm(const List<SeenButton>& buttons) {
    std::set<const Node*> inReach;
    for (const SeenButton& button : buttons) inReach.insert(&*button.node);
    for (const Rule& rule : kRules) {
        if (rule.goal != Goal::Farm || rule.use != Use::Raise) continue;
        for (const Ref<Node>& button : FindNodes(rule.pathEnd)) {
            const Ref<RectTransform> own = button->Get<RectTransform>();
            if (inReach.contains(&*button) || !own) continue;
            const Ref<RectTransform> frame = ListFrameAround(*button);
            if (!frame) continue;
            const Rect view = frame->ScreenRect();
            const float way = view.Center().y - own->ScreenRect().Center().y;
            // Within the list's frame and still out of reach: something covers it, which no scrolling mends.
            if (std::abs(way) < own->ScreenRect().Size().y * 0.5f) continue;
            const float longest = kLongestScroll * view.Size().y;
            const Vec2 move(0, std::clamp(way, -longest, longest));
            Log::Message("the bot scrolls towards {}", button->Path());
            Hands(driver_).Drag(view.Center() - move * 0.5f, view.Center() + move * 0.5f);
            driver_.RunSeconds(kIdleWait);
            return true;
        }
    }
    return false;
}

bool Bot::LookAround(const List<SeenButton>& buttons) {
    std::set<const Node*> inReach;
    for (const SeenButton& button : buttons) inReach.insert(&*button.node);
    for (const auto& [place, rule] : PlacesInTheWorld()) {
        const std::string key = KeyOf(*place);
        if (inReach.contains(&*place) || resting_.contains(key)) continue;
        return LookAt(place, key);
    }
    return false;
}

bool Bot::LookAt(const Ref<Node>& place, const std::string& key) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const auto seen = [&] { return Vec2(camera->WorldToScreen(place->Position())); };
    const Vec2 middle = Screen::Size() * 0.5f;
    Vec2 way = middle - seen();
    const float longest = kLongestDrag * Screen::Width();
    // Some places lie where the view will not go, however often it is dragged their way.
    if (!key.empty() && ++drags_[key] > kMostDrags) {
        drags_.erase(key);
        resting_[key] = Time::Elapsed() + kRestAfterNothing;
        return false;
    }
    if (glm::length(way) < kCentred * Screen::Width()) {
        // In the middle and still out of reach: something covers it.
        if (!key.empty()) resting_[key] = Time::Elapsed() + kRestAfterNothing;
        return false;
    }
    if (glm::length(way) > longest) way *= longest / glm::length(way);
    const Vec2 before = seen();
    Log::Message("the bot drags the view towards {}", place->Path());
    Hands(driver_).Drag(middle - way * 0.5f, middle + way * 0.5f);
    // The view slides on a little after the finger has left.
    driver_.RunSeconds(kIdleWait);
    // Where the view ends, what lies beyond cannot be reached.
    if (glm::length(seen() - before) < 1 && !key.empty()) resting_[key] = Time::Elapsed() + kRestAfterNothing;
    return true;
}

}  // namespace fm
