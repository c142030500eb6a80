// The main screen's gates that this feature reads before their own feature is built.

#include "foundation/save/ISave.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"

namespace fm {

// stand-in
bool UIMainMenuPanel::TaiziOver() {
    return ISave::GetInt("Game_TaiziOver", 0) == 1 || IGame::worldIdCur > 1;
}

}  // namespace fm
