#pragma once

#include <string_view>

#include "engine/reactive/Delegate.h"
#include "engine/scene/Node.h"

namespace fm {

class MyButton;

/// Binding and searching for panels that are not pages.
class ExtraEngine {
public:
    /// Binds a handler once, however often it is called. A hold-to-repeat button stays one.
    static void Bind(Ref<MyButton> target, const Action& cb, bool isAuto = false, bool isGuide = false);
    /// Also ends a hold.
    static void UnBind(Ref<MyButton> target, const Action& cb);

    static Ref<Node> FindHelper(Ref<Node> self, std::string_view childName) { return self->Descendant(childName); }

    /// Looks only at the first node of that name.
    template <class T>
    static Ref<T> FindComponentHelper(Ref<Node> self, std::string_view childName) {
        const Ref<Node> found = FindHelper(self, childName);
        return found ? found->Get<T>() : nullptr;
    }
};

}  // namespace fm
