#pragma once

#include <string_view>

#include "engine/core/List.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace fm {

class Image;
class WorldSprite;

/// How `Simple` blinks: by stepping through pictures, or by switching an object on and off.
enum class SimpleType { SpriteChange = 0, Active = 1, Null = 2 };

constexpr std::string_view NamesOf(SimpleType) {
    return "SpriteChange Active Null";
}

/// Blinks lights while it runs, such as the bulbs around the lucky wheel.
class Simple : public Component {
public:
    static void Describe(Schema& schema);

    SimpleType type = SimpleType::Active;
    Ref<Image> ima;
    Ref<WorldSprite> spriteRender;
    List<Sprite> sprite;
    /// Seconds between two steps.
    float timeSpace = 0.2f;
    float timeSpaceNow = 0;
    int count = 0;
    bool startChange = false;
    /// What blinks in the `Active` kind.
    Ref<Node> activeObj;

    void DoStart();
    /// Stops, leaving the blinking object shown or hidden.
    void DoEnd(bool active);
    void SetActiveState(bool active);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Step();
};

}  // namespace fm
