#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {

// The main screen times the visits and shows their button; these are its entry points.
void UIMainMenuPanel::VipArrive() {}        // stand-in
void UIMainMenuPanel::VipGoToShip() {}      // stand-in
void UIMainMenuPanel::VipCancle() {}        // stand-in
void UIMainMenuPanel::VipWatchSuccess() {}  // stand-in

}  // namespace fm
