// The main screen's side of the treasure box and the lucky wheel: the gold box's life, the wait for the next box, and
// the wheel's badge.

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/box/BoxConterller.h"
#include "scene/box/PinOver.h"
#include "scene/box/UIBox.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

// Set to 1 once the condition in TaiziOver is met; a value other than 1 leaves the world number to
// decide.
constexpr const char* kTaiziOverKey = "Game_TaiziOver";
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// Minutes are not wrapped at an hour, so 3725 seconds would read 62:05. Expects a count that is
// not negative.
std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace

bool UIMainMenuPanel::TaiziOver() {
    return ISave::GetInt(kTaiziOverKey) == 1 || IGame::worldIdCur > 1;
}

void UIMainMenuPanel::UpdateBoxUI() {
    // ObjMgr::UpdateBoxLife counts this time down; at 0 no life is running and the label keeps its
    // last text.
    if (ObjMgr::box_Time <= 0 || !timeBox) return;
    const int whole = static_cast<int>(std::floor(ObjMgr::box_Time));
    timeBox->SetContent(MinutesAndSeconds(whole % kSecondsPerHour));
}

void UIMainMenuPanel::UpdateBoxComing() {
    const Ref<ObjMgr> hub = ObjMgr::Current();
    // The wait stands still while a box is out, and ObjMgr::ForgetBox puts it back to 0 when that
    // box goes.
    if (!hub || !hub->boxController || hub->boxController->isBox) return;
    const float refresh = ValueClass::chestrefresh[0];
    ObjMgr::boxComing_Time += Time::Delta();
    if (ObjMgr::boxComing_Time > refresh) {
        // The wait starts over even if no box comes, so a refusal in ShowBox, such as every kind
        // being at its daily limit, costs another full wait. The -1 asks for a random kind.
        ObjMgr::boxComing_Time = 0;
        if (TaiziOver()) hub->ShowBox(-1, true);
    }
    if (!timeBoxComing) return;
    const int left = std::max(0, static_cast<int>(std::floor(refresh - ObjMgr::boxComing_Time)));
    timeBoxComing->SetContent(MinutesAndSeconds(left));
}

void UIMainMenuPanel::UpdateBoxComingPos() {
    const Ref<ObjMgr> hub = ObjMgr::Current();
    if (!hub || !hub->boxController || !timeBoxComingNode) return;
    PinOver(timeBoxComingNode, hub->boxController->node->Position(), -addPos);
}

void UIMainMenuPanel::UpdateTurnReddot() {
    if (!turntableLeftTime || !uiBox) return;
    // Read from the save, so the badge is right before the wheel has been opened.
    const int left = uiBox->InitLeftTime();
    if (turntableRedDot) turntableRedDot->SetActive(left > 0);
    if (left > 0) turntableLeftTime->SetContent(std::to_string(left));
}

}  // namespace fm
