/*
 * Answers whether the game is being played and whether a node has reached its target.
 */
#include "shop/vip/VipArrival.h"

#include "engine/scene/Node.h"
#include "state/GameManager.h"

namespace fm {

bool VipArrival::IsPlaying() {
    const Ref<GameManager> game = GameManager::Current();
    return game && game->gameState() == GameState::Play;
}

bool VipArrival::HasArrived(const Node& node, Vec3 target) {
    const Vec3 at = node.Position();
    const Vec3 offset = target - Vec3{at.x, 0, at.z};
    // Compares squared lengths: 0.03 units away gives 0.0009 and counts as arrived, 0.04 gives
    // 0.0016 and doesn't.
    return glm::dot(offset, offset) < kArriveDistance;
}

}  // namespace fm
