#pragma once

#include "engine/core/List.h"

namespace fm {

/// When the main screen makes its offers. One row, read as `BtnShowState::TrainSpace[0]`.
struct BtnShowState {
    static constexpr Array Id{0};
    /// Seconds before the channel boost button returns.
    static constexpr Array ChannelSpace{60.0f};
    /// Seconds before the trade boost button returns.
    static constexpr Array TradeSpace{60.0f};
    /// Seconds before the train offer returns.
    static constexpr Array TrainSpace{60.0f};
    /// Seconds before the next VIP ship while a VIP time runs.
    static constexpr Array VipSpace{20.0f};
    /// Customers waiting at the gate that trigger the channel boost offer.
    static constexpr Array ChannelWaiter{5};
    /// Waiting customers that trigger the trade boost offer.
    static constexpr Array TradeWaiter{6};
    /// The train offer needs at most this many people on the map.
    static constexpr Array TrainWaiter{5};
    /// First delay of the train offer, seconds.
    static constexpr Array TrainTimeLater{30.0f};
    /// First delay of the VIP ship, seconds.
    static constexpr Array VipTimeLater{10.0f};
    /// Seconds of the stock boost countdown.
    static constexpr Array stockTime{20.0f};
    /// Range of the random seconds between manager visits.
    static constexpr Array<Array<float, 2>, 1> Managerinterval{{{{120, 180}}}};
};

}  // namespace fm
