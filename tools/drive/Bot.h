#pragma once

#include <map>
#include <string>

namespace fm {

class Driver;

/// Plays as a patient player would, by touches alone and only on what the screen shows: it raises what it can afford,
/// buys the next farm, and backs out of what it has no use for. It finds buttons by the ends of their paths, so a new
/// screen is taught to it by a line in its table. It never watches an ad or buys anything for money.
class Bot {
public:
    explicit Bot(Driver& driver) : driver_(driver) {}

    /// A touch, or a second's wait when there is nothing worth touching. It runs at least one frame.
    void PlayOneMove();

private:
    Driver& driver_;
    /// Touches that changed nothing, by path, with the time after which they may be tried again.
    std::map<std::string, double> resting_;
    /// What the last touch opened, until something is bought.
    std::string lastOpened_;
};

}  // namespace fm
