#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/List.h"

namespace fm {

struct StoreProduct;

/// What the host does when the game turns to the world outside. Without one, links and calls go nowhere and every
/// purchase fails.
class PlatformHost {
public:
    /// Gives the running engine its host.
    static void Install(std::unique_ptr<PlatformHost> host);

    virtual ~PlatformHost() = default;

    /// Is only ever given a web address.
    virtual void OpenLink(const std::string& url) = 0;
    virtual void StartAnalytics() {}
    /// Gives the method's answer, or false if it has none. Later answers go through `Phone::Send`.
    virtual bool CallPhone(std::string_view method, const List<std::string>& arguments) = 0;
    /// Asks the player, and ends with one call of `Store::Finish`.
    virtual void Purchase(const StoreProduct& product) = 0;
};

}  // namespace fm
