#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/platform/Store.h"
#include "host/services/DesktopPlatform.h"

namespace fm {

enum class AdAnswer { Watch, Skip, None, Card };
/// The first three are the outcomes of a purchase.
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
