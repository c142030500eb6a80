/*
 * Checks that the names in EffectName lead to effects that can be created, once by prefab path and
 * once by bare name through a pool over the effects folder. The list is written by hand, so a new
 * effect is covered once it is added there.
 */
#include "app/GameComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/Pool.h"
#include "foundation/names/EffectName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/util/GOUtil.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class NamesTest : public EngineTest {
protected:
    NamesTest() { RegisterGameComponents(); }
};

TEST_F(NamesTest, EveryEffectCanBeLoadedByItsPathAndSpawnedByItsName) {
    // The pool has to stand before the loop, which asks for effects by name.
    Build(R"(<node><Pool name="Game" folders="Prefabs/Effects"/></node>)");
    for (const char* effect : {EffectName::wateringParticle, EffectName::weedingParticle, EffectName::mowingParticle,
                               EffectName::feedingParticle, EffectName::paiziEffect, EffectName::piaoqianEffect,
                               EffectName::bianshenEffect, EffectName::flyCoinEffect, EffectName::flyCoinCritEffect,
                               EffectName::flyGemEffect, EffectName::flyGemCritEffect, EffectName::buildDustEffect,
                               EffectName::buildFireworkEffect, EffectName::fx_goumai_jiasu}) {
        EXPECT_TRUE(GOUtil::CreateGO(PathUtil::GetEffectPrefabPath(effect), "EffectNode", false)) << effect;
        EXPECT_TRUE(GOUtil::CreateGO(effect, "EffectNode", true)) << effect;
    }
    // Lets the created effects run, so that errors they log while updating are counted too.
    RunSeconds(1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace fm
