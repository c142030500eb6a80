#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Schema.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// A decoration's card on the farm office's decoration page: what it is and gives, what it takes, and a button that
/// builds it with materials or, for some, for an ad.
class ItemCommon : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Image> icon;
    Ref<MyText> tittle, des;
    /// The materials held against those needed, a text for each kind, each inside its picture.
    List<Ref<MyText>> need;
    List<Ref<Image>> needIma;
    Ref<Node> complete;
    Ref<MyButton> btnWatch, btnGet;
    Ref<MyText> btnGetText, lockDes;
    Ref<Node> locked, costText;
    /// Its parent is what shows.
    Ref<MyText> tip;
    /// The decoration's row in the table.
    int index = 0;

    /// Shows the decoration as it stands now.
    void Refresh();
    /// Builds it for an ad, without materials.
    void BtnWatch();
    /// Builds it with materials, or sends the player to the shop for the missing ones.
    void BtnGet();
    void WatchAdCallBack(bool success);
    /// The decoration is built: the camera goes to it, and it rises.
    void Success();

    /// Whether the materials held cover every amount that the row needs.
    static bool HasMaterials(int row);
    /// Whether more farms are open than the row needs.
    static bool IsOpen(int row);
    /// Whether the world lets decorations be built yet: in the first world, once the first farm is far enough.
    static bool PassesGate();

private:
    void OnStart() override;

    void ShowIcon();
    void ShowMaterials(bool cost);
    void Rise(float sizeBefore);

    std::string iconPath_;
};

}  // namespace fm
