#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// A farm's row on the build page of the farm management window: its picture, name and price, a button that buys it,
/// and while it is being built one that looks at the site. The page fills it; the world's page reuses it without the
/// buttons.
class ItemBuildInfo : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Image> icon;
    Ref<MyText> buildName;
    /// Shown once the farm is bought.
    Ref<Node> hasBuy;
    Ref<MyButton> btnBuy;
    Ref<MyText> tip;
    Ref<Node> tipBg;
    Ref<MyText> needPrice;
    /// Shown while the farm is a construction site.
    Ref<MyButton> btnIsBuildingObj;
    Ref<MyText> buildTime;
    int farmId = 0;
    Ref<MyText> buildInfo;

    /// Pays for the farm and makes its site. Nothing for a farm that is open or being built.
    void BtnBuy();
    /// Closes the window, looks at the site, and offers to finish it if it is not.
    void BtnIsBuildingObj();

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace fm
