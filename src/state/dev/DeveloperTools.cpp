/*
 * Reads the developer switch from the engine's options at each call and gates the key grants and
 * the overlay on it. The coin lookup is not gated, so its callers decide when it applies.
 */
#include "state/dev/DeveloperTools.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "foundation/ui/VoUIRoot.h"
#include "foundation/util/GOUtil.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr double kCoinsAtKey = 1000;
constexpr double kGemsAtKey = 100;
constexpr const char* kDoubleCoinPath =
    "UIRoot/FixedRoot/MainMenuPanel/bottom/rightBottom/rightContent/doubleBtn/doubleCoin";

}  // namespace

bool DeveloperTools::On() {
    return Engine::Current().Options().developer;
}

void DeveloperTools::GrantByKeys() {
    if (!On() || Input::TextEntry()) return;
    if (Input::KeyDown(Key::A)) PlayerMgr::Instance().AddItem(Item::Coin, kCoinsAtKey, ItemGetType::Normal);
    if (Input::KeyDown(Key::B)) PlayerMgr::Instance().AddItem(Item::Gem, kGemsAtKey, ItemGetType::Normal);
}

void DeveloperTools::Show() {
    if (!On()) return;
    VoUIRoot& root = VoUIRoot::Instance();
    // The child's name marks the overlay as present, so a second call ends here. The new node must
    // therefore get this same name below, or each call would add another copy.
    if (root.root->Child(std::string_view{kNodeName})) return;
    const Ref<Node> tools = GOUtil::CreateGO(kTemplate, root.root, false);
    if (!tools) return;
    tools->SetName(kNodeName);
    tools->MoveToLastSibling();
}

Ref<Node> DeveloperTools::DoubleCoin() {
    if (const Ref<Node> found = Node::FindEvenInactive(kDoubleCoinPath)) return found;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    return main ? main->doubleCoin : nullptr;
}

}  // namespace fm
