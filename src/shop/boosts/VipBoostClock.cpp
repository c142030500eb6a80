/*
 * Measures boosts against the wall clock and checks their stored starts on loading, with 0
 * standing for no boost.
 */
#include "shop/boosts/VipBoostClock.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveFile.h"

namespace fm {

std::int64_t VipBoostClock::NowTicks() {
    return Time::Now().ticks;
}

float VipBoostClock::GetUseTimeSecond(std::int64_t startTicks) {
    // The division is between integers, so 19.9 seconds count as 19; a start ahead of the clock
    // gives a negative time or 0.
    return static_cast<float>((NowTicks() - startTicks) / DateTime::kTicksPerSecond);
}

std::int64_t VipBoostClock::LoadStart(std::string_view key) {
    if (!SaveFile::Exists(key)) {
        SaveStart(key, 0);
        return 0;
    }
    const std::int64_t start = SaveFile::Load<std::int64_t>(key, 0);
    if (start == 0) return 0;
    // This comes before the subtraction below, which a wildly wrong value could overflow.
    if (!DateTime::FromTicks(start)) {
        Log::Error("{}: the boost's start {} is no date; taken as over", key, start);
        return 0;
    }
    // A start far in the future would make the boost last for as long.
    if (start - NowTicks() > DateTime::kTicksPerDay) {
        Log::Error("{}: the boost's start {} lies more than a day ahead; taken as over", key, start);
        return 0;
    }
    return start;
}

void VipBoostClock::SaveStart(std::string_view key, std::int64_t startTicks) {
    SaveFile::Save(key, startTicks);
}

}  // namespace fm
