#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace fm {

/// Makes scene objects. With `isNeedPool`, `path` is the bare name of a template in the pool "Game"; without, it is a
/// template's whole path. An empty path gives null; a missing pool, or a missing or broken template, is logged and
/// gives null.
class GOUtil {
public:
    // A pooled object is put at its parent's origin, and a loaded one keeps its template's pose. A parent that is
    // given by name is made if it is missing. The first and third form drop "(Clone)" from the name.
    static Ref<Node> CreateGO(std::string_view path, bool isNeedPool);
    static Ref<Node> CreateGO(std::string_view path, Ref<Node> parent, bool isNeedPool);
    static Ref<Node> CreateGO(std::string_view path, std::string_view parentName, bool isNeedPool);
    static Ref<Node> CreateGO(std::string_view path, std::string_view parentName, Vec3 position, Quat rotation,
                              bool isNeedPool);
    static Ref<Node> CreateGO(std::string_view path, Ref<Node> parent, Vec3 position, Quat rotation, bool isNeedPool);

    /// Hands a pooled object back, and tells whether it was out.
    static bool Despawn(Ref<Node> go);

    /// The active node of that name, or else a new one at the origin.
    static Ref<Node> FindOrCreate(std::string_view name);
    /// Keeps the object's world pose.
    static void SetParent(Ref<Node> go, std::string_view parentName);
    /// Depth first, and never `parent` itself.
    static Ref<Node> GetChildByName(Ref<Node> parent, std::string_view childName);

    template <class T>
    static Ref<T> GetOrCreateComponent(Ref<Node> go) {
        return go ? go->GetOrAdd<T>() : nullptr;
    }
};

}  // namespace fm
