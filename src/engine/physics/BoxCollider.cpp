/*
 * Keeps a box registered with the physics system while it is enabled, and gives it a size from the
 * node's models if it has none.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/model/ModelView.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

/// Goes by local poses, so that it also serves a node that is scaled to nothing just now.
Bounds ModelBounds(const Node& node) {
    Bounds bounds;
    if (const Ref<ModelView> view = node.Get<ModelView>()) bounds = view->GetModel().GetBounds();
    for (const auto& child : node.ChildList()) {
        // Inactive children are left out, along with all that is below them.
        const Bounds below = child->IsActive() ? ModelBounds(*child) : Bounds{};
        if (below.IsEmpty()) continue;
        // Each level moves its child's bounds into its own space, so the result ends up in the
        // space of the first node.
        bounds.Include(below.Transformed(Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale())));
    }
    return bounds;
}

}  // namespace

void BoxCollider::Describe(Schema& schema) {
    schema.Field("center", &BoxCollider::center);
    schema.Field("size", &BoxCollider::size);
    schema.Field("isTrigger", &BoxCollider::isTrigger);
}

OrientedBox BoxCollider::WorldBox() const {
    return OrientedBox::Of(*node, center, size);
}

void BoxCollider::OnEnable() {
    // Comes ahead of Add, and leaves alone a size that was set or fitted earlier.
    if (size == Vec3(0)) FitToModels();
    SystemOf<PhysicsSystem>().Add(*this);
}

void BoxCollider::OnDisable() {
    SystemOf<PhysicsSystem>().Remove(*this);
}

void BoxCollider::FitToModels() {
    const Bounds bounds = ModelBounds(*node);
    size = bounds.IsEmpty() ? Vec3(1) : bounds.Size();
    if (!bounds.IsEmpty()) center = bounds.Center();
}

}  // namespace fm
