#include "foundation/ui/behaviours/Animation_Tween_Scale.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Sequence.h"

namespace fm {

void Animation_Tween_Scale::Describe(Schema& schema) {
    schema.Field("delayTween", &Animation_Tween_Scale::delayTween);
    schema.Field("min", &Animation_Tween_Scale::min);
    schema.Field("max", &Animation_Tween_Scale::max);
    schema.Field("time", &Animation_Tween_Scale::time);
    schema.Field("start", &Animation_Tween_Scale::start);
}

void Animation_Tween_Scale::OnStart() {
    localScale = node->LocalScale();
    if (start) Play();
}

void Animation_Tween_Scale::Play() {
    if (!tween) Bounce();
}

// Each bounce is a tween of its own, so that the next one starts from where the last ended rather than jumping back.
void Animation_Tween_Scale::Bounce() {
    const Sequence bounce = Sequence::Create(this).AppendInterval(delayTween);
    for (const float scale : {max, min, max, min, 1.0f}) bounce.Append(Tween::Scale(node, scale, time));
    tween = bounce.OnComplete([this] { Bounce(); });
}

void Animation_Tween_Scale::Kill() {
    if (!tween) return;
    tween.Kill();
    node->SetLocalScale(localScale);
}

}  // namespace fm
