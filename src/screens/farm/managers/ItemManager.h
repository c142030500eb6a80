#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// The card of one manager in the farm window's lists and offers, and in the free manager's popup: portrait in its
/// quality's frame, name, level, the farms it knows best and its skills. Whoever shows it fills it; its three buttons
/// go back to the farm window.
class ItemManager : public Component {
public:
    static void Describe(Schema& schema);

    /// Buys the offered person.
    void BtnBuy();
    /// Puts this card to work at the window's farm.
    void BtnChange();
    /// Feeds this card to the working manager; a card that has been trained asks first.
    void BtnTrain();

    Ref<Image> icon;
    Ref<Image> iconQuality;
    Ref<MyText> managerName;
    /// Holds the expertise badges; hidden when the manager knows every farm alike.
    Ref<Node> hasFarm;
    Ref<MyText> lv;
    /// One badge a farm of its expertise, in order.
    Ref<Node> grid;
    /// Its skill lines.
    List<Ref<MyText>> des;
    /// The price of an offer.
    Ref<MyText> need;
    /// The farm where the card works.
    Ref<Image> powerFarm;
    Ref<MyButton> btnBuy;
    Ref<MyButton> btnChange;
    Ref<MyButton> btnTrain;
    Ref<MyText> addExpTrain;
    /// The card's place among the player's cards; in an offer, the person.
    int personIndex = -1;
    int personId = -1;
};

/// One skill slot of the working manager on the farm window: its value with what the next star would make it, its
/// stars, and the level that opens it while it is locked.
class ItemFarmDirector : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Image> bg;
    Ref<MyText> power;
    List<Ref<Image>> starHight;
    Ref<Node> needNode;
    Ref<MyText> NeedLevel;
};

}  // namespace fm
