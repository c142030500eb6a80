/*
 * Passes the presses on a manager card to the farm window, and registers the members of the card
 * and of the skill slot with the schema. The card changes no game state itself: each handler finds
 * the window through the main screen and hands over the card, from which the receiver learns who
 * is meant. Only training may take a detour through a question box.
 */
#include "screens/farm/managers/ItemManager.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/managers/UITipBox.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"

namespace fm {
namespace {

// Looked up at each press and not kept. It is null without a main screen, and the press then does
// nothing.
Ref<UIFarmUp> Window() {
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    return main ? main->uiFarmUp : nullptr;
}

}  // namespace

void ItemManager::Describe(Schema& schema) {
    schema.OptionalField("icon", &ItemManager::icon);
    schema.OptionalField("iconQuality", &ItemManager::iconQuality);
    schema.OptionalField("managerName", &ItemManager::managerName);
    schema.OptionalField("hasFarm", &ItemManager::hasFarm);
    schema.OptionalField("lv", &ItemManager::lv);
    schema.OptionalField("grid", &ItemManager::grid);
    schema.OptionalField("des", &ItemManager::des);
    schema.OptionalField("need", &ItemManager::need);
    schema.OptionalField("powerFarm", &ItemManager::powerFarm);
    schema.OptionalField("btnBuy", &ItemManager::btnBuy);
    schema.OptionalField("btnChange", &ItemManager::btnChange);
    schema.OptionalField("btnTrain", &ItemManager::btnTrain);
    schema.OptionalField("addExpTrain", &ItemManager::addExpTrain);
    schema.Field("personIndex", &ItemManager::personIndex);
    schema.Field("personId", &ItemManager::personId);
    schema.Method("BtnBuy", &ItemManager::BtnBuy);
    schema.Method("BtnChange", &ItemManager::BtnChange);
    schema.Method("BtnTrain", &ItemManager::BtnTrain);
}

void ItemManager::BtnBuy() {
    if (const Ref<UIFarmUp> window = Window()) window->BtnBuyManager(Ref<ItemManager>(this));
}

void ItemManager::BtnChange() {
    if (const Ref<UIFarmUp> window = Window()) window->BtnChange(Ref<ItemManager>(this));
}

void ItemManager::BtnTrain() {
    // HasIndex has to come first, since personIndex may be -1 or lie outside the training list. A
    // card at training level 2 asks first; one at 0 goes straight on.
    const bool trainedBefore = IGame::managerLvTrain.HasIndex(personIndex) && IGame::managerLvTrain[personIndex] > 0;
    if (trainedBefore) {
        const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
        const Ref<UITipBox> box = main ? main->uiTipBox : nullptr;
        if (box) {
            box->Open(Ref<ItemManager>(this));
            // The box has the card now, so training must not start here as well. Without a box the
            // press falls through to the window.
            return;
        }
    }
    if (const Ref<UIFarmUp> window = Window()) window->BtnManagerTrain(Ref<ItemManager>(this));
}

void ItemFarmDirector::Describe(Schema& schema) {
    schema.OptionalField("bg", &ItemFarmDirector::bg);
    schema.OptionalField("power", &ItemFarmDirector::power);
    schema.OptionalField("starHight", &ItemFarmDirector::starHight);
    schema.OptionalField("needNode", &ItemFarmDirector::needNode);
    schema.OptionalField("NeedLevel", &ItemFarmDirector::NeedLevel);
}

}  // namespace fm
