#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace fm {

/// The first active component of a type. If there is none, one is added to the node that bears the type's name.
Component& FindOrCreateSingleton(const ComponentType& type);

/// The base of a manager that is a component. It lives as long as its node, and is then found or made anew.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        static Ref<T> _instance;
        if (!_instance) _instance = &static_cast<T&>(FindOrCreateSingleton(ComponentType::Of<T>()));
        return *_instance;
    }
};

}  // namespace fm
