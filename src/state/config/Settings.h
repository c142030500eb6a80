#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace fm {

enum class Address { StorePage, CommunityPage, PrivacyPage, TermsPage, SubscriptionsPage, CrossPromotion, AdList };

/// What belongs to the publisher's accounts and not to the game, from assets/settings/.
class Settings {
public:
    /// Empty if it is not set.
    static std::string AddressOf(Address address);
    /// Shows the page in the browser, or tells the player that there is none yet.
    static void Open(Address address);

    static OrderedMap<std::string, std::string> AttributionTokens();
};

}  // namespace fm
