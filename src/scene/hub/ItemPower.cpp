/*
 * Runs the countdown widget of the boost. Init loads the duration and sets isPower; until then
 * OnUpdate does nothing. Each update moves the widget over its target, takes the frame's time off
 * count and redraws the ring, and at zero hides the widget and has ObjMgr end the boost.
 */
#include "scene/hub/ItemPower.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/hub/ObjMgr.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr float kFingerShownSeconds = 2;
constexpr float kFingerFadeSeconds = 0.2f;

/// A second that has begun counts as a whole one.
int WholeSecondsLeft(float count) {
    return static_cast<int>(std::ceil(count));
}

}  // namespace

void ItemPower::Describe(Schema& schema) {
    schema.Field("progress", &ItemPower::progress);
    schema.Field("finger", &ItemPower::finger);
    schema.Field("text", &ItemPower::text);
}

void ItemPower::Init(int /*farmId*/) {
    count = countMax = ValueClass::supertime[0];
    const Ref<ObjMgr> hub = ObjMgr::Current();
    target = hub && hub->powerTipPos ? hub->powerTipPos->Child(0) : nullptr;
    // ObjMgr reuses one widget for each boost, so the alpha that an earlier fade left at 0 is put
    // back.
    finger->color = Color{1, 1, 1, 1};
    isPower = true;
    node->SetActive(true);
    progress->fillAmount = 1;
    PinOverTarget();
    ShowSecond(WholeSecondsLeft(count));
    Timer::After(this, kFingerShownSeconds, [this] { Tween::Fade(finger, 0, kFingerFadeSeconds); });
}

void ItemPower::OnUpdate() {
    if (!isPower) return;
    PinOverTarget();
    count -= Time::Delta();
    // A configured duration of 0 shows an empty ring instead of dividing by zero.
    progress->fillAmount = countMax > 0 ? count / countMax : 0;
    if (count <= 0) {
        isPower = false;
        node->SetActive(false);
        ObjMgr::Instance().PowerOver();
        return;
    }
    const int shown = WholeSecondsLeft(count);
    // The text changes once a second: 9.9 and 9.1 both show "10s", and 9.0 shows "9s".
    if (shown != second) ShowSecond(shown);
}

void ItemPower::PinOverTarget() {
    if (target) node->SetPosition(Canvas::WorldToUi(target->Position()));
}

void ItemPower::ShowSecond(int shown) {
    second = shown;
    text->SetContent(std::to_string(shown) + "s");
}

}  // namespace fm
