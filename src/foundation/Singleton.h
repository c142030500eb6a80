#pragma once

#include <type_traits>

#include "engine/core/System.h"

namespace fm {

/// The base of a manager or controller of which there is one, made on first use and kept while the engine runs.
///
///     class GateMgr : public Singleton<GateMgr> {
///         ...
///     private:
///         friend Singleton;
///         GateMgr() = default;
///     };
template <class T>
class Singleton : public Object {
public:
    static T& Instance() {
        // "Has no private constructor": anyone could make a second one.
        static_assert(!std::is_default_constructible_v<T>, "没有私有的构造方法");
        return SystemOf<Holder>()._instance;
    }

protected:
    Singleton() = default;

private:
    static T Make() { return T(); }

    /// Keeps the one instance as a system, so that it lives and goes with the engine.
    struct Holder : System {
        T _instance = Make();
    };
};

}  // namespace fm
