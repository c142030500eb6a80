/*
 * Helpers with which pages switch their parts on and off, restart effects and mark chosen tabs. A
 * null reference is skipped, and `ShowTabs` works through `SetShown` and `PaintTab`, so a tab
 * without a title still gets its mark.
 */
#include "foundation/ui/PageParts.h"

#include "engine/scene/Node.h"
#include "foundation/names/GameColor.h"
#include "foundation/ui/widgets/MyText.h"

namespace fm {

void SetShown(const Ref<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void Replay(const Ref<Node>& effect) {
    if (!effect) return;
    // Going off first makes the next line a real change even if the effect is already on.
    effect->SetActive(false);
    effect->SetActive(true);
}

void ReplayAt(const Ref<Node>& effect, Vec3 at) {
    if (!effect) return;
    effect->SetPosition({at.x, at.y, effect->Position().z});
    Replay(effect);
}

void PaintTab(const Ref<MyText>& title, bool chosen) {
    if (title) title->color = chosen ? GameColor::tabSelectColor : GameColor::tabUnselectColor;
}

void ShowTabs(std::initializer_list<TabParts> tabs) {
    for (const TabParts& tab : tabs) {
        SetShown(tab.mark, tab.chosen);
        PaintTab(tab.title, tab.chosen);
    }
}

}  // namespace fm
