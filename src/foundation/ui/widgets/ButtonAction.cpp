/*
 * Listens to the button's clicks from the start on, and does nothing on a node without a `Button`.
 */
#include "foundation/ui/widgets/ButtonAction.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioController.h"

namespace fm {

void ButtonAction::Describe(Schema& schema) {
    schema.Field("nameAudio", &ButtonAction::nameAudio);
}

void ButtonAction::OnStart() {
    constexpr float kVolume = 0.5f;
    const Ref<Button> button = node->Get<Button>();
    // `nameAudio` is read at each click, so a later change takes effect.
    if (button) button->onClick.Add(this, [this] { AudioController::Instance().SoundPlay(nameAudio, kVolume, true); });
}

}  // namespace fm
