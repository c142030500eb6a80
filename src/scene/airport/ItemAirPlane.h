#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class Button;
class Image;
class MyText;

/// One order's card on the airplane order board: whose order it is, what it brings, and its button.
class ItemAirPlane : public Component {
public:
    static void Describe(Schema& schema);

    Ref<MyText> time;
    Ref<MyText> personName;
    Ref<MyText> des;
    Ref<Image> icon;
    /// By material; each amount lies inside its icon, so hiding the icon hides both.
    List<Ref<MyText>> need;
    List<Ref<Image>> needIma;
    Ref<Button> btnBuy;
    Ref<Image> btnBuyIma;
    Ref<MyText> timeTop;
    Ref<MyText> timeCenter;
    Ref<MyText> timeBottom;
    Ref<Node> complete;
    Ref<Node> coin;
    Ref<Node> diamond;
    Ref<MyText> coinNumber;
    Ref<MyText> diamondNumber;
    /// The order it shows.
    int index = 0;

    /// The card's button: collects its order.
    void BtnBuy();
};

}  // namespace fm
