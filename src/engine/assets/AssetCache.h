#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Markup.h"
#include "engine/core/System.h"

namespace fm {

/// Reads each asset of one kind once. `T` is a handle that is null by default and has `static T Read(const Element&)`.
template <class T>
class AssetCache : public System {
public:
    /// A null handle if there is no asset of that path.
    static T Find(std::string_view path) {
        auto& known = SystemOf<AssetCache>().known_;
        if (const auto found = known.find(path); found != known.end()) return found->second;
        const std::optional<Element> element = Markup::Load(path);
        return element ? known.emplace(path, T::Read(*element)).first->second : T();
    }

    /// The asset that an attribute names. Fails if there is none; an empty value gives a null handle.
    static T Require(const Attribute& path) {
        if (path.value.empty()) return T();
        const T asset = Find(path.value);
        if (!asset) path.Fail("there is no such asset");
        return asset;
    }

private:
    std::map<std::string, T, std::less<>> known_;
};

}  // namespace fm
