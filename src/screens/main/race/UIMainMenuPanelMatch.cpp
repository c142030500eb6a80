// The main screen's side of the farm race: the clock that offers a race, runs it and finishes it, and the three
// buttons that show where it stands.

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioName.h"
#include "foundation/ui/behaviours/Animation_MoveX.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/race/MatchKeys.h"
#include "screens/main/race/UIMatch.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

/// What a race just entered has run, as stored: enough for the next start to see it under way.
constexpr float kJustEntered = 0.001f;

// The race buttons are optional fields, so a screen without them passes null here.
void Show(const Ref<Animation_MoveX>& button, bool shown) {
    if (button) button->node->SetActive(shown);
}

// A missing button counts as standing still.
bool Sliding(const Ref<Animation_MoveX>& button) {
    return button && button->IsTweenning();
}

void ShowLeft(const Ref<MyText>& text, float total, float done) {
    if (text) text->SetContent(MatchKeys::Countdown(total - done));
}

}  // namespace

// The fields are all optional: a screen without the race's widgets still loads, and the code below
// checks each one before use.
void UIMainMenuPanel::DescribeMatch(Schema& schema) {
    schema.OptionalField("btnMatch", &UIMainMenuPanel::btnMatch);
    schema.OptionalField("btnMatching", &UIMainMenuPanel::btnMatching);
    schema.OptionalField("btnMatchOver", &UIMainMenuPanel::btnMatchOver);
    schema.OptionalField("matchTick", &UIMainMenuPanel::matchTick);
    schema.OptionalField("matching", &UIMainMenuPanel::matching);
    schema.OptionalField("matchShowTime", &UIMainMenuPanel::matchShowTime);
    schema.OptionalField("matchingDuring", &UIMainMenuPanel::matchingDuring);
    schema.Method("BtnMatch", &UIMainMenuPanel::BtnMatch);
    schema.Method("BtnMatching", &UIMainMenuPanel::BtnMatching);
    schema.Method("BtnMatchOver", &UIMainMenuPanel::BtnMatchOver);
}

// Restores the race after a start. The buttons are hidden first, then the stored clocks and the
// stored flag decide which of them shows; while the race waits to be offered, none does.
void UIMainMenuPanel::InitMatch() {
    const Ref<FarmInfo> first = Data::GetFarmInfo(0);
    // The lock concerns world 1 only, and a missing first farm counts as locked. With all three
    // states off, UpdateMatcing does nothing.
    const bool locked = IGame::worldIdCur == 1 && (!first || first->priceLv < ValueClass::battle[0]);
    Show(btnMatch, false);
    Show(btnMatching, false);
    Show(btnMatchOver, false);
    if (locked) {
        isTiming = isDuring = isMatching = false;
        return;
    }
    matchCount = Preferences::GetFloat(MatchKeys::kMatchCount, 0);
    duringCount = Preferences::GetFloat(MatchKeys::kDuringCount, 0);
    matchingCount = Preferences::GetFloat(MatchKeys::kMatchingCount, 0);
    // No state is stored as such: a clock above zero means that its phase was running. A stored
    // matching clock of 0.001 is enough to resume the race.
    isDuring = duringCount > 0;
    isMatching = matchingCount > 0;
    const bool over = Preferences::GetInt(MatchKeys::kMatchOver, 0) == 1;
    // A finished race outranks the clocks, since the stored matching clock may still hold the last
    // periodic save from before the finish.
    if (over) isDuring = isMatching = false;
    isTiming = !isDuring && !over && !isMatching;
    Show(btnMatch, isDuring);
    Show(btnMatching, isMatching);
    Show(btnMatchOver, over);
}

