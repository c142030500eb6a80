// The decorations page: a card for each decoration of the world, and how many are built.

#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/management/ItemCommon.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "state/IGame.h"
#include "state/config/builtin/FarmLittle.h"

namespace fm {

void UIBuildingInfo::UpdateCommon() {
    if (gridCommon && itemCommon && gridCommon->ChildCount() == 0) {
        for (int k = 0; k < FarmLittle::kRows; ++k) {
            if (FarmLittle::WorldIn[k] + 1 != IGame::worldIdCur) continue;
            // Cards show as the template is: active, under a parent that is not.
            const Ref<Node> card = itemCommon->Clone(gridCommon);
            card->SetLocalPosition(Vec3(0));
            card->SetLocalScale(1);
            const Ref<ItemCommon> item = card->Get<ItemCommon>();
            if (!item) continue;
            item->index = k;
            itemCommons.push_back(item);
        }
    }
    int built = 0;
    for (const Ref<ItemCommon>& card : itemCommons) {
        if (!card) continue;
        card->Refresh();
        if (IGame::GetUnlockLittle(FarmLittle::Name[card->index])) ++built;
    }
    const int cards = itemCommons.Count();
    // A world without decorations shows none built rather than dividing by nothing.
    if (progressCommon) progressCommon->SetValue(cards > 0 ? static_cast<float>(built) / cards : 0);
    if (progressCommonText) progressCommonText->SetContent(ToText(built) + "/" + ToText(cards));
}

}  // namespace fm
