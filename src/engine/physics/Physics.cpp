/*
 * Finds the nearest hit by testing every running collider's box, as it stands now, against the
 * ray.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Node.h"

namespace fm {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float range, std::uint32_t layerMask) {
    // With a direction of length 1, the entry is a true distance that can be compared with
    // `range`.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : SystemOf<PhysicsSystem>().Colliders()) {
        if (collider->isTrigger || !(layerMask & LayerMask(collider->node->Layer()))) continue;
        const std::optional<float> distance = collider->WorldBox().Entry(unit);
        // At equal distances the collider that was enabled first is kept.
        if (!distance || *distance > range || (nearest && nearest->distance <= *distance)) continue;
        nearest = RayHit{collider, collider->node, unit.At(*distance), *distance};
    }
    return nearest;
}

}  // namespace fm
