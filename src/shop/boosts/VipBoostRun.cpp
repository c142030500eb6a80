/*
 * Works out a boost's remaining time from its start, writing through references into the manager's
 * own fields; Begin and End reach the save file only through Save.
 */
#include "shop/boosts/VipBoostRun.h"

#include "shop/boosts/VipBoostClock.h"

namespace fm {

VipBoostRun::VipBoostRun(std::string_view key, float length, std::int64_t& start, bool& running)
    : key_(key), length_(length), start_(start), running_(running) {}

void VipBoostRun::Load() {
    start_ = VipBoostClock::LoadStart(key_);
    running_ = Left() > 0;
}

float VipBoostRun::Left() const {
    if (start_ == 0) return 0;
    // A length of 60 with 75 seconds gone gives -15, which Load takes as not running.
    return length_ - VipBoostClock::GetUseTimeSecond(start_);
}

void VipBoostRun::Begin() {
    start_ = VipBoostClock::NowTicks();
    running_ = true;
}

void VipBoostRun::End() {
    start_ = 0;
    running_ = false;
}

void VipBoostRun::Save() const {
    VipBoostClock::SaveStart(key_, start_);
}

}  // namespace fm
