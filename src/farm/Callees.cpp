#include "farm/farms/FarmGridMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/items/AttributeMgr.h"
#include "traffic/paths/NavPathMgr.h"

// Neutral bodies for what the farms and the bubbles call of the game's state, the main screen and the paths, until
// those are built.

namespace fm {

void AttributeMgr::Init() {
    _attrDic.clear();
    open_ = true;  // TODO(items)
}

void AttributeMgr::ChangeAttributeValue(int attrId, double value) {
    if (!open_) return;
    auto& stored = _attrDic[attrId];
    if (!stored) stored = std::make_shared<Observable<double>>(0.0);
    stored->Set(value);  // TODO(items)
}

double AttributeMgr::GetAttributeValue(int id) const {
    const auto found = _attrDic.find(id);
    return found != _attrDic.end() ? found->second->Value() : 0;  // TODO(items)
}

void IGame::SetVIPLv(int type, int farmId) {
    vipLv[type][farmId] += 1;  // TODO(items)
}

Ref<UIMainMenuPanel> IGame::GetUIMain() {
    return UIMainMenuPanel::Current();  // TODO(boot)
}

Ref<Node> IGame::GetRootBubble() {
    const auto main = GetUIMain();
    return main ? main->rootBubble : nullptr;  // TODO(boot)
}

Ptr<const OrderedMap<int, Ref<Node>>> NavPathMgr::farmGridEnterPoints() const {
    return &farmGridEnterPoints_;  // TODO(paths)
}

}  // namespace fm
