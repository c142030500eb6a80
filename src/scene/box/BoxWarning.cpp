/*
 * Drives the panel over the box: a looping pulse while the panel is enabled, and a ring filled
 * from `ObjMgr::box_Time`. A press is handed to the box controller, which decides whether the box
 * may open.
 */
#include "scene/box/BoxWarning.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "scene/box/BoxConterller.h"
#include "scene/hub/ObjMgr.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr float kBeatSeconds = 0.1f;
// Five beats of 0.1 seconds after a rest of 2.8 make a loop of 3.3 seconds. The last beat returns
// to 1, so the rest is spent at normal size.
constexpr float kBeats[] = {1.2f, 0.8f, 1.2f, 0.8f, 1.0f};

}  // namespace

void BoxWarning::Describe(Schema& schema) {
    schema.Field("progress", &BoxWarning::progress);
    schema.Method("BtnOpen", &BoxWarning::BtnOpen);
}

void BoxWarning::BtnOpen() {
    const Ref<ObjMgr> hub = ObjMgr::Current();
    if (hub && hub->boxController) hub->boxController->OpenBox();
}

void BoxWarning::OnEnable() {
    pulse.Kill();
    // Disabling may have cut a beat short, so the size is reset before the pulse starts.
    node->SetLocalScale(1);
    pulse = Sequence::Create(this).AppendInterval(delayTween);
    for (const float beat : kBeats) pulse.Append(Tween::Scale(node, beat, kBeatSeconds));
    pulse.SetLoops(Tween::kForever);
}

void BoxWarning::OnDisable() {
    pulse.Kill();
}

void BoxWarning::OnLateUpdate() {
    if (!progress) return;
    const float life = ValueClass::treasuretime[0];
    // 30 seconds left of 120 fill a quarter; a life of zero gives an empty ring and avoids the
    // division.
    progress->fillAmount = life > 0 ? ObjMgr::box_Time / life : 0;
}

}  // namespace fm
