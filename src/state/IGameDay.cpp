/*
 * Keeps the day's rewards and counts in step between the static fields and the preferences. A time
 * reward goes from waiting to ready when the update loop finds enough play time, and SetState
 * stores each step.
 */
#include <algorithm>

#include "engine/storage/Preferences.h"
#include "scene/airport/TimeReward.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/IGameParts.h"

// The day's time rewards, login reward and box counts of `IGame`.

namespace fm {
namespace {

using igame::Key;
using igame::kSecondsPerMinute;
using igame::MainScreen;

}  // namespace

void IGame::SetState(int index, int state) {
    if (!states.HasIndex(index)) return;
    states[index] = state;
    Preferences::SetInt(Key("Game_CanGetReward", index), state);
}

// Moves gameTime to the first reward's threshold, so the next UpdateTimeRewards makes that reward
// ready. RewardTime must not be empty.
void IGame::SetStateNormal() {
    for (int i = 0; i < states.Count(); ++i) SetState(i, kRewardWaiting);
    gameTime = TimeReward::RewardTime[0] * kSecondsPerMinute;
}

bool IGame::CanGet() {
    return std::ranges::any_of(states, [](int state) { return state == kRewardReady; });
}

// Takes the first waiting reward in list order, so RewardTime has to ascend. With a time of 5 and
// 240 seconds played, 60 remain.
float IGame::GetNearTime() {
    for (int i = 0; i < states.Count() && i < TimeReward::RewardTime.Count(); ++i) {
        if (states[i] == kRewardWaiting) return TimeReward::RewardTime[i] * kSecondsPerMinute - gameTime;
    }
    return 0;
}

bool IGame::isOver() {
    return std::ranges::all_of(states, [](int state) { return state == kRewardCollected; });
}

// Restarts the count, so each delivery gets the whole movingTime.
void IGame::SetMovingId(int id) {
    movingId = id;
    movingTimeCount = 0;
}

void IGame::SetLoginEvery() {
    Preferences::SetInt("Game_HasGetToday", 1);
    hasGetToday = true;
    loginEveryDays += 1;
    Preferences::SetInt("Game_LoginEveryDays", loginEveryDays);
}

void IGame::UpdateLoginEvery() {
    if (const auto main = MainScreen()) main->InitLoginEvery();
}

void IGame::SetBoxNumber(int type) {
    if (type < 0 || type >= boxNumber.Count()) return;
    boxNumber[type] += 1;
    Preferences::SetInt(Key("Game_ShowBoxNumber", type), boxNumber[type]);
}

}  // namespace fm
