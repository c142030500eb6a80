/*
 * Binds button handlers after clearing them from both events, and unbinds them again; the button
 * must not be null.
 */
#include "foundation/ui/ExtraEngine.h"

#include "foundation/ui/widgets/MyButton.h"

namespace fm {

void ExtraEngine::Bind(Ref<MyButton> target, const Action& cb, bool isAuto, bool isGuide) {
    target->RemoveBtnDownEvent(cb);
    target->RemoveBtnClickEvent(cb);
    target->AddBtnEvent(cb, target->isAutoClick || isAuto, isGuide);
}

void ExtraEngine::UnBind(Ref<MyButton> target, const Action& cb) {
    // The button's present mode picks the event, so isAutoClick must not have changed since
    // binding.
    if (target->isAutoClick) {
        target->RemoveBtnDownEvent(cb);
        target->isPress = false;
    } else {
        target->RemoveBtnClickEvent(cb);
    }
}

}  // namespace fm
