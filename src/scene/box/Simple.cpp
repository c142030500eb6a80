/*
 * Drives a blink from a countdown: after DoStart, OnUpdate runs timeSpaceNow down and calls Step,
 * which shows the next picture or flips activeObj. DoEnd halts the countdown and fixes the
 * object's final state.
 */
#include "scene/box/Simple.h"

#include "engine/core/Time.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace fm {

void Simple::Describe(Schema& schema) {
    schema.Field("type", &Simple::type);
    schema.OptionalField("sprite", &Simple::sprite);
    schema.Field("timeSpace", &Simple::timeSpace);
    schema.OptionalField("activeObj", &Simple::activeObj);
}

void Simple::OnStart() {
    timeSpaceNow = timeSpace;
    ima = node->Get<Image>();
    spriteRender = node->Get<WorldSprite>();
    count = 0;
}

void Simple::OnUpdate() {
    if (!startChange) return;
    timeSpaceNow -= Time::Delta();
    if (timeSpaceNow > 0) return;
    // Restarts from the full interval, so a 0.5 second frame with an interval of 0.2 makes one
    // step, not two.
    timeSpaceNow = timeSpace;
    Step();
}

void Simple::Step() {
    if (type == SimpleType::Active) {
        if (activeObj) activeObj->SetActive(!activeObj->IsActive());
        return;
    }
    if (type != SimpleType::SpriteChange || sprite.empty()) return;
    // Advances before showing: with three pictures the order is 1, 2, 0.
    count = (count + 1) % sprite.Count();
    if (ima) {
        ima->SetSprite(sprite[count]);
        ima->SetNativeSize();
    } else if (spriteRender) {
        spriteRender->sprite = sprite[count];
    }
}

void Simple::DoStart() {
    startChange = true;
}

void Simple::DoEnd(bool active) {
    startChange = false;
    if (activeObj) activeObj->SetActive(active);
}

void Simple::SetActiveState(bool active) {
    if (activeObj) activeObj->SetActive(active);
}

}  // namespace fm
