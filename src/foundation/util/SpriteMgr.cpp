/*
 * Binds the sprite lists of `SpriteMgr` to the schema, each under the exact name of its member. It
 * holds no other logic. A list that is added to the class needs its own entry here too, or the
 * schema does not know of it.
 */
#include "foundation/util/SpriteMgr.h"

#include "engine/scene/Schema.h"

namespace fm {

void SpriteMgr::Describe(Schema& schema) {
    schema.Field("coinType", &SpriteMgr::coinType);
    schema.Field("matchLevelSpr", &SpriteMgr::matchLevelSpr);
    schema.Field("upgradeIcon", &SpriteMgr::upgradeIcon);
    schema.Field("btnState", &SpriteMgr::btnState);
    schema.Field("vipState", &SpriteMgr::vipState);
    schema.Field("loopsSpr", &SpriteMgr::loopsSpr);
    schema.Field("taskState", &SpriteMgr::taskState);
    schema.Field("loginReward", &SpriteMgr::loginReward);
    schema.Field("upgradeLv", &SpriteMgr::upgradeLv);
    schema.Field("citys", &SpriteMgr::citys);
    schema.Field("citysClear", &SpriteMgr::citysClear);
    schema.Field("managerIcon", &SpriteMgr::managerIcon);
    schema.Field("farmIcon", &SpriteMgr::farmIcon);
    schema.Field("managerIconLv", &SpriteMgr::managerIconLv);
    schema.Field("randomSpr", &SpriteMgr::randomSpr);
    schema.Field("resourceType", &SpriteMgr::resourceType);
}

}  // namespace fm
