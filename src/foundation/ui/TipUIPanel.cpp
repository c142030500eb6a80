/*
 * Shows a message and hides it again two seconds after its latest show with data. `Active` starts
 * the timer, and both `Hide` and `UIOnDestroy` cancel it, since its handler uses the panel.
 */
#include "foundation/ui/TipUIPanel.h"

#include "engine/reactive/Timer.h"
#include "foundation/names/GamePath.h"
#include "foundation/ui/widgets/MyText.h"

namespace fm {
namespace {

constexpr float kShownSeconds = 2;

}  // namespace

TipUIPanel::TipUIPanel() : VoUIPage(UIType::PopUp, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::TipUIPanel;
}

void TipUIPanel::Awake(Ref<Node>) {
    tipTxt = Find<MyText>("tipTxt");
}

void TipUIPanel::Active() {
    VoUIPage::Active();
    if (!_data()) return;
    const List<std::string> pieces = Split(_data().Text(), ',');
    // "1681,50" gives "1681" and "50"; "1681" alone gives an empty argument.
    tipTxt->SetText(pieces[0], pieces.HasIndex(1) ? pieces[1] : "");
    // A tip shown again after 1.5 seconds gets its full two, not the remaining half.
    closeTimer_.Cancel();
    closeTimer_ = Timer::After(this, kShownSeconds, [this] { Hide(); });
}

void TipUIPanel::Hide() {
    closeTimer_.Cancel();
    VoUIPage::Hide();
}

void TipUIPanel::UIOnDestroy() {
    closeTimer_.Cancel();
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