// Moves the clocks on by one frame. Waiting leads to the offer; the offer lapses back into waiting
// unless StartMatch turns it into a race; a race ends in the result button, and only ResetMatch
// starts the waiting again. The blocks are tested in turn, so an offer made in the first already
// runs its first frame in the second.
void UIMainMenuPanel::UpdateMatcing() {
    const float dt = Time::Delta();
    if (isTiming) {
        // The wait for an offer stands still during the guide.
        if (UIGuide::isGuide) return;
        matchCount += dt;
        if (matchCount > matchShowTime) {
            if (IGame::ViewIsOpen()) {
                // An open view puts the offer off by about a second. With a wait of 100, a count
                // of 100.02 drops to 99.02 and is tried again once it passes 100.
                matchCount -= 1;
            } else {
                isTiming = false;
                isDuring = true;
                if (btnMatch) btnMatch->Come();
                UIGuide::ComeMatch();
                AudioController::Instance().SoundPlay(AudioName::match_start);
            }
        }
    }
    if (isDuring) {
        ShowLeft(matchTick, matchingDuring, duringCount);
        duringCount += dt;
        // The offer was not taken: the wait starts again from zero.
        if (duringCount > matchingDuring) {
            isDuring = false;
            duringCount = 0;
            isTiming = true;
            matchCount = 0;
            if (btnMatch) btnMatch->Back();
        }
    }
    if (isMatching) {
        ShowLeft(matching, matchingTime, matchingCount);
        if (uiMatch && uiMatch->node->IsActive()) uiMatch->ShowRaceLeft(matchingTime - matchingCount);
        matchingCount += dt;
        if (matchingCount > matchingTime) {
            isMatching = false;
            matchingCount = 0;
            // A copy of the reference goes into the callback, which then does not depend on this
            // screen.
            const Ref<Animation_MoveX> over = btnMatchOver;
            if (btnMatching && btnMatching->node->IsActive()) {
                btnMatching->Back([over] {
                    if (over) over->Come();
                });
            } else if (over) {
                over->Come();
            }
            // Written at the moment of the finish, so that InitMatch brings the result button back
            // if the game is left before collecting.
            Preferences::SetInt(MatchKeys::kMatchOver, 1);
            AudioController::Instance().SoundPlay(AudioName::match_end);
        }
    }
}

void UIMainMenuPanel::BtnMatch() {
    if (Sliding(btnMatch) || !uiMatch) return;
    OpenUI(uiMatch->node);
    uiMatch->OpenUI(0);
}

void UIMainMenuPanel::BtnMatching() {
    if (Sliding(btnMatch) || !uiMatch) return;
    OpenUI(uiMatch->node);
    // View 0 serves the running race as well; UIMatch switches its buttons by isMatching.
    uiMatch->OpenUI(0);
}

void UIMainMenuPanel::BtnMatchOver() {
    if (Sliding(btnMatch) || !uiMatch) return;
    OpenUI(uiMatch->node);
    uiMatch->OpenUI(1);
    AudioController::Instance().SoundPlay(AudioName::match_click_show);
}

// Called by UIMatch::BtnEnter once the fee has been taken.
void UIMainMenuPanel::StartMatch() {
    duringCount = 0;
    isTiming = isDuring = false;
    isMatching = true;
    // Stored at once with the coins that paid the fee: until the next periodic save a crash would otherwise bring the
    // offer back to be paid for again, or lose the race that the fee has paid for.
    Preferences::SetFloat(MatchKeys::kDuringCount, 0);
    // InitMatch resumes a race only when this value is above zero, and a fresh race has run 0
    // seconds, so 0.001 is stored instead. The live clock is not touched.
    Preferences::SetFloat(MatchKeys::kMatchingCount, std::max(matchingCount, kJustEntered));
    PlayerMgr::Instance().SaveData();
    const Ref<Animation_MoveX> running = btnMatching;
    // A visible offer button slides out first, and the running one comes in from its callback.
    if (btnMatch && btnMatch->node->IsActive()) {
        btnMatch->Back([running] {
            if (running) running->Come();
        });
    } else if (running) {
        running->Come();
    }
}

// Clears the race both in memory and in storage; clearing only one would let the old state return
// at the next start or the next save. The wait for the next offer starts from zero.
void UIMainMenuPanel::ResetMatch() {
    if (btnMatchOver) btnMatchOver->Back();
    matchCount = duringCount = matchingCount = 0;
    isTiming = true;
    isDuring = isMatching = false;
    Preferences::SetInt(MatchKeys::kMatchOver, 0);
    Preferences::SetFloat(MatchKeys::kMatchCount, 0);
    Preferences::SetFloat(MatchKeys::kDuringCount, 0);
    Preferences::SetFloat(MatchKeys::kMatchingCount, 0);
}

void UIMainMenuPanel::ResetMatchTime() {
    // The clock's test is a strict greater-than, so the offer comes with the next frame that adds
    // time, provided the race is in its waiting state.
    matchCount = matchShowTime;
}

}  // namespace fm
