/*
 * Registers farmId with the schema under its own name.
 */
#include "scene/building/ItemAddSpeed.h"

#include "engine/scene/Schema.h"

namespace fm {

void ItemAddSpeed::Describe(Schema& schema) {
    schema.Field("farmId", &ItemAddSpeed::farmId);
}

}  // namespace fm
