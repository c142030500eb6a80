#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {

// stand-in
void UIMainMenuPanel::ManagerOver() {
    managerFlow = 0;
}

}  // namespace fm
