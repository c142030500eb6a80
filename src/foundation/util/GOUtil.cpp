/*
 * Makes scene nodes from a pool or from templates, hands pooled ones back, and finds nodes by
 * name. Every form of `CreateGO` ends in the one that takes a path, a parent node and the flag,
 * which chooses between `Spawn` and `Load`. A failure there comes back as null, and the other
 * forms pass that null on.
 */
#include "foundation/util/GOUtil.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Pool.h"

namespace fm {
namespace {

constexpr const char* kGamePool = "Game";

Ref<Node> Spawn(std::string_view name, Ref<Node> parent) {
    const Ref<Pool> pool = Pool::Find(kGamePool);
    const Ref<Node> go = pool ? pool->Spawn(name, parent) : nullptr;
    if (!go) {
        Log::Error("cannot spawn \"{}\": {} \"{}\"", name, pool ? "it is not in the pool" : "there is no pool",
                   kGamePool);
        return nullptr;
    }
    // Only position and rotation are reset; the scale stays as the pool gives it.
    go->SetLocalPosition({});
    go->SetLocalRotation({});
    return go;
}

Ref<Node> Load(std::string_view path, Ref<Node> parent) {
    const Template found = Template::Find(path);
    if (!found) {
        Log::Error("there is no template \"{}\"", path);
        return nullptr;
    }
    // Broken assets are refused at start, so this guards only against a file that changed since.
    try {
        return found.Instantiate(parent);
    } catch (const AssetError& error) {
        Log::Error("cannot make \"{}\": {}", path, error.what());
        return nullptr;
    }
}

Ref<Node> WithoutCloneMark(Ref<Node> go) {
    // Null passes through, so the result of a failed creation can be handed in directly.
    if (go) go->SetName(ReplaceAll(go->Name(), "(Clone)", ""));
    return go;
}

Ref<Node> NamedParent(std::string_view parentName) {
    if (!parentName.empty()) return GOUtil::FindOrCreate(parentName);
    Log::Error("输入父节点parentName为空！");
    return nullptr;
}

}  // namespace

Ref<Node> GOUtil::CreateGO(std::string_view path, bool isNeedPool) {
    // The typed empty `Ref` selects the overload with a parent node; a bare `nullptr` could also
    // be taken for the parent's name.
    return WithoutCloneMark(CreateGO(path, Ref<Node>{}, isNeedPool));
}

Ref<Node> GOUtil::CreateGO(std::string_view path, Ref<Node> parent, bool isNeedPool) {
    if (path.empty()) return nullptr;
    return isNeedPool ? Spawn(path, parent) : Load(path, parent);
}

Ref<Node> GOUtil::CreateGO(std::string_view path, std::string_view parentName, bool isNeedPool) {
    // The path is checked first because `NamedParent` may create a node, which would be left over
    // with nothing to hold.
    const Ref<Node> parent = path.empty() ? nullptr : NamedParent(parentName);
    return parent ? WithoutCloneMark(CreateGO(path, parent, isNeedPool)) : nullptr;
}

Ref<Node> GOUtil::CreateGO(std::string_view path, std::string_view parentName, Vec3 position, Quat rotation,
                           bool isNeedPool) {
    const Ref<Node> parent = path.empty() ? nullptr : NamedParent(parentName);
    return parent ? CreateGO(path, parent, position, rotation, isNeedPool) : nullptr;
}

Ref<Node> GOUtil::CreateGO(std::string_view path, Ref<Node> parent, Vec3 position, Quat rotation, bool isNeedPool) {
    const Ref<Node> go = CreateGO(path, parent, isNeedPool);
    if (!go) return nullptr;
    // Set in world space and after parenting, so this replaces the origin that `Spawn` gave, and
    // the parent's own pose does not shift it.
    go->SetPosition(position);
    go->SetRotation(rotation);
    return go;
}

bool GOUtil::Despawn(Ref<Node> go) {
    const Ref<Pool> pool = Pool::Find(kGamePool);
    // Also false when the pool does not exist.
    return pool && pool->Despawn(go);
}

Ref<Node> GOUtil::FindOrCreate(std::string_view name) {
    // An inactive node of that name is not found, so a second one with the same name is made.
    const Ref<Node> found = Node::Find(name);
    return found ? found : Node::Create(std::string(name));
}

void GOUtil::SetParent(Ref<Node> go, std::string_view parentName) {
    if (go && !parentName.empty()) go->SetParent(FindOrCreate(parentName));
}

Ref<Node> GOUtil::GetChildByName(Ref<Node> parent, std::string_view childName) {
    if (!parent) return nullptr;
    // Leaving out `parent` matters when names repeat: looking for "Icon" under a node called
    // "Icon" gives the child.
    return parent->FindFirst(true, [&](Node& node) { return &node != parent.Get() && node.Name() == childName; });
}

}  // namespace fm
