// Neutral bodies for what the race calls in features that are being built beside it.

#include "screens/main/tutorial/UIGuide.h"

namespace fm {

// stand-in
void UIGuide::ComeMatch() {}

}  // namespace fm
