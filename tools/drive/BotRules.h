#pragma once

#include <string>
#include <string_view>

// What the bot knows of the game's buttons. Teach it a new screen in the table below.

namespace fm::bot {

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

/// What the bot does with the buttons whose paths end in `pathEnd`.
struct Rule {
    std::string_view pathEnd;
    Use use;
    Goal goal = Goal::None;
    /// A place that a new player leaves alone until its tutorial has shown it: this preference is 1 from then on.
    std::string_view shownBy = {};
    /// It costs nothing, such as a claim, so it is taken while the bot saves up too.
    bool free = false;
};

// Earlier rows win over later ones of the same use.
inline constexpr Rule kRules[] = {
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
    // The shop's gem packs, the offers' rows of purchase (also the offline helper's) and the gift bag are purchases,
    // which a page left open by others may show.
    {"GemPanel/rows/*/buyBtn", Use::Avoid},
    {"buyRow/buyBtn", Use::Avoid},
    {"GiftBagPanel/window/fitter/frame/buyBtn", Use::Avoid},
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

/// The rule of a button, if any: the first whose end matches, as a name or as the last names of the path. A copy of
/// a template matches as the template does.
const Rule* RuleOf(std::string path);

/// Whether a new player would open it yet.
bool IsShown(const Rule& rule);

}  // namespace fm::bot
