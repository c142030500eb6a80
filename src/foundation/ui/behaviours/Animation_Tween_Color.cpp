#include "foundation/ui/behaviours/Animation_Tween_Color.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace fm {

void Animation_Tween_Color::Describe(Schema& schema) {
    schema.Field("time", &Animation_Tween_Color::time);
    schema.Field("onColor", &Animation_Tween_Color::onColor);
    schema.Field("toColor", &Animation_Tween_Color::toColor);
    schema.Field("start", &Animation_Tween_Color::start);
}

void Animation_Tween_Color::OnStart() {
    ima = node->Get<Image>();
    if (start) Play();
}

void Animation_Tween_Color::Set(bool active) {
    if (active) {
        Play();
    } else {
        Kill();
    }
}

void Animation_Tween_Color::Play() {
    if (tween) return;
    if (!ima) ima = node->Get<Image>();
    if (ima) Pulse();
}

// Each pulse is a tween of its own, so that the next one starts from where the last ended rather than jumping back.
void Animation_Tween_Color::Pulse() {
    tween = Sequence::Create(this)
                .Append(Tween::Tint(ima, toColor, time).SetEase(Ease::Linear))
                .Append(Tween::Tint(ima, onColor, time).SetEase(Ease::Linear))
                .OnComplete([this] { Pulse(); });
}

void Animation_Tween_Color::Kill() {
    if (!tween) return;
    tween.Kill();
    if (ima) ima->color = onColor;
}

}  // namespace fm
