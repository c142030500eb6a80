#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class RectTransform;

/// Shows which cards a kind of box can give, as the player holds them now. Each kind has its own list, filled at its
/// first showing and kept for the rest of the world. The page must start switched on: it hides itself when it starts.
class CardAchievementLogic : public Component {
public:
    static void Describe(Schema& schema);

    /// The card that the lists copy.
    Ref<Node> preObj_ItemUpgrade;
    /// A list for each kind of box, by its row in the table of boxes.
    List<Ref<RectTransform>> contents;

    /// After the double-income page: the cards of a kind of box.
    void Open(int tag);
    void Close();

private:
    void OnStart() override;
    void Fill(int tag);
};

}  // namespace fm
