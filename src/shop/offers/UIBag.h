#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "state/config/builtin/GrowBag.h"

namespace fm {

class Image;
class ItemChangeDirector;
class MyButton;
class MyText;

/// One row of the growth pack: the manager and the gems that a farm brings once the pack is owned.
class ItemBag : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Image> icon;
    Ref<Image> quality;
    /// The manager's first skill.
    Ref<MyText> addNum;
    Ref<MyText> gem;
    /// Which farm the row waits for.
    Ref<MyText> des;
    /// The claimed mark.
    Ref<Node> complete;
    Ref<MyButton> btnGet;
    /// The row, which is also its farm.
    int index = 0;

    /// Claims the row: for a pack that is owned and a farm that is open, once.
    void BtnGet();
    /// Shows the card of the row's manager.
    void OpenManagerNode();
    /// Shows row `row` as it stands.
    void Fill(int row);
};

/// The growth pack's popup on the main screen. Bought once, it holds a manager and gems for each farm, to be claimed as
/// each farm opens. Every opening brings the rows, the price and the buy button up to date and scrolls to the first
/// row that is still to claim.
class UIBag : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr const char* kBoughtKey = "Game_HasBuyBag";
    static constexpr const char* kClaimedKey = "Game_GrowBagManager";
    /// From one row to the next.
    static constexpr float kRowPitch = 279;

    /// Holds the rows, which are made from `itemBag` at the first opening.
    Ref<Node> grid;
    Ref<Node> itemBag;
    List<Ref<ItemBag>> items;
    /// The card of a row's manager, over the page.
    Ref<Node> managerNode;
    Ref<ItemChangeDirector> itemChangeDirector;
    Ref<MyText> price;
    Ref<MyButton> btnClose;
    Ref<Node> btnBuy;
    /// Says that the pack is owned, in the buy button's place.
    Ref<Node> owned;

    static bool IsBought();
    static bool IsClaimed(int row);
    /// Whether some row of an open farm waits to be claimed.
    static bool HasClaimable();
    /// The store's price, or the usual one while the store does not list the pack.
    static std::string LocalPrice();

    /// Shows the buy button unless the pack is owned, and the mark of an owned pack if it is; the main screen's red dot
    /// follows.
    void UpdateBtnBuy();
    void BtnBuy();
    void BtnClose();
    /// Shows the card of manager `giveId`.
    void BtnManagerInfo(int giveId);
    void BtnManagerInfoClose();
    /// Brings the page up to date, as at every opening.
    void Refresh();

protected:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace fm
