// The side tutorials of the race, the airport, double income, rebirth and the next farms.

#include "screens/main/tutorial/GuideStep.h"
#include "screens/main/tutorial/UIGuide.h"

namespace fm {

void UIGuide::ComeMatch() {}                                // TODO(tutorial)
void UIGuide::ComeAirGet() {}                               // TODO(tutorial)
void UIGuide::ComeAirGet2(Ref<Node> /*target*/) {}          // TODO(tutorial)
void UIGuide::ComeAirGet3() {}                              // TODO(tutorial)
void UIGuide::ComeGuideDouble(Ref<Node> /*target*/) {}      // TODO(tutorial)
void UIGuide::ComeGuideDoubleOver(Ref<Node> /*target*/) {}  // TODO(tutorial)
void UIGuide::ComeGuideDouble2(Ref<Node> /*target*/) {}     // TODO(tutorial)
void UIGuide::ComeCloseGuideDouble() {}                     // TODO(tutorial)
void UIGuide::ComeReborn(Ref<Node> /*target*/) {}           // TODO(tutorial)
void UIGuide::ComeReborn2() {}                              // TODO(tutorial)
void UIGuide::ComeUpgradeFarm() {}                          // TODO(tutorial)
void UIGuide::ComeUpgradeFarm2(Ref<Node> /*buyBtn*/) {}     // TODO(tutorial)
void UIGuide::ComeUpgradeFarm3() {}                         // TODO(tutorial)
void UIGuide::ComeUpgradeFarm4() {}                         // TODO(tutorial)
void UIGuide::GuideFanqie() {}                              // TODO(tutorial)

}  // namespace fm
