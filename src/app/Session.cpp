#include "app/Session.h"

#include <utility>

#include "app/GameComponents.h"
#include "engine/scene/Scenes.h"
#include "host/Desktop.h"

namespace fm {
namespace {

EngineOptions WithGameAssets(EngineOptions options) {
    options.assetRoots.push_back(Desktop::AssetDir());
    return options;
}

}  // namespace

Session::Session(EngineOptions options) : engine_(WithGameAssets(std::move(options))) {
    RegisterGameComponents();
}

void Session::Boot(std::string_view scene) {
    Scenes::Load(scene);
    booted_ = true;
}

}  // namespace fm
