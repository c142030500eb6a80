#include "drive/Probe.h"

#include "drive/Arguments.h"
#include "engine/scene/Scenes.h"

namespace fm {

bool Probe::IsWorldReady() {
    // TODO(worlds): true only once a world has started.
    return !Scenes::IsLoading();
}

GameReport Probe::ReadState() {
    GameReport state;
    state.loading = !IsWorldReady();
    // TODO(economy): world, coins, gems and incomePerMin.

    // TODO(farms): farms, customers and sales.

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
