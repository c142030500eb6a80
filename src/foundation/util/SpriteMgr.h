#pragma once

#include "engine/core/List.h"
#include "engine/render/Sprite.h"
#include "foundation/SceneSingleton.h"

namespace fm {

/// The pictures that pages pick by number. Each world's scene sets them.
class SpriteMgr : public SceneSingleton<SpriteMgr> {
public:
    static void Describe(Schema& schema);

    /// The coin, then the gem.
    List<Sprite> coinType;
    List<Sprite> matchLevelSpr;
    List<Sprite> upgradeIcon;
    List<Sprite> btnState;
    List<Sprite> vipState;
    List<Sprite> loopsSpr;
    List<Sprite> taskState;
    List<Sprite> loginReward;
    List<Sprite> upgradeLv;
    List<Sprite> citys;
    List<Sprite> citysClear;
    List<Sprite> managerIcon;
    /// By farm id.
    List<Sprite> farmIcon;
    List<Sprite> managerIconLv;
    List<Sprite> randomSpr;
    List<Sprite> resourceType;
};

}  // namespace fm
