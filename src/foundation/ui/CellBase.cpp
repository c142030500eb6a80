/*
 * Rebinds a row's button by first taking the handler off both the press and click events; a null
 * button is skipped.
 */
#include "foundation/ui/CellBase.h"

#include "foundation/ui/widgets/MyButton.h"

namespace fm {

void CellBase::AddUIEventListener(Ref<MyButton> btn, const Action& cb, bool isAuto, bool isGuide) {
    if (!btn) return;
    btn->RemoveBtnDownEvent(cb);
    btn->RemoveBtnClickEvent(cb);
    btn->AddBtnEvent(cb, isAuto, isGuide);
}

}  // namespace fm
