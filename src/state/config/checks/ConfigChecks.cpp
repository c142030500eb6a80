/*
 * Runs the checks of all areas in turn on one shared checker and returns the problems in the order
 * found.
 */
#include "state/config/checks/ConfigChecks.h"

#include "state/config/checks/ConfigChecker.h"

namespace fm {

List<std::string> CheckConfig(const AllConfigInfo& all) {
    ConfigChecker check(all);
    for (const auto checkArea : {CheckTexts, CheckWorlds, CheckFarms, CheckTraffic, CheckTasks, CheckShop, CheckArt}) {
        checkArea(check);
    }
    // A member is not moved on return by itself, so this spares a copy of the list.
    return std::move(check.problems);
}

}  // namespace fm
