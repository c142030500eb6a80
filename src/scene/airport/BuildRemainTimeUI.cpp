/*
 * Shows the airport's building time as a text and a bar, or a sign once it is over. OnCreate finds
 * the parts by their paths under the node and hides both backgrounds. It keeps no clock:
 * AirPortObjMgr passes in the time left and the progress on every late update, and each call sets
 * the whole display afresh.
 */
#include "scene/airport/BuildRemainTimeUI.h"

#include <cmath>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr const char* kTimeLeftText = "235";
constexpr const char* kAlmostDoneText = "720";

}  // namespace

void BuildRemainTimeUI::Describe(Schema& /*schema*/) {}

void BuildRemainTimeUI::OnCreate() {
    // A part that isn't found under its path stays null and is skipped later, so renaming a child
    // in the prefab makes it drop out silently.
    completeBg = node->Child("completeBg");
    remainTimeBg = node->Child("remainTimeBg");
    if (const Ref<Node> text = node->Child("remainTimeBg/remainTimeTxt")) remainTimeTxt = text->Get<MyText>();
    if (const Ref<Node> fill = node->Child("remainTimeBg/remainTimeProgressImg")) {
        remainTimeProgressImg = fill->Get<Image>();
    }
    if (completeBg) oriScale = completeBg->LocalScale();
    if (remainTimeTxt) remainTimeTxt->SetContent("");
    if (completeBg) completeBg->SetActive(false);
    if (remainTimeBg) remainTimeBg->SetActive(false);
}

void BuildRemainTimeUI::OnDestroy() {
    // Ends tweens on the sign, so that none goes on working on it after this view is gone.
    if (completeBg) Tween::KillAll(completeBg);
}

void BuildRemainTimeUI::SetRemainTimeTxtAndProgress(double remainSeconds, float progress) {
    // Exactly 0 counts as over, while 0.4 seconds still show as 0 minutes and 0 seconds.
    const bool over = remainSeconds <= 0;
    if (!UIMainMenuPanel::TaiziOver()) {
        // Before the opening decorations are done the bar stays, and says the airport is about to open.
        if (remainTimeBg) remainTimeBg->SetActive(true);
        if (completeBg) completeBg->SetActive(false);
        if (over) {
            if (remainTimeTxt) remainTimeTxt->SetText(kAlmostDoneText);
            if (remainTimeProgressImg) remainTimeProgressImg->fillAmount = 1;
            return;
        }
    } else {
        if (remainTimeBg) remainTimeBg->SetActive(!over);
        if (completeBg) completeBg->SetActive(over);
        if (over) {
            if (remainTimeTxt) remainTimeTxt->SetContent("");
            return;
        }
    }
    // The fraction is cut off: 125.8 seconds become 125 and read as 2 minutes and 5 seconds.
    const int seconds = static_cast<int>(remainSeconds);
    if (remainTimeTxt)
        remainTimeTxt->SetText(kTimeLeftText, std::to_string(seconds / kSecondsPerMinute),
                               std::to_string(seconds % kSecondsPerMinute));
    if (remainTimeProgressImg) remainTimeProgressImg->fillAmount = progress;
}

}  // namespace fm
