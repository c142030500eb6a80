#pragma once

#include "engine/scene/Component.h"
#include "shop/offers/IQuillmoorUI.h"

namespace fm {

/// The task page as it was before the task list: a page that lies in the main screen and shows and hides itself.
/// Nothing makes or opens one now; the main screen keeps a place for it that stays empty.
class TaskPanelLogic : public Component, public IQuillmoorUI {
public:
    static void Describe(Schema&) {}

    void INIT() override {}
    void OPEN() override;
    void CLOSE() override;
    /// It keeps nothing.
    void ARCHIVE() override {}
};

}  // namespace fm
