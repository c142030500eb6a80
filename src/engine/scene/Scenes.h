#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reactive/Event.h"

namespace fm {

/// A scene on its way in. It ends, and references to it read as null, once the scene has replaced the old one.
class SceneLoad : public Object {
public:
    /// While false, the loaded scene waits.
    bool allowActivation = true;

    /// Rises to `kReady`, where it stays until the scene is allowed in.
    float Progress() const { return progress_; }
    static constexpr float kReady = 0.9f;

private:
    friend class SceneLoader;
    float progress_ = 0;
};

/// Replaces the scene with the one in the asset "worlds/" + name. All top nodes that are not kept across loads are
/// destroyed; then come the new scene's creation hooks, `OnLoaded`, and its start hooks in scene order.
class Scenes {
public:
    static bool Exists(std::string_view name);

    /// At once. Throws an `AssetError` for a missing or broken scene, and leaves the old one standing.
    static void Load(std::string_view name);
    /// Over the next frames, in place of any load under way. Logs a missing scene and gives null.
    static Ref<SceneLoad> LoadAsync(std::string_view name);
    /// Asks for a scene to go without another taking its place. There is only ever one scene, and the last one cannot
    /// go, so the request is refused with null; the next load removes the scene.
    static Ref<SceneLoad> Unload(std::string_view name);

    static const std::string& CurrentName();
    /// Raised with the scene's name.
    static Event<const std::string&>& OnLoaded();
};

}  // namespace fm
