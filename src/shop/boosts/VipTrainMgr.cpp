/*
 * Owns the one record behind the train offer's page and draws a new customer count into it on
 * request.
 */
#include "shop/boosts/VipTrainMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shop/boosts/VipTrainData.h"

namespace fm {
namespace {

constexpr int kFewestCustomers = 20;
constexpr int kMostCustomers = 30;

}  // namespace

VipTrainMgr::VipTrainMgr() : _data(std::make_unique<VipTrainData>()) {}
VipTrainMgr::~VipTrainMgr() = default;

void VipTrainMgr::SetVipTrainData() {
    if (!_data) {
        Log::Error("the train offer has no page record");
        return;
    }
    // The + 1 lets the highest count be drawn, as the upper end is left out: Range(20, 31) gives
    // 20 to 30.
    _data->customerCount = Random::Game().Range(kFewestCustomers, kMostCustomers + 1);
}

}  // namespace fm
