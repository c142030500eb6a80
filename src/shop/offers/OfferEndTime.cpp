/*
 * Keeps an offer's end as a date in the preferences and works out the time left from the clock at
 * each call, so nothing is cached between calls.
 */
#include "shop/offers/OfferEndTime.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "foundation/save/StoredText.h"

namespace fm {

std::optional<DateTime> OfferEndTime::Read() const {
    const std::optional<DateTime> end = ReadStoredDate(key_);
    if (!end) return std::nullopt;
    // For an offer of 3600 seconds, an end 4000 seconds ahead is refused. An end already past is
    // still returned, so Ensure does not restart a finished offer until Delete has run.
    if (end->SecondsSince(Time::Now()) > seconds_) {
        Log::Error("the stored end of the offer {} lies further ahead than it lasts and is ignored: {}", key_,
                   end->ToString());
        return std::nullopt;
    }
    return end;
}

void OfferEndTime::Ensure() const {
    if (!Read()) Set(Time::Now().AddSeconds(seconds_));
}

void OfferEndTime::Set(DateTime end) const {
    Preferences::SetString(key_, end.ToString());
}

void OfferEndTime::Delete() const {
    if (Preferences::Has(key_)) Preferences::Delete(key_);
}

int OfferEndTime::RemainingSeconds() const {
    const std::optional<DateTime> end = Read();
    return end ? ToInt(end->SecondsSince(Time::Now())) : 0;
}

bool OfferEndTime::IsRunning() const {
    return Read() && RemainingSeconds() > 1;
}

}  // namespace fm
