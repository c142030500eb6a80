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
    static inline List<int> des0{687, 688, 689, 725, 726};
    static inline List<int> des1{690, 691, 692, 727, 728};
    static inline List<int> des2{693, 694, 695, 729, 730};
    static inline List<int> des3{696, 697, 698, 731, 732};
    static inline List<int> des4{699, 700, 701, 733, 734};
    static inline List<int> des5{702, 703, 704, 735, 736};
    static inline List<int> des6{705, 706, 707, 737, 738};
    static inline List<int> des7{708, 709, 710, 739, 740};
    /// The eight groups above, in order.
    List<List<int>*> des{&des0, &des1, &des2, &des3, &des4, &des5, &des6, &des7};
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
    /// A stored description that is not one of the board's is logged and drawn anew.
    void KeepDescriptionsKnown();
    void ShowItem(ItemAirPlane& item) const;
    void FlyMaterials(const ItemAirPlane& item, int bonus);
    int materialsInFlight_ = 0;
};

}  // namespace fm
