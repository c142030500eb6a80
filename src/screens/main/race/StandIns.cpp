// Neutral bodies for what the race calls in features that are being built beside it.

#include "screens/main/tutorial/UIGuide.h"
#include "screens/main/unlock/UIUnlockMatch.h"

namespace fm {

// stand-in
void UIUnlockMatch::Open(int /*level*/, const std::function<void()>& onClose) {
    if (onClose) onClose();
}

// stand-in
void UIGuide::ComeMatch() {}

}  // namespace fm
