#pragma once

#include "engine/core/List.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace fm {

class Image;
class ItemAirPlane;
class MyText;

/// The airplane order board: the day's five orders, each ready after its minutes of play, and collected here for
/// building materials, coins and gems. The play clock and the orders' states belong to `IGame`.
class UIAirPlane : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Node> grid;
    /// The card that is copied for each order; it lies outside `grid`.
    Ref<Node> itemAirPlane;
    /// The play time of the day, up to the last order.
    Ref<Image> progress;
    Ref<MyText> tip;
    /// The button's faces: waiting, ready.
    List<Sprite> getType;
    /// The minutes along the bar, by order.
    List<Ref<MyText>> uiTimes;
    /// The portraits, by order.
    List<Sprite> personIcon;
    List<Ref<ItemAirPlane>> items;
    double coinMin = 0;

    /// The description texts, in eight groups of five. Shared by every board of the run; an id drawn is taken out
    /// of its group until the group is empty, and then the group is whole again.
    static List<List<int>>& des();
    /// The groups as they are at the start.
    static List<List<int>> FreshGroups();

    /// Refreshes the cards and shows the tip. Called once the main screen has opened the page.
    void Open();
    /// Rebuilds the cards; nothing while the page is hidden.
    void UpdateItems();
    /// Collects a ready order; nothing for an order that is not ready.
    void BtnBuy(int index);
    void BtnClose();
    /// Draws a description text id for a card.
    int GetDes();
    void TimeOver();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void MakeItems();
    void DrawDescriptions();
    void ShowItem(ItemAirPlane& item) const;
    void FlyMaterials(const ItemAirPlane& item, int bonus);
    int materialsInFlight_ = 0;
};

}  // namespace fm
