// The main screen's airport button: when it shows, and the time to the next order on it.

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr const char* kAllCollectedText = "365";
constexpr float kHideDelay = 300;

}  // namespace

// In worlds below 2 the button waits for the first farm's price level: with a threshold of 25,
// level 24 hides it and 25 shows it. From world 2 on the farm does not matter.
void UIMainMenuPanel::UpdateBtnAirPlane() {
    if (!objAirPlane) return;
    const Ref<FarmInfo> firstFarm = Data::GetFarmInfo(0);
    const bool tooEarly = IGame::worldIdCur < 2 && (!firstFarm || firstFarm->priceLv < ValueClass::onlinetask[0]);
    objAirPlane->SetActive(!tooEarly && !IGame::isOver());
}

void UIMainMenuPanel::HiddenBtnAirPlane() {
    if (!IGame::isOver()) return;
    Timer::After(this, kHideDelay, [this] {
        // Asked again when the timer fires, since new orders may have come during the wait.
        if (objAirPlane && IGame::isOver()) objAirPlane->SetActive(false);
    });
}

void UIMainMenuPanel::UpdateFreeAirport() {
    const Ref<MyText> label = textAirPlane;
    // A hidden button needs no text, so the work is skipped.
    if (!label || !objAirPlane || !objAirPlane->IsActiveInHierarchy()) return;
    if (IGame::isOver()) {
        label->SetText(kAllCollectedText);
        return;
    }
    // Rounded down and kept from going negative: 65.9 reads "01:05" and -0.5 reads "00:00".
    const int seconds = std::max(0, static_cast<int>(std::floor(IGame::GetNearTime())));
    label->SetContent(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace fm
