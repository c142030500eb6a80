#pragma once

#include "engine/core/List.h"
#include "engine/storage/StoredValue.h"

namespace fm {

/// What is saved of the gate: one entry for each channel in both lists.
struct GateInfo {
    List<bool> channelOpenMap;
    List<int> channelLevels;

    FM_RECORD(channelOpenMap, channelLevels)
};

/// One check-in channel while its world runs.
struct ChannelInfo {
    int channelId = 0;
    bool isOpen = false;
    int channelLevel = 0;
    /// The customers that its queue holds.
    int maxSize = 0;
    /// Seconds for one check-in.
    float rate = 0;
    /// From this many in the queue it counts as crowded.
    int crowdCount = 0;
    int curCustomerCount = 0;

    bool isFull() const { return curCustomerCount >= maxSize; }
};

}  // namespace fm
