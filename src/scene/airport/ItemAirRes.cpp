/*
 * Binds the image whose sprite AirPortObjMgr::ShowAirTip changes with each reward.
 */
#include "scene/airport/ItemAirRes.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace fm {

void ItemAirRes::Describe(Schema& schema) {
    schema.Field("res", &ItemAirRes::res);
}

}  // namespace fm
