#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The tabs of the gate page. `Generalize` has no content.
enum class ChannelPanelTab { None = 0, Management = 1, Generalize = 2 };

/// The signals between the gate, its page and the page's controller.
struct ChannelUIEvent {
    // A cell asks, and the controller announces the success once the price is paid.
    static inline Event<int /*channelId*/> onBuyChannel;
    static inline Event<int /*channelId*/> onBuyChannelSuccess;
    static inline Event<int /*channelId*/> onChannelLvUp;
    static inline Event<int /*channelId*/> onChannelLvUpSuccess;

    static inline Event<ChannelPanelTab> onBtnTabClick;
    static inline Event<> onPanelClose;
    static inline Event<> showChannelPanel;
    /// A customer has joined or left the channel's queue.
    static inline Event<int /*channelId*/> refreshChannelUIStatus;
    static inline Event<> onChannelIsCrowd;
};

}  // namespace fm
