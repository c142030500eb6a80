#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace fm {

class Driver;
class Node;
struct SeenButton;

/// Plays as a patient player would, by touches alone and only on what the screen shows: it raises what it can afford,
/// saves for the next farm and buys it, opens its site, and backs out of what it has no use for. It finds buttons by
/// the ends of their paths, so a new screen is taught to it by a line in its table. It never watches an ad or buys
/// anything for money. While the tutorial shows a step, it does only what the step asks: it reads the speech and taps
/// the overlay to go on, or taps what shows through the hole.
class Bot {
public:
    explicit Bot(Driver& driver);

    /// A touch, or a second's wait when there is nothing worth touching. It runs at least one frame. Throws a
    /// `CommandError` once the bot has asked for an ad or a purchase.
    void PlayOneMove();
    /// The last touch, as a failure would name it.
    const std::string& LastMove() const { return lastMove_; }

    /// Called just before the touch that buys the next world.
    void OnWorldPurchase(std::function<void()> call) { beforeWorld_ = std::move(call); }
    /// Touches that spent coins, and how much they spent in all.
    int Purchases() const { return purchases_; }
    double Spent() const { return spent_; }
    /// The game time of the last of them.
    double LastPurchase() const { return lastPurchase_; }

private:
    struct Outlook;
    struct Choice;

    /// The move itself.
    void MakeMove();

    /// Taps a finished site within reach, or drags the view towards one out of reach; false when it did neither.
    bool OpenFinishedSite(const List<Ref<Node>>& sites);
    /// The game time of the last touch on what bears that key, or -1.
    double LastTouched(const std::string& key) const;
    /// The button that is worth a touch now, if any.
    std::optional<Choice> Choose(const List<SeenButton>& buttons, const Outlook& outlook) const;
    /// Drags the view towards a place of the chosen kind out of reach that was touched longer ago; false when there is
    /// none.
    bool SeekPlaceWaitingLonger(const Choice& choice, const List<SeenButton>& buttons);
    /// Remembers what the touch is about to open, or rests what it leaves.
    void NoteWhatIsOpened(const Choice& choice);
    /// Touches the chosen button and learns from what that changed.
    void Touch(const Choice& choice, const List<SeenButton>& buttons, double coins, double now);
    void NotePurchase(double spent);
    /// Taps a button that has just sold a level again, while each tap sells one more.
    void BuyAgain(Vec2 point);

    /// Does what the tutorial's step on screen asks, or waits for it to ask something; false when no step shows.
    /// Throws a `CommandError` naming the step when it has shown too long with nothing to touch.
    bool FollowTutorial();
    /// Whether the main task's tip on screen says that its reward waits.
    static bool TaskIsClaimable();

    /// Scrolls the list that holds the button of the next farm, when that button is out of its view; false when there
    /// is none to bring nearer.
    bool ScrollToNextFarm(const List<SeenButton>& buttons);
    /// Drags the view towards a place in the world that the bot would open and cannot reach; false when there is none
    /// to go to.
    bool LookAround(const List<SeenButton>& buttons);
    /// Drags the view to bring the node nearer the middle. Its key is rested when the view cannot bring it nearer.
    bool LookAt(const Ref<Node>& place, const std::string& key);

    Driver& driver_;
    /// The ads and purchases asked for before the bot began.
    int asked_ = 0;
    /// Touches that changed nothing, by key, with the time after which they may be tried again.
    std::map<std::string, double> resting_;
    /// When each button was last touched, by key.
    std::map<std::string, double> touched_;
    /// Drags of the view towards a place since it was last touched, by key.
    std::map<std::string, int> drags_;
    /// What the last touch opened, until something is bought.
    std::string lastOpened_;
    /// What the last touch that opened something opened.
    std::string opened_;
    std::string lastMove_;
    /// The tutorial's step as last seen, and since when it has looked so.
    std::string step_;
    double stepSince_ = 0;
    /// Its speech as far as it was typed, and since when it has stood still.
    std::string speech_;
    double speechSince_ = 0;
    std::function<void()> beforeWorld_;
    int purchases_ = 0;
    double spent_ = 0;
    double lastPurchase_ = 0;
};

}  // namespace fm
