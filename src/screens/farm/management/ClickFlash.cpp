/*
 * Restarts a fade and a swell at each enable and kills both on disable, so no tween runs on a
 * hidden node.
 */
#include "screens/farm/management/ClickFlash.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace fm {

void ClickFlash::Describe(Schema& schema) {
    schema.Field("seconds", &ClickFlash::seconds);
    schema.Field("swell", &ClickFlash::swell);
}

void ClickFlash::OnEnable() {
    const Ref<Image> picture = node->Get<Image>();
    if (!picture) return;
    // A finished burst leaves alpha 0 and the swollen size; without this reset the next one would
    // be invisible.
    picture->color.a = 1;
    node->SetLocalScale(1);
    fade_ = Tween::Fade(picture, 0, seconds);
    grow_ = Tween::Scale(node, swell, seconds);
}

void ClickFlash::OnDisable() {
    fade_.Kill();
    grow_.Kill();
}

}  // namespace fm
