#include "foundation/names/GamePath.h"
#include "screens/main/rebirth/RebirthUIPanel.h"

namespace fm {

// stand-in
RebirthUIPanel::RebirthUIPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {}

}  // namespace fm
