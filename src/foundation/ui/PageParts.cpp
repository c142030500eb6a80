#include "foundation/ui/PageParts.h"

#include "engine/scene/Node.h"
#include "foundation/names/GameColor.h"
#include "foundation/ui/widgets/MyText.h"

namespace fm {

void SetShown(const Ref<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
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
