#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class ItemUpgrade;
class RectTransform;

/// The page of upgrade cards, a popup of the main screen. It lists every card that can be collected in this world,
/// in sections by kind, and leads to the shop where boxes of cards are sold. It keeps nothing between openings: each
/// one lays it out anew from the player's cards.
class UIUpgrade : public Component {
public:
    static void Describe(Schema& schema);

    /// The first card that belongs to a farm; the farms' price cards follow in farm order, then their speed cards.
    static constexpr int normalUpgrade = 8;

    /// The card that the page copies, and the glow that the one card of the highest kind wears.
    Ref<Node> ItemUpgrade;
    Ref<Node> ItemUpgradeCardEffect;
    /// Holds the sections' headings and the cards; it grows downwards from its top.
    Ref<RectTransform> grid;
    List<Ref<fm::ItemUpgrade>> items;
    /// A section's heading, with its text.
    Ref<Node> itemTittle;
    /// Tells that something in the shop is free.
    Ref<Node> redPoint;

    /// After the main screen has opened it.
    void Open();
    /// Opens it on a farm's cards.
    void GotoFarm(int farmId);
    /// When the shop closes over it: the cards may have changed.
    void UpdateBack();
    void UpdateItems();
    void BtnClose();
    /// Leads to the shop.
    void BtnToLucky();
    /// Buys one level of a card for gems.
    void BtnUpgrade(int card);

    /// The cards that the page lists now, section by section.
    static List<List<int>> ListedCards();

private:
    void Size();
    void ShowRedPoint();
    void AddHeading(int card, float y);
    void AddCard(int card, float x, float y);
};

}  // namespace fm
