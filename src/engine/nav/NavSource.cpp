/*
 * Lists the component's fields in the schema and keeps it registered with the `NavSystem` from
 * `OnEnable` until `OnDisable`.
 */
#include "engine/nav/NavSource.h"

#include "engine/nav/NavSystem.h"
#include "engine/scene/Schema.h"

namespace fm {

void NavSource::Describe(Schema& schema) {
    schema.Field("center", &NavSource::center);
    schema.Field("size", &NavSource::size);
    schema.Field("blocks", &NavSource::blocks);
}

void NavSource::OnEnable() {
    SystemOf<NavSystem>().Add(*this);
}

void NavSource::OnDisable() {
    SystemOf<NavSystem>().Remove(*this);
}

}  // namespace fm
