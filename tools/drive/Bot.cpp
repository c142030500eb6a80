#include "drive/Bot.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Eyes.h"
#include "drive/Hands.h"
#include "drive/Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "state/GameManager.h"

namespace fm {
namespace {

/// What the bot does with a button whose path ends so.
enum class Use {
    /// Whenever it is enabled: it spends coins on something that lasts.
    Raise,
    /// When nothing better is there: it opens a page or a building.
    Open,
    /// When nothing on the page is worth a touch any more: it closes the page.
    Leave,
    /// Never: an ad, a purchase, or a page that leads only to them.
    Avoid,
};

/// What a button leads to or pays for, if it is something that the bot saves up for. Once that is within reach, the
/// bot saves up for it and goes to buy it before anything else.
enum class Goal {
    None,
    Farm,
    World,
    /// The main task's tip: a claim once the task is met, and else a way to what the task asks for.
    Task,
};

struct Rule {
    std::string_view pathEnd;
    Use use;
    Goal goal = Goal::None;
    /// A place that a new player leaves alone until its tutorial has shown it: this preference is 1 from then on.
    std::string_view shownBy = {};
    /// It costs nothing, such as a claim, so it is taken while the bot saves up too.
    bool free = false;
};

// Earlier rows win over later ones of the same use. Teach the bot a new screen here.
constexpr Rule kRules[] = {
    // Buying the next world on the world map, and the next farm in the farm office, first of all.
    {"worldMapContent/*/btnBuy", Use::Raise, Goal::World},
    {"itemBuildInfo/btnBuy", Use::Raise, Goal::Farm},
    // The farm window, and the gem of a grade reached on its grade page.
    {"btnPrice", Use::Raise},
    // The main task's reward, as it is and not four times over for an ad, and those of the task page.
    {"taskTipObj/BtnTaskTip", Use::Open, Goal::Task, {}, true},
    {"buttons/getBtn", Use::Raise, Goal::None, {}, true},
    {"getBtn", Use::Raise, Goal::None, {}, true},
    // The box shop's gem packs are purchases, and its free box an ad.
    {"scrollShop/viewport/content/*/buyBtn", Use::Avoid},
    {"btnWatch", Use::Avoid},
    // The double income's chest opens for watched ads; before that, it only shows what it holds.
    {"chest/btnGet", Use::Avoid},
    // The new player's pack is a purchase, and its award an ad.
    {"buttons/buyBtn", Use::Avoid},
    {"getAwardBtn", Use::Avoid},
    {"btnOutput", Use::Raise},
    {"btnTroops", Use::Raise},
    {"btnGet", Use::Raise},
    // The car park's and the gate's pages.
    {"lvUpBtn", Use::Raise},
    {"rateLvUpBtn", Use::Raise},
    {"buyBtn", Use::Raise},
    // The world: the farms, the gate and the car park; and the main screen's way into the farm office, which the
    // office's building in the world also opens.
    {"farmsRoot/*/ClickBox", Use::Open},
    {"GateClickBox", Use::Open, Goal::None, "Game_GuideDoor"},
    {"tingCheChang/ClickBox", Use::Open},
    {"bottom/btnAd", Use::Open, Goal::Farm},
    // The world map, only to buy the next world.
    {"rebirthBtn", Use::Open, Goal::World},
    // A farm's grade page.
    {"btnIcon", Use::Open},
    // Ways back. The farm's free first name, which the game asks for once the opening tutorial is over, is the one
    // that the page suggests.
    {"NameInputPanel/*/*/*/*/row/confirmBtn", Use::Leave},
    {"btnBack", Use::Leave},
    {"backBtn", Use::Leave},
    {"btnClose", Use::Leave},
    {"closeBtn", Use::Leave},
    {"BtnClose", Use::Leave},
    {"btnCloseIcon", Use::Leave},
    // The race's page: the bot stays out of races. The box that a reveal has opened.
    {"btnLater", Use::Leave},
    {"btnShut", Use::Leave},
    {"CloseBoxBtn", Use::Leave},
    // Offers and their stand-ins.
    {"btnNoAds", Use::Avoid},
    {"btnGoldVip", Use::Avoid},
    {"btnDoubleReward", Use::Avoid},
    {"btnSkipAd", Use::Leave},
    {"btnCancelPurchase", Use::Leave},
};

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
/// How often a tutorial's step is looked at while it asks nothing yet.
constexpr double kTutorialGlance = 0.2;
/// A speech is read once it has been typed in full: its text has stood still this long.
constexpr double kReadingPause = 0.3;
/// After a touch on a step, what it leads to takes a moment: a page opens, the step moves on.
constexpr double kAfterStepTouch = 0.4;
/// Game seconds for which a step may show unchanged. The opening's first sale, for which no step asks anything, takes
/// the longest.
constexpr double kStepPatience = 150;

/// Whether the path ends in these names; "*" stands for any one name.
bool EndsIn(std::string_view path, std::string_view end) {
    while (!end.empty()) {
        const std::size_t endMark = end.rfind('/');
        const std::size_t pathMark = path.rfind('/');
        const std::string_view name = end.substr(endMark == std::string_view::npos ? 0 : endMark + 1);
        const std::string_view own = path.substr(pathMark == std::string_view::npos ? 0 : pathMark + 1);
        if (name != "*" && name != own) return false;
        if (endMark == std::string_view::npos) return true;
        if (pathMark == std::string_view::npos) return false;
        end = end.substr(0, endMark);
        path = path.substr(0, pathMark);
    }
    return true;
}

/// The rule of a button, if any: the first whose end matches, as a name or as the last names of the path. A copy of
/// a template matches as the template does.
const Rule* RuleOf(std::string path) {
    constexpr std::string_view kCloneMark = "(Clone)";
    for (std::size_t mark; (mark = path.find(kCloneMark)) != std::string::npos;) path.erase(mark, kCloneMark.size());
    for (const Rule& rule : kRules) {
        if (EndsIn(path, rule.pathEnd)) return &rule;
    }
    return nullptr;
}

/// What the bot remembers a button by. Two farms of one kind share their names, so the path alone will not do.
std::string KeyOf(const Node& node) {
    return fmt::format("{}@{}", node.Path(), static_cast<const void*>(&node));
}

/// The same for a button of that rule, on a page opened from `opened`: one page serves every farm, and what one farm
/// refuses another may sell.
std::string KeyOfOn(const Node& button, const Rule& rule, const std::string& opened) {
    return rule.use == Use::Raise ? KeyOf(button) + " on " + opened : KeyOf(button);
}

/// Whether a new player would open it yet.
bool IsShown(const Rule& rule) {
    return rule.shownBy.empty() || Storage::Read<int>(StorageTable::Preferences, rule.shownBy).value_or(0) == 1;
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

void Bot::PlayOneMove() {
    driver_.Settle();
    const double now = Time::Elapsed();
    std::erase_if(resting_, [now](const auto& entry) { return entry.second <= now; });
    // Between a world's purchase and the next world's start there is nothing of either to touch.
    if (GameManager::Instance().isLoadingScene()) return driver_.RunSeconds(kIdleWait);
    if (FollowTutorial()) return;

    // A finished site opens its farm at a tap: nothing is worth more.
    const List<Ref<Node>> sites = Probe::FinishedSites();
    for (const Ref<Node>& site : sites) {
        if (const std::optional<Vec2> point = Pointers::FindTouchPoint(*site)) {
            Log::Message("the bot opens the site {}", site->Path());
            Hands(driver_).Tap(*point);
            return driver_.RunSeconds(kIdleWait);
        }
    }
    // Out of reach, it is sought before anything else is opened, which would only cover it again.
    if (!sites.empty()) {
        const std::string key = KeyOf(*sites.front());
        if (!resting_.contains(key) && LookAt(sites.front(), key)) return;
    }

    // Within reach, the next farm or world is saved for, and nothing else is bought meanwhile. Once it is affordable,
    // the bot goes to buy it first; the next world before the next farm, which it would leave behind.
    GameReport state = Probe::ReadState();
    // The next world waits until the main tasks of this one are done and the chain asks for it.
    if (state.taskWorld <= state.world) state.nextWorldPrice = 0;
    const bool claimable = TaskIsClaimable();
    const auto withinReach = [&](double price) {
        return price > 0 && price <= state.coins + state.incomePerMin * kSavingMinutes;
    };
    const auto canPay = [&](double price) { return price > 0 && price <= state.coins; };
    const bool worldAffordable = canPay(state.nextWorldPrice);
    const bool saving = withinReach(state.nextFarmPrice) || withinReach(state.nextWorldPrice);
    const bool affordable = canPay(state.nextFarmPrice) || worldAffordable;

    const List<SeenButton> buttons = ReachableButtons();
    if (canPay(state.nextFarmPrice) && !worldAffordable && ScrollToNextFarm(buttons)) return;

    const SeenButton* choice = nullptr;
    const Rule* chosenRule = nullptr;
    // A met task's tip is a claim, which goes with the purchases; else it leads to what the task asks for.
    const auto useOf = [&](const Rule& rule) { return rule.goal == Goal::Task && claimable ? Use::Raise : rule.use; };
    const auto skips = [&](const Rule& rule) {
        if (rule.goal == Goal::World) return !worldAffordable;
        if (rule.goal == Goal::Farm) return worldAffordable;
        if (rule.goal == Goal::Task && claimable) return false;
        const Use use = useOf(rule);
        return (saving && use == Use::Raise && !rule.free) || (affordable && use == Use::Open);
    };
    // Of the buttons of one rule, such as the farms, the one touched longest ago goes first.
    const auto lastTouched = [this](const std::string& path) {
        const auto found = touched_.find(path);
        return found == touched_.end() ? -1.0 : found->second;
    };
    // What opens a place is taken in turn, whatever it opens: a farm, the gate, the car park, the office.
    std::string choiceKey;
    for (const Use use : {Use::Raise, Use::Open, Use::Leave}) {
        for (const Rule& rule : kRules) {
            if (useOf(rule) != use || skips(rule) || !IsShown(rule)) continue;
            for (const SeenButton& button : buttons) {
                const std::string key = KeyOfOn(*button.node, rule, opened_);
                if (!button.enabled || RuleOf(button.node->Path()) != &rule || resting_.contains(key)) continue;
                if (choice && lastTouched(key) >= lastTouched(choiceKey)) continue;
                choice = &button;
                chosenRule = &rule;
                choiceKey = key;
            }
            if (choice && use != Use::Open) break;
        }
        if (choice) break;
    }
    if (!choice) {
        if (sites.empty() && LookAround(buttons)) return;
        return driver_.RunSeconds(kIdleWait);
    }

    const std::string path = choice->node->Path();
    const std::string key = choiceKey;
    const Use use = useOf(*chosenRule);
    // A place of the same kind out of view, such as a farm, that waits longer goes first: the view is dragged to it.
    if (use == Use::Open) {
        std::set<const Node*> inReach;
        for (const SeenButton& button : buttons) inReach.insert(&*button.node);
        for (const auto& [place, rule] : PlacesInTheWorld()) {
            const std::string placeKey = KeyOf(*place);
            if (rule != chosenRule || inReach.contains(&*place) || resting_.contains(placeKey)) continue;
            if (lastTouched(placeKey) >= lastTouched(key)) continue;
            if (LookAt(place, placeKey)) return;
        }
    }
    if (use == Use::Open) lastOpened_ = opened_ = key;
    if (use == Use::Raise) lastOpened_.clear();
    // Left without a purchase, what was opened is not worth opening again for a while.
    if (use == Use::Leave && !lastOpened_.empty()) {
        const bool offer = lastOpened_.find(" on ") != std::string::npos;
        resting_[std::exchange(lastOpened_, {})] = Time::Elapsed() + (offer ? kRestAfterOffer : kRestAfterNothing);
    }
    if (chosenRule->goal == Goal::World && use == Use::Raise && beforeWorld_) beforeWorld_();
    const View before = View::Of(buttons);
    Log::Message("the bot taps {} with {:.0f} coins", path, state.coins);
    lastMove_ = "a tap on " + path;
    touched_[key] = now;
    drags_.erase(key);
    Hands(driver_).Tap(choice->point);
    // A page takes a moment to open or to close.
    if (use != Use::Raise) driver_.RunSeconds(kIdleWait);
    const View after = View::After(before);
    if (!before.ChangedInto(after)) resting_[key] = Time::Elapsed() + kRestAfterNothing;
    if (use == Use::Open && chosenRule->goal == Goal::Task) resting_[key] = Time::Elapsed() + kTaskVisitRest;
    if (use != Use::Raise) return;
    if (after.Bought(before)) {
        ++purchases_;
        spent_ += std::max(before.wealth.coins - after.wealth.coins, 0.0);
        lastPurchase_ = Time::Elapsed();
        // A level bought is followed by the next on the same button, as long as each one sells, as a player's thumb
        // would; the screen is not looked over again for each.
        Wealth last = after.wealth;
        for (int again = 1; again < kRepeats && chosenRule->goal == Goal::None && !Probe::ReadGuide().showing;
             ++again) {
            Hands(driver_).Tap(choice->point);
            const Wealth now = Wealth::Now();
            if (!now.BoughtSince(last)) break;
            ++purchases_;
            spent_ += std::max(last.coins - now.coins, 0.0);
            lastPurchase_ = Time::Elapsed();
            last = now;
        }
    } else if (before.ChangedInto(after) && !chosenRule->free) {
        // It bought nothing and opened something instead: once left, that is not worth opening again for a while.
        lastOpened_ = key;
    }
}

bool Bot::TaskIsClaimable() {
    for (const Ref<Node>& mark : FindNodes("taskTipObj/*/taskAwardImg")) {
        if (IsVisible(mark)) return true;
    }
    return false;
}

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
