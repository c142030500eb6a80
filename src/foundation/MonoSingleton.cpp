/*
 * Looks up a manager's component by its exact type, or makes it.
 */
#include "foundation/MonoSingleton.h"

#include "engine/core/Log.h"
#include "foundation/util/GOUtil.h"

namespace fm {

Component& FindOrCreateSingleton(const ComponentType& type) {
    List<Ref<Component>> found = Node::FindComponents<Component>();
    // Types are compared by address, so a component of a derived type does not count.
    std::erase_if(found, [&](const Ref<Component>& component) { return &component->Type() != &type; });
    if (found.Count() > 1) Log::Message("该类型存在不止一个");
    return found.empty() ? *GOUtil::FindOrCreate(type.Name())->Add(type) : *found.front();
}

}  // namespace fm
