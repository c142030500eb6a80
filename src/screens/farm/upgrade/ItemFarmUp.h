#pragma once

#include "engine/scene/Component.h"

namespace fm {

class MyButton;
class MyText;
class UIFarmUp;

/// One VIP row of the farm window: VIP customers (0), VIP workers (1) or crop strengthening (2). Its button raises the
/// kind's level through the window; what the row shows is left to whoever fills it.
class ItemFarmUp : public Component {
public:
    static void Describe(Schema& schema);

    void BtnLvUp();

    Ref<MyText> level, cur, next, desBtn;
    Ref<Node> arrow, max;
    Ref<MyButton> btnLvUp;
    Ref<MyText> need;
    int index = 0;

protected:
    void OnStart() override;
};

}  // namespace fm
