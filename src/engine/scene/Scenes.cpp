/*
 * Swaps the running scene for another, at once or over later frames. Both routes build the new
 * tree offstage first and end in the same entry step, which records the name, replaces the old
 * tree and raises the loaded event. The deferred route lives in a system stepped in the loading
 * phase, which holds one load at a time; a new request or an immediate load drops the pending one.
 */
#include "engine/scene/Scenes.h"

#include <memory>

#include "engine/assets/Markup.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateBuilder.h"

namespace fm {
namespace {

std::string PathOf(std::string_view name) {
    return "worlds/" + std::string(name);
}

Node& BuildScene(std::string_view name) {
    std::optional<Element> element = Markup::Load(PathOf(name));
    if (!element) throw AssetError({}, fmt::format("there is no scene \"{}\"", name));
    if (element->tag != "scene") element->Fail("expected a scene");
    return TemplateBuilder::Build(std::move(*element));
}

}  // namespace

/// Builds the next scene offstage on one frame and lets it in on a later one.
class SceneLoader : public System {
public:
    SceneLoader() : System(Phase::Loading) {}

    Ref<SceneLoad> Begin(std::string_view name) {
        Abandon();
        nextName_ = name;
        load = std::make_unique<SceneLoad>();
        return load.get();
    }

    void Abandon() {
        // `Step` tells a fresh load from a built one by `next_` alone, so this reference has to
        // read as null once its tree is destroyed.
        if (next_) next_->DestroyNow();
        load.reset();
    }

    // `name` is a copy because a handler of `onLoaded` may begin another load, which overwrites
    // `nextName_` during the call.
    void Enter(Node& scene, std::string name) {
        currentName = name;
        SystemOf<SceneGraph>().ReplaceScene(scene);
        Contain("the scene-loaded notification", [&] { onLoaded.Raise(name); });
    }

    void Step() override {
        if (!load) return;
        if (!next_) {
            // A scene that turns out to be broken ends its load instead of failing again on every frame.
            auto building = std::move(load);
            next_ = &BuildScene(nextName_);
            load = std::move(building);
            load->progress_ = SceneLoad::kReady;
        } else if (load->allowActivation) {
            // Dropped before entering: a handler may begin a new load, and a reset afterwards
            // would end that one instead.
            load.reset();
            Enter(*std::exchange(next_, nullptr), nextName_);
        }
    }

    std::unique_ptr<SceneLoad> load;
    std::string currentName;
    Event<const std::string&> onLoaded;

private:
    Ref<Node> next_;
    std::string nextName_;
};

bool Scenes::Exists(std::string_view name) {
    return Markup::Exists(PathOf(name));
}

void Scenes::Load(std::string_view name) {
    // Built before anything is abandoned, so a throw here leaves a pending load untouched too.
    Node& scene = BuildScene(name);
    SystemOf<SceneLoader>().Abandon();
    SystemOf<SceneLoader>().Enter(scene, std::string(name));
}

Ref<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    if (Exists(name)) return SystemOf<SceneLoader>().Begin(name);
    Log::Error("there is no scene \"{}\"", name);
    return nullptr;
}

Ref<SceneLoad> Scenes::Unload(std::string_view) {
    return nullptr;
}

const std::string& Scenes::CurrentName() {
    return SystemOf<SceneLoader>().currentName;
}

Event<const std::string&>& Scenes::OnLoaded() {
    return SystemOf<SceneLoader>().onLoaded;
}

}  // namespace fm
