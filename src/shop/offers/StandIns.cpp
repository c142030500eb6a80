// Neutral bodies for what other features declare and build.

#include "screens/main/tutorial/UIGuide.h"

namespace fm {

void UIGuide::GuideNewPlayerActivity1() {}  // stand-in
void UIGuide::GuideNewPlayerActivity3() {}  // stand-in

}  // namespace fm
