// The side tutorials of the arrival in a new world, the new player's pack and managers.

#include "foundation/save/ISave.h"
#include "screens/main/tutorial/GuideStep.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"

namespace fm {

void UIGuide::ComeGuideManager() {
    if (isGuide || !Data::IsOpenManager() || IsManagerGuide()) return;
    ISave::SetInt("Game_GuideManager", 1);
    // TODO(tutorial): the manager tutorial's first step, for a player who owns no manager yet.
}

void UIGuide::GuideZhuansheng() {}          // TODO(tutorial)
void UIGuide::GuideZhuansheng2() {}         // TODO(tutorial)
void UIGuide::GuideGuideZhuansheng3() {}    // TODO(tutorial)
void UIGuide::GuideNewPlayerActivity1() {}  // TODO(tutorial)
void UIGuide::GuideNewPlayerActivity2() {}  // TODO(tutorial)
void UIGuide::GuideNewPlayerActivity3() {}  // TODO(tutorial)
void UIGuide::GuideManager1() {}            // TODO(tutorial)
void UIGuide::GuideManager2() {}            // TODO(tutorial)
void UIGuide::GuideManager3() {}            // TODO(tutorial)
void UIGuide::GuideManager4() {}            // TODO(tutorial)
void UIGuide::GuideManager5() {}            // TODO(tutorial)
void UIGuide::GuideManager5_1() {}          // TODO(tutorial)
void UIGuide::GuideManager6() {}            // TODO(tutorial)
void UIGuide::GuideManager7() {}            // TODO(tutorial)

}  // namespace fm
