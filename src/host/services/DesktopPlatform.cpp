/*
 * Carries out the calls that the game makes to a phone. Ads and purchases open a `StandInSheet`,
 * and the player's answer comes back later: an ad's through `Phone::Send` to one receiver, a
 * purchase's through `Store::Finish`. An ad is announced only once the game has started the ad
 * service and `IsAdReady` holds.
 */
#include "host/services/DesktopPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Store.h"
#include "engine/storage/Json.h"
#include "engine/text/Text.h"
#include "host/services/StandInSheet.h"

namespace fm {
namespace {

constexpr const char* kAdReceiver = "ZqAdsCallBack";

// Needs four arguments, in this order: the event's name, then its category, action and label.
AnalyticsEvent Attribution(const List<std::string>& arguments) {
    const Json properties{
        Json::Members{{"category", Json{arguments[1]}}, {"action", Json{arguments[2]}}, {"label", Json{arguments[3]}}}};
    return {arguments[0], properties.ToString(), true};
}

}  // namespace

void DesktopPlatform::OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("cannot open {}: {}", url, SDL_GetError());
}

// Only the question whether an ad is loaded has a real answer. The other methods give false even
// when they are carried out, so false does not mean that a method is unknown.
bool DesktopPlatform::CallPhone(std::string_view method, const List<std::string>& arguments) {
    if (method == "isZqRewardLoaded") return IsAdReady();

    if (method == "initZqSDK") {
        adsStarted_ = true;
        AnnounceAd();
    } else if (method == "showZqRewardAd") {
        ShowAd(arguments[0]);
    } else if (method == "TAEventPropertie") {
        Record({arguments[0], arguments[1]});
    } else if (method == "EventAdjustAndroid") {
        Record(Attribution(arguments));
    } else {
        Log::Error("the phone has no method \"{}\"", method);
    }
    return false;
}

void DesktopPlatform::Purchase(const StoreProduct& product) {
    // The id is copied into the callback because the answer comes after this function has
    // returned, when `product` may be gone.
    const Ref<StandInSheet> sheet = StandInSheet::Open("Host/PurchaseSheet", [id = product.id](bool confirmed) {
        Store::Finish(id, confirmed ? PurchaseOutcome::Bought : PurchaseOutcome::Cancelled);
    });
    sheet->product->SetContent(product.title);
    sheet->price->SetContent(product.priceText);
}

void DesktopPlatform::ShowAd(const std::string& /*tag*/) {
    StandInSheet::Open("Host/AdCard", FinishAd);
}

void DesktopPlatform::FinishAd(bool watched) {
    Phone::Send(kAdReceiver, "RewardCallBack", watched ? "true" : "false");
}

void DesktopPlatform::AnnounceAd() const {
    if (adsStarted_ && IsAdReady()) Phone::Send(kAdReceiver, "RewardLoaded", "true");
}

}  // namespace fm
