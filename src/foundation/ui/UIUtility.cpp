#include "foundation/ui/UIUtility.h"

#include "engine/scene/Node.h"
#include "engine/ui/AlphaGroup.h"

namespace fm {
namespace {

constexpr Vec3 kSlide{0, 249.9f, 0};
constexpr float kSeconds = 0.33f;

}  // namespace

Sequence UIUtility::Open(Ref<Node> ui, Tween::Callback callBack) {
    const Vec3 rest = ui->LocalPosition();
    ui->SetLocalPosition(rest + kSlide);
    const Sequence opening = Sequence::Create(ui).Append(Tween::LocalMove(ui, rest, kSeconds).SetEase(Ease::OutBack));
    if (const Ref<AlphaGroup> group = ui->Get<AlphaGroup>()) {
        group->alpha = 0;
        group->interactable = true;
        opening.Join(Tween::Fade(group, 1, kSeconds));
    }
    opening.OnComplete(std::move(callBack));
    ui->SetActive(true);
    return opening;
}

Sequence UIUtility::Close(Ref<Node> ui, Tween::Callback callBack) {
    const Sequence closing = Sequence::Create(ui);
    closing.Append(Tween::LocalMove(ui, ui->LocalPosition() - kSlide, kSeconds).SetEase(Ease::InBack));

    // A panel that does not fade borrows a group, only to swallow touches with.
    const bool fades = static_cast<bool>(ui->Get<AlphaGroup>());
    const Ref<AlphaGroup> group = ui->GetOrAdd<AlphaGroup>();
    group->interactable = false;
    if (fades) closing.Join(Tween::Fade(group, 0, kSeconds));

    closing.OnComplete([ui, group, fades, callBack = std::move(callBack)] {
        ui->SetActive(false);
        if (group) group->interactable = true;
        if (group && !fades) group->DestroyNow();
        if (callBack) callBack();
    });
    return closing;
}

}  // namespace fm
