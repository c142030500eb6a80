#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyButton;
class MyText;
class UIFarmUp;
struct FarmGeneralizeData;
struct FarmInfo;

/// One VIP row of the farm window: VIP customers (0), VIP workers (1) or crop strengthening (2). It shows the kind's
/// name, level and bonus now and at the next level, and what the next level costs against what the player has; its
/// button raises the level through the window, which asks the farm level controller to charge it.
class ItemFarmUp : public Component {
public:
    static void Describe(Schema& schema);

    void BtnLvUp();

    /// Fills the row for a farm from the VIP view data, which must have been refreshed for that farm. A row whose
    /// level has no table row is hidden rather than show another farm's figures.
    void Show(const FarmInfo& farm, const FarmGeneralizeData& data);

    Ref<MyText> level, cur, next, desBtn;
    Ref<Node> arrow, max;
    Ref<MyButton> btnLvUp;
    Ref<MyText> need;
    int index = 0;
    /// The pictures of the item that pays for the next level, on the button and beside what the player has.
    Ref<Image> costIcon, haveIcon;
    Ref<MyText> have;

protected:
    void OnStart() override;
};

}  // namespace fm
