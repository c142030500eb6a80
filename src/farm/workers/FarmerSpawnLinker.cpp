/*
 * Makes the spawn point an optional template field; `FarmerCtrl` handles its absence.
 */
#include "farm/workers/FarmerSpawnLinker.h"

#include "engine/scene/Schema.h"

namespace fm {

void FarmerSpawnLinker::Describe(Schema& schema) {
    schema.OptionalField("farmerSpawnPointTrans", &FarmerSpawnLinker::farmerSpawnPointTrans);
}

}  // namespace fm
