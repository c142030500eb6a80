/*
 * Reads a gem price from the config on the first call and keeps it.
 */
#include "screens/main/offline/OfflineConst.h"

#include "engine/core/Math.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {

int OfflineConst::offlineAwardCostGemCount() {
    static const int count = ToInt(ValueClass::offline3[0]);
    return count;
}

}  // namespace fm
