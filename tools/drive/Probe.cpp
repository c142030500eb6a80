#include "drive/Probe.h"

#include "drive/Arguments.h"
#include "engine/scene/Scenes.h"
#include "farm/farms/FarmGridMgr.h"

namespace fm {

bool Probe::IsWorldReady() {
    // TODO(worlds): true only once a world has started.
    return !Scenes::IsLoading();
}

GameReport Probe::ReadState() {
    GameReport state;
    state.loading = !IsWorldReady();
    // TODO(economy): world, coins, gems and incomePerMin.

    const auto& farms = FarmGridMgr::Instance();
    for (const auto& farm : farms._farmInfos) {
        if (farm->isBuy && farms.CheckIsCurWorldFarm(farm->farmId))
            state.farms.push_back({farm->farmId, farm->priceLv});
    }
    // TODO(customers): customers and sales.

    // TODO(tasks): task.

    // TODO(tutorial): inGuide and guideStep.
    return state;
}

void Probe::Grant(Balance /*balance*/, double /*amount*/) {
    // TODO(economy)
    throw CommandError("the game has no balances yet");
}

void Probe::PlayOneMove(Driver& /*driver*/) {
    // TODO(bot)
    throw CommandError("there is no bot yet");
}

}  // namespace fm
