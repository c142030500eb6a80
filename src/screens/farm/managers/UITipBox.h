#pragma once

#include "engine/scene/Component.h"

namespace fm {

class ItemManager;
class MyButton;
class MyText;

/// Asks before the farm window trains its manager with a card that has been trained itself, since that training is
/// used up with it. The box charges nothing: confirming hands the card back to the window's training.
class UITipBox : public Component {
public:
    static void Describe(Schema& schema);

    /// Opens the box for that card, in place of any it held.
    void Open(Ref<ItemManager> row);
    /// Trains with the held card and closes; nothing while the card is gone.
    void BtnSure();
    void BtnClose();
    void BtnCancle();

    Ref<MyText> msg;
    Ref<MyButton> btnSure, btnCancle, btnClose;
    /// The card that a confirmation uses up; empty while the box is closed.
    Ref<ItemManager> temp;

protected:
    void OnStart() override;
};

}  // namespace fm
