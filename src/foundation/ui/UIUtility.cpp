#include "foundation/ui/UIUtility.h"

#include <unordered_map>

#include "engine/core/System.h"
#include "engine/scene/Node.h"
#include "engine/ui/AlphaGroup.h"

namespace fm {
namespace {

constexpr Vec3 kSlide{0, 249.9f, 0};
constexpr float kSeconds = 0.33f;

/// The closes under way, by the instance id of their panel.
struct Closings : System {
    struct Closing {
        Sequence sequence;
        /// A group lent to a panel that does not fade, only to swallow touches with.
        Ref<AlphaGroup> lent;
    };
    std::unordered_map<std::uint64_t, Closing> closings;
};

/// A panel opened again while it closes must not be put away when the old close ends.
void StopClosing(Node& ui) {
    auto& closings = SystemOf<Closings>().closings;
    const auto found = closings.find(ui.InstanceId());
    if (found == closings.end()) return;
    found->second.sequence.Kill();
    if (found->second.lent) found->second.lent->DestroyNow();
    closings.erase(found);
}

}  // namespace

Sequence UIUtility::Open(Ref<Node> ui, Tween::Callback callBack) {
    StopClosing(*ui);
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
    StopClosing(*ui);
    const Sequence closing = Sequence::Create(ui);
    closing.Append(Tween::LocalMove(ui, ui->LocalPosition() - kSlide, kSeconds).SetEase(Ease::InBack));

    const bool fades = static_cast<bool>(ui->Get<AlphaGroup>());
    const Ref<AlphaGroup> group = ui->GetOrAdd<AlphaGroup>();
    group->interactable = false;
    if (fades) closing.Join(Tween::Fade(group, 0, kSeconds));
    SystemOf<Closings>().closings[ui->InstanceId()] = {closing, fades ? nullptr : group};

    closing.OnComplete([ui, group, fades, callBack = std::move(callBack)] {
        SystemOf<Closings>().closings.erase(ui->InstanceId());
        ui->SetActive(false);
        if (group) group->interactable = true;
        if (group && !fades) group->DestroyNow();
        if (callBack) callBack();
    });
    return closing;
}

}  // namespace fm
