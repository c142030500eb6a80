#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/platform/Store.h"
#include "host/services/DesktopPlatform.h"

namespace fm {

/// How an ad is answered: watched to its end, skipped, never ready, or shown as the desktop's card.
enum class AdAnswer { Watch, Skip, None, Card };
/// How a purchase is answered: the first three are its outcomes; `Sheet` shows the desktop's sheet.
enum class StoreAnswer { Buy, Cancel, Fail, Sheet };

/// Answers ads and purchases as a script has said, and keeps what the game sends out.
class ScriptedPlatform : public DesktopPlatform {
public:
    StoreAnswer storeAnswer = StoreAnswer::Buy;
    List<AnalyticsEvent> events;
    List<std::string> links;
    /// Asked for so far, however they were answered.
    int adsShown = 0;
    int purchases = 0;

    AdAnswer GetAdAnswer() const { return adAnswer_; }
    /// Answers ads so from now on; an ad that was not ready is announced as ready.
    void SetAdAnswer(AdAnswer answer) {
        const bool wasReady = IsAdReady();
        adAnswer_ = answer;
        if (!wasReady) AnnounceAd();
    }

    void OpenLink(const std::string& url) override { links.push_back(url); }
    void Purchase(const StoreProduct& product) override {
        ++purchases;
        if (storeAnswer == StoreAnswer::Sheet) return DesktopPlatform::Purchase(product);
        Store::Finish(product.id, static_cast<PurchaseOutcome>(storeAnswer));
    }

private:
    bool IsAdReady() const override { return adAnswer_ != AdAnswer::None; }
    void ShowAd(const std::string& tag) override {
        ++adsShown;
        if (adAnswer_ == AdAnswer::Card) return DesktopPlatform::ShowAd(tag);
        FinishAd(adAnswer_ == AdAnswer::Watch);
    }
    void Record(const AnalyticsEvent& event) override { events.push_back(event); }

    AdAnswer adAnswer_ = AdAnswer::Watch;
};

}  // namespace fm
