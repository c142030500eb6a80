/*
 * Only registers `Cut` with the schema; the component does nothing by itself.
 */
#include "foundation/ui/behaviours/NotchScreenObj.h"

#include "engine/scene/Schema.h"

namespace fm {

void NotchScreenObj::Describe(Schema& schema) {
    schema.Field("Cut", &NotchScreenObj::Cut);
}

}  // namespace fm
