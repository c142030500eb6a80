/*
 * Registers the tap box's `type` and `id` with the schema.
 */
#include "scene/box/BoxClick.h"

#include "engine/scene/Schema.h"

namespace fm {

void BoxClick::Describe(Schema& schema) {
    schema.Field("type", &BoxClick::type);
    schema.Field("id", &BoxClick::id);
}

}  // namespace fm
