#include "screens/main/unlock/UIUnlockMatch.h"

namespace fm {

// TODO(unlock): the popup that shows what a box gave; until then the prize is handed over at once.
void UIUnlockMatch::OpenBox(int /*type*/, const std::string& /*amount*/, const std::function<void()>& onClose) {
    if (onClose) onClose();
}

}  // namespace fm
