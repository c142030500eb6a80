// Neutral bodies for what other parts of the main screen will bring.

#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {

void UIMainMenuPanel::BtnBagHidden() {}  // stand-in

}  // namespace fm
