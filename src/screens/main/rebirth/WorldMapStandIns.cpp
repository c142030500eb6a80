#include "screens/main/rebirth/RebirthUIPanel.h"

namespace fm {

void RebirthUIPanel::OnBuyCityBtnClick(int /*worldId*/) {}  // stand-in

}  // namespace fm
