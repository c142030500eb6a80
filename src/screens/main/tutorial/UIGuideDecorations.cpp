// The side tutorials of the shop's gold box, the decorations with the treasure box, and the lucky wheel.

#include "screens/main/tutorial/GuideStep.h"
#include "screens/main/tutorial/UIGuide.h"

namespace fm {

void UIGuide::GuideShopBox() {}               // TODO(tutorial)
void UIGuide::GuideShopBox2() {}              // TODO(tutorial)
void UIGuide::GuideShopBox3() {}              // TODO(tutorial)
void UIGuide::GuideShopBox4() {}              // TODO(tutorial)
void UIGuide::GuideZhuangshi() {}             // TODO(tutorial)
void UIGuide::GuideZhuangshi2() {}            // TODO(tutorial)
void UIGuide::GuideZhuangshiClose() {}        // TODO(tutorial)
void UIGuide::GuideZhuangshi3() {}            // TODO(tutorial)
void UIGuide::GuideZhuangshi4() {}            // TODO(tutorial)
void UIGuide::GuideZhuangshi5() {}            // TODO(tutorial)
void UIGuide::GuideZhuangshi6() {}            // TODO(tutorial)
void UIGuide::GuideTurnplate_Entry() {}       // TODO(tutorial)
void UIGuide::GuideTurnplate_ClickStart() {}  // TODO(tutorial)
void UIGuide::GuideTurnplate_CloseUI() {}     // TODO(tutorial)

}  // namespace fm
