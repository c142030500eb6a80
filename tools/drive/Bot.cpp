#include "drive/Bot.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "drive/Driver.h"
#include "drive/Eyes.h"
#include "drive/Hands.h"
#include "drive/Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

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

struct Rule {
    std::string_view pathEnd;
    Use use;
};

// Earlier rows win over later ones of the same use. Teach the bot a new screen here.
constexpr Rule kRules[] = {
    // The farm window.
    {"btnPrice", Use::Raise},
    {"btnOutput", Use::Raise},
    {"btnTroops", Use::Raise},
    // Buying the next farm: its build card, then the sign on its plot.
    {"btnBuy", Use::Raise},
    // The car park's and the gate's pages.
    {"lvUpBtn", Use::Raise},
    {"rateLvUpBtn", Use::Raise},
    {"buyBtn", Use::Raise},
    // The world.
    {"ClickBox", Use::Open},
    {"GateClickBox", Use::Open},
    {"FarmManagementClickBox", Use::Open},
    // Ways back.
    {"btnBack", Use::Leave},
    {"backBtn", Use::Leave},
    {"btnClose", Use::Leave},
    {"closeBtn", Use::Leave},
    {"BtnClose", Use::Leave},
    // Offers and their stand-ins.
    {"btnNoAds", Use::Avoid},
    {"btnGoldVip", Use::Avoid},
    {"btnSkipAd", Use::Leave},
    {"btnCancelPurchase", Use::Leave},
};

/// Game seconds for which a touch that changed nothing is not tried again.
constexpr double kRestAfterNothing = 20;
constexpr double kIdleWait = 1;

/// The rule of a button, if any: the first whose end matches, as a name or as the last names of the path.
const Rule* RuleOf(const std::string& path) {
    for (const Rule& rule : kRules) {
        if (!path.ends_with(rule.pathEnd)) continue;
        const std::size_t start = path.size() - rule.pathEnd.size();
        if (start == 0 || path[start - 1] == '/') return &rule;
    }
    return nullptr;
}

/// What the bot can see: the buttons, and what it has to spend.
struct View {
    std::set<std::string> buttons;
    double coins = 0;

    static View Now() {
        View view;
        for (const SeenButton& button : ReachableButtons()) view.buttons.insert(button.node->Path());
        view.coins = Probe::ReadState().coins;
        return view;
    }

    /// Whether a touch made between the two did something: sales go on meanwhile, so only spending counts.
    bool ChangedInto(const View& later) const { return later.buttons != buttons || later.coins < coins; }
};

}  // namespace

void Bot::PlayOneMove() {
    driver_.Settle();
    const double now = Time::Elapsed();
    std::erase_if(resting_, [now](const auto& entry) { return entry.second <= now; });

    const SeenButton* choice = nullptr;
    const Rule* chosenRule = nullptr;
    const List<SeenButton> buttons = ReachableButtons();
    for (const Use use : {Use::Raise, Use::Open, Use::Leave}) {
        for (const Rule& rule : kRules) {
            if (rule.use != use) continue;
            for (const SeenButton& button : buttons) {
                const std::string path = button.node->Path();
                if (!button.enabled || RuleOf(path) != &rule || resting_.contains(path)) continue;
                choice = &button;
                chosenRule = &rule;
                break;
            }
            if (choice) break;
        }
        if (choice) break;
    }
    if (!choice) return driver_.RunSeconds(kIdleWait);

    const std::string path = choice->node->Path();
    if (chosenRule->use == Use::Open) lastOpened_ = path;
    if (chosenRule->use == Use::Raise) lastOpened_.clear();
    // Left without a purchase, what was opened is not worth opening again for a while.
    if (chosenRule->use == Use::Leave && !lastOpened_.empty()) {
        resting_[std::exchange(lastOpened_, {})] = Time::Elapsed() + kRestAfterNothing;
    }
    const View before = View::Now();
    Log::Message("the bot taps {}", path);
    Hands(driver_).Tap(choice->point);
    // A page takes a moment to open or to close.
    if (chosenRule->use != Use::Raise) driver_.RunSeconds(kIdleWait);
    if (!before.ChangedInto(View::Now())) resting_[path] = Time::Elapsed() + kRestAfterNothing;
}

}  // namespace fm
