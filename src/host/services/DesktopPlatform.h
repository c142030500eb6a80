#pragma once

#include <string>
#include <string_view>

#include "engine/platform/PlatformHost.h"

namespace fm {

/// Something that the game has reported of the player's progress.
struct AnalyticsEvent {
    std::string name;
    /// A JSON object.
    std::string properties;
    bool isAttribution = false;
};

/// Stands in for a phone's browser, ad service and store. No event leaves the machine and no money is charged.
class DesktopPlatform : public PlatformHost {
public:
    void OpenLink(const std::string& url) override;
    bool CallPhone(std::string_view method, const List<std::string>& arguments) override;
    void Purchase(const StoreProduct& product) override;

protected:
    virtual bool IsAdReady() const { return true; }
    /// Ends with one call of `FinishAd`.
    virtual void ShowAd(const std::string& tag);
    virtual void Record(const AnalyticsEvent& /*event*/) {}

    static void FinishAd(bool watched);
    /// The game never asks again by itself, so call this whenever an ad may have become ready.
    void AnnounceAd() const;

private:
    bool adsStarted_ = false;
};

}  // namespace fm
