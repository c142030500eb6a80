/*
 * Checks that the player can finish both kinds of task: the built-in main chain and the rows of
 * the task table. The chain is walked in order, because each world step changes the world in which
 * the later steps are judged. The table's rows are checked for texts, award, a goal within reach
 * and a goal that no earlier row has. Reach is decided by lookups in the level tables, so
 * shortening one of those can make a task fail here.
 */
#include <set>
#include <tuple>

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "state/config/builtin/MainTask.h"
#include "state/config/checks/ConfigChecker.h"

namespace fm {
namespace {

/// The building id that stands for all buildings of a kind.
constexpr int kWholeKind = 99;

/// The highest price level that can be bought in a world: the first of the first grade that belongs to a later one.
int LevelCap(const AllConfigInfo& all, int world, int farmId) {
    // The first match wins, so the order of a farm's grades matters. With one grade at level 1 for
    // world 1 and the next at level 200 for world 2, world 1 gets the cap 200. In world 2 no grade
    // belongs to a later world, and the price table sets the cap.
    for (const FarmPriceGradeConfig& grade : all.farmPriceGradeConfigs) {
        if (grade.farmId == farmId && grade.shapan > world) return grade.level;
    }
    return all.farmPriceLevelConfigs.MaxLevel(farmId);
}

/// The chain is strict, so one task out of reach would end the game.
void CheckMainTasks(ConfigChecker& check) {
    int world = 1;
    for (int row = 0; row < MainTask::kRows; ++row) {
        const SourceLocation where{"MainTask", row + 1};
        const int farmId = MainTask::buildId[row];
        if (MainTask::type[row] == MainTask::kWorld) {
            // The rows after this one are judged in the new world, even when that world is itself
            // reported as unknown.
            world = MainTask::need[row];
            check.Expect(static_cast<bool>(check.all.rebirthConfigs.Find(world)), where, "there is no such world");
        } else if (check.Expect(check.HasFarm(world, farmId), where, fmt::format("world {} lacks this farm", world))) {
            const int cap = LevelCap(check.all, world, farmId);
            check.Expect(MainTask::need[row] <= cap, where,
                         fmt::format("in world {} farm {} stops at level {}", world, farmId, cap));
        }
    }
}

/// Whether something that a player can do takes the task's attribute to its target.
bool CanBeDone(const AllConfigInfo& all, const TaskConfig& task) {
    using enum AttributeType;
    const int target = ToInt(task.targetValue);
    const int id = task.buildId;
    const auto is = [&](AttributeType attribute) { return task.attrType == attribute; };
    switch (task.buildType) {
        case BuildType::Farm:
            return all.farmConfigs.Find(id) &&
                   (is(WorkTimes) || (is(IsBuy) && target == 1) ||
                    (is(PriceLv) && target <= all.farmPriceLevelConfigs.MaxLevel(id)) ||
                    (is(FarmerLv) && all.farmFarmerLevelConfigs.Find(FarmLevelKey(id, target))));
        case BuildType::Channel:
            if (id == kWholeKind) return is(WorkTimes);
            return all.channelConfigs.Find(id) &&
                   ((is(IsBuy) && target == 1) ||
                    (is(ChannelLv) && all.channelLevelConfigs.Find(ChannelLevelKey(id, target))));
        case BuildType::ParkingLot:
            // The levels of world 1 can speak for the others, because CheckParkingLots demands the
            // same levels in every world.
            return id == kWholeKind &&
                   (is(WorkTimes) || (is(ParkLv) && all.parkingLotConfigs.Find(ParkingLotKey(1, target))) ||
                    (is(ParkRateLv) && all.parkingLotRateLvConfigs.Find(target)));
        case BuildType::Vending:
            if (id == kWholeKind) return is(WorkTimes);
            // IsEmpty has to come before the index. With a maxCount of 3, id 2 passes and id 3
            // fails.
            return is(IsBuy) && target == 1 && !all.vendingConfigs.IsEmpty() && id < all.vendingConfigs[0].maxCount;
        default: return false;
    }
}

}  // namespace

void CheckTasks(ConfigChecker& check) {
    CheckMainTasks(check);

    const Table<TaskConfig>& tasks = check.all.taskConfigs;
    check.ExpectNumbered(tasks, 0, 0);
    std::set<std::tuple<BuildType, int, AttributeType, double>> goals;
    for (const TaskConfig& task : tasks) {
        const SourceLocation where = tasks.Where(task);
        check.ExpectText(task.nameId, where);
        check.ExpectText(task.desId, where);
        check.ExpectItem(task.awardItem1, where);
        check.Expect(task.targetValue > 0 && task.awardNum1 > 0, where, "targetValue and awardNum1 must be above 0");
        check.Expect(CanBeDone(check.all, task), where, "nothing in the game can complete this task");
        // The set refuses a goal it already holds, so the later task is the one reported. Targets
        // of 10 and 20 for the same attribute are two goals, and both pass.
        check.Expect(goals.emplace(task.buildType, task.buildId, task.attrType, task.targetValue).second, where,
                     "an earlier task has the same attribute and target");
    }
}

}  // namespace fm
