#pragma once

#include <map>
#include <string>

#include "drive/Eyes.h"

namespace fm {

class Driver;

/// Plays as a patient player would, by touches alone and only on what the screen shows: it raises what it can afford,
/// saves for the next farm and buys it, opens its site, and backs out of what it has no use for. It finds buttons by
/// the ends of their paths, so a new screen is taught to it by a line in its table. It never watches an ad or buys
/// anything for money.
class Bot {
public:
    explicit Bot(Driver& driver) : driver_(driver) {}

    /// A touch, or a second's wait when there is nothing worth touching. It runs at least one frame.
    void PlayOneMove();

private:
    /// Scrolls the list that holds the button of the next farm, when that button is out of its view; false when there
    /// is none to bring nearer.
    bool ScrollToNextFarm(const List<SeenButton>& buttons);
    /// Drags the view towards a place in the world that the bot would open and cannot reach; false when there is none
    /// to go to.
    bool LookAround(const List<SeenButton>& buttons);
    /// Drags the view to bring the node nearer the middle. A path is rested when the view cannot bring it nearer.
    bool LookAt(const Ref<Node>& place, const std::string& path);

    Driver& driver_;
    /// Touches that changed nothing, by path, with the time after which they may be tried again.
    std::map<std::string, double> resting_;
    /// When each button was last touched, by path.
    std::map<std::string, double> touched_;
    /// What the last touch opened, until something is bought.
    std::string lastOpened_;
};

}  // namespace fm
