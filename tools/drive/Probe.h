#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace fm {

class Driver;

/// The game's share of what `state` answers.
struct GameReport {
    struct Farm {
        int id = 0;
        int priceLv = 0;
        /// Sold at this farm in this run.
        int sales = 0;
    };

    bool loading = false;
    int world = 0;
    double coins = 0;
    double gems = 0;
    double incomePerMin = 0;
    /// What the next farm of this world costs, or 0 when there is none to buy.
    double nextFarmPrice = 0;
    /// What the next world costs, or 0 when this is the last.
    double nextWorldPrice = 0;
    /// The open ones.
    List<Farm> farms;
    /// On the map.
    int customers = 0;
    /// In this run.
    int sales = 0;
    /// Main tasks claimed.
    int task = 0;
    /// The world that the current main task asks to reach, or 0 when it asks for something else or none is left.
    int taskWorld = 0;
    /// Every main task has been claimed.
    bool tasksDone = false;
    /// What the current main task asks for, as its tip says it.
    std::string taskAsks;
    bool inGuide = false;
    int guideStep = 0;
    /// The opening tutorial is over.
    bool guideComplete = false;
    /// Of the ads asked for by `RequestAd`: how many paid their reward, and how many ended without it.
    int adsRewarded = 0;
    int adsUnrewarded = 0;
};

/// What the tutorial's overlay shows and asks for.
struct GuideReport {
    /// A step is on screen, with its overlay.
    bool showing = false;
    int step = 0;
    /// A touch on the overlay outside the hole is taken now.
    bool canClick = false;
    /// Such a touch leads somewhere: the step can be ended elsewhere than through its hole.
    bool hasAction = false;
    /// The speech on screen, as far as it has been typed; empty without one.
    std::string speech;
    /// What the hole is over, once it is cut and the pointer points at it; null without a hole.
    Ref<Node> hole;
    /// The hole is the middle of the screen, over what the camera has put there in the world.
    bool holeInWorld = false;
    /// The overlay's button, which takes every touch outside the hole.
    Ref<Node> overlay;
    /// The view glides; the world takes no taps meanwhile.
    bool cameraMoving = false;
    /// No touch reaches the overlay: a page lies over it, or it waits without its mask while the world goes on.
    bool covered = false;
};

/// All that the driver knows of the game. Nothing else in the driver includes the game's headers.
class Probe {
public:
    enum class Balance { Coins, Gems };

    /// Before the boot: lets the subscription's offer open at the first start or counts it as given, starts a fresh
    /// save past the opening tutorial or at its beginning, and lets the side tutorials come or keeps them away.
    static void PrepareStart(bool startOffer, bool tutorial, bool sideTutorials);
    /// Starts listening to the game, once it has booted; counts from nothing again for each driver.
    static void Attach();
    /// Whether a world is on its way in, from the request for it until it has started.
    static bool IsLoading();
    /// Whether a world has loaded and started.
    static bool IsWorldReady();
    /// Must be safe in any frame, also during a load, and change nothing.
    static GameReport ReadState();
    /// A negative amount spends.
    static void Grant(Balance balance, double amount);
    /// Sends an award to the top bar as a reward flight, from pixels counted from the top left or else the middle of
    /// the screen. It counts when it lands.
    static void Fly(Balance balance, double amount, std::optional<Vec2> from);
    /// Asks for a rewarded ad as a feature would, with a reward that only counts.
    static void RequestAd(const std::string& tag);
    /// Asks the store for a product, as a page would.
    static void RequestPurchase(const std::string& productId);
    /// Changes into a world as the game does on its way into the next one, with the level in both of its stores, but
    /// with nothing paid and nothing reset. Fails for a world that does not exist, and until a world has started.
    static void LoadWorld(int world);
    /// Starts the VIP visitor's visit, as the main screen does when its time comes.
    static void StartVipVisit();
    /// Starts the seasonal pack's round as the main screen does on its day, although the game's settings switch the
    /// pack off: its button takes the gift bag's place and counts down. Once the pack is owned, it brings the seasonal
    /// figure to the farm instead.
    static void StartSeasonalOffer();
    /// Brings on every button, countdown and red dot of the main screen at once, as their features do, also those
    /// whose rules never meet; for a look at its layout when it is at its busiest.
    static void ShowEveryOffer();
    /// Raises the event that shows the older farm page on that farm; the game itself never does.
    static void ShowFarmPage(int farmId);
    /// Raises the event that opens the older farm management page on a tab, from 1; the game itself never does.
    static void ShowManagementPage(int tab);
    /// Glides the game's view to a point on the ground, as a jump of the camera would.
    static void LookAt(Vec2 ground);
    /// The tutorial's step on screen, if any.
    static GuideReport ReadGuide();
    /// Whether the button says that what it offers is free this time, as an ad's button does for a first go.
    static bool SaysFree(const Ref<Node>& button);
    /// The nodes to tap on the construction sites that are finished and wait to open their farms.
    static List<Ref<Node>> FinishedSites();
};

}  // namespace fm
