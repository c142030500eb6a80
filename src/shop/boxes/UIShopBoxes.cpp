// The two boxes of the shop: their timers, their buttons and the red dot.

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/save/ISave.h"
#include "foundation/save/TempValue.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boxes/UIShop.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// Ids of texts, not words to show. The two time texts are given hours, minutes and seconds as
// arguments.
constexpr const char* kGoldTimeText = "1140";
constexpr const char* kFreeTimeText = "1139";
constexpr const char* kFreeWord = "1166";
constexpr const char* kLimitText = "1718";
// Faces of the box buttons among the button pictures.
constexpr int kGoldEnabledFace = 3;
// Both boxes share this face; only their enabled faces differ.
constexpr int kDisabledFace = 4;
constexpr int kFreeEnabledFace = 5;

/// The stored date, or none when it is missing or cannot be read.
std::optional<DateTime> StoredDate(const char* key) {
    // A missing date is an ordinary case and passes silently, while text that fails to parse is
    // logged. Callers get none for both and choose the fallback themselves.
    const std::string text = ISave::GetString(key);
    if (text.empty()) return std::nullopt;
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) Log::Error("The box shop's date {} is no date: '{}'; the box starts again", key, text);
    return date;
}

void StoreNow(const char* key) {
    ISave::SetString(key, Time::Now().ToString());
}

/// Whole seconds since `since`, never below 0 so that a clock set back only lengthens the wait.
int SecondsSince(DateTime since) {
    const double seconds = Time::Now().SecondsSince(since);
    // The cast drops the fraction, so 59.9 seconds count as 59 and a wait ends only on a full
    // second.
    return seconds > 0 ? static_cast<int>(seconds) : 0;
}

/// The wait left, as hours, minutes and seconds into the countdown's text.
void ShowWait(const Ref<MyText>& text, const char* id, float wait, int elapsed) {
    // With a wait of 7425 and 100 seconds elapsed, 7325 are left: 7325 / 3600 gives 2 hours, the
    // remaining 125 / 60 gives 2 minutes, and 7325 % 60 gives 5 seconds. An overrun wait shows
    // zeros, not negative numbers.
    const int left = std::max(0, static_cast<int>(wait - static_cast<float>(elapsed)));
    text->SetText(id, std::to_string(left / 3600), std::to_string(left % 3600 / 60), std::to_string(left % 60));
}

void SetFace(const Ref<MyButton>& button, int face) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const Ref<Image> image = button->node->Get<Image>();
    // A missing sprite holder, image or index leaves the button with the face it has.
    if (sprites && image && sprites->btnState.HasIndex(face)) image->SetSprite(sprites->btnState[face]);
}

void UpdateFarmRed() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->uiFarmUp) main->uiFarmUp->UpdateRed();
}

bool FreeLimitReached() {
    return ISave::GetInt(UIShop::kFreeCountKey, 0) >= ValueClass::Adboxlimit[0];
}

}  // namespace

void UIShop::InitTimes() {
    // Read ahead of the early return below, so the limit is current on a first start too.
    freeMax = FreeLimitReached();
    canGet = ISave::GetInt(kGoldFreeKey, 0) == 1;
    canGetFree = ISave::GetInt(kFreeReadyKey, 0) == 1;

    // A first start: the free box is ready at once, the gold box one full wait later.
    if (!Preferences::Has(kGoldDateKey)) {
        canGet = false;
        lastTime = Time::Now();
        ISave::SetInt(kGoldFreeKey, 0);
        StoreNow(kGoldDateKey);
        canGetFree = true;
        lastTimeFree = Time::Now();
        ISave::SetInt(kFreeReadyKey, 1);
        StoreNow(kFreeDateKey);
        return;
    }
    // A date that cannot be read costs the gold box its wait and nothing more: a box already won stays won.
    const std::optional<DateTime> goldDate = StoredDate(kGoldDateKey);
    if (!goldDate) {
        lastTime = Time::Now();
        StoreNow(kGoldDateKey);
    } else if (!canGet) {
        lastTime = *goldDate;
        // This is where a wait that ran out while the game was closed turns into a ready box.
        canGet = Time::Now().SecondsSince(lastTime) > ValueClass::treasureinterval[0];
        ISave::SetInt(kGoldFreeKey, canGet ? 1 : 0);
    }
    if (!canGetFree) {
        const std::optional<DateTime> freeDate = StoredDate(kFreeDateKey);
        if (!freeDate) {
            // A free box never started counts as ready, as on the first start.
            canGetFree = true;
            lastTimeFree = Time::Now();
            StoreNow(kFreeDateKey);
        } else {
            lastTimeFree = *freeDate;
            canGetFree = Time::Now().SecondsSince(lastTimeFree) > ValueClass::Adboxtime[0];
        }
        // Saved for both outcomes, so a box found ready here stays ready at the next call without
        // its date being read again.
        ISave::SetInt(kFreeReadyKey, canGetFree ? 1 : 0);
    }
}

// Each half runs only while its box is waiting. Setting the flag at the end of the wait closes
// that half, so the save and the button refresh happen once and not every frame.
void UIShop::UpdateCountdowns() {
    if (!canGet) {
        const int elapsed = SecondsSince(lastTime);
        ShowWait(needTime, kGoldTimeText, ValueClass::treasureinterval[0], elapsed);
        if (static_cast<float>(elapsed) >= ValueClass::treasureinterval[0]) {
            canGet = true;
            ISave::SetInt(kGoldFreeKey, 1);
            SetShown(needTime->node->Parent(), false);
            UpdateBtnState();
        }
    }
    // Skipped at the day's limit, because UpdateBtnState has put the limit text into this same
    // label and the countdown would overwrite it.
    if (!canGetFree && !freeMax) {
        const int elapsed = SecondsSince(lastTimeFree);
        ShowWait(needTimeFree, kFreeTimeText, ValueClass::Adboxtime[0], elapsed);
        if (static_cast<float>(elapsed) >= ValueClass::Adboxtime[0]) {
            canGetFree = true;
            ISave::SetInt(kFreeReadyKey, 1);
            SetShown(needTimeFree->node->Parent(), false);
            UpdateBtnState();
        }
    }
}

void UIShop::UpdateBtnState() {
    if (!node->IsActiveInHierarchy()) return;
    const int cost = ValueClass::treasurecost[0];
    // Either a finished wait or enough gems enables the button; BtnGoldBox tests the two in the
    // same order, so a free box never costs gems.
    const bool goldOn = canGet || PlayerMgr::Instance().CheckItemIsEnough(Item::Gem, cost);
    btnGoldBox->SetInteractable(goldOn);
    SetFace(btnGoldBox, goldOn ? kGoldEnabledFace : kDisabledFace);
    if (canGet) {
        needNum->SetText(kFreeWord);
    } else {
        needNum->SetContent(std::to_string(cost));
    }
    // A free box shows no gem beside its word.
    if (const Ref<Node> amount = needNum->node->Parent()) SetShown(amount->Child("icon"), !canGet);

    const bool freeOn = canGetFree && !freeMax;
    btnWatch->SetInteractable(freeOn);
    SetFace(btnWatch, freeOn ? kFreeEnabledFace : kDisabledFace);
    if (freeMax) {
        needTimeFree->SetText(kLimitText);
        SetShown(needTimeFree->node->Parent(), true);
    }

    // Spending gems on a box ends up here, so the sale's cells are refreshed along with the
    // buttons, but only while their grid is on screen.
    if (gridSale && gridSale->IsActiveInHierarchy()) UpdateNewShop();
}

void UIShop::BtnGoldBox() {
    if (canGet) {
        TakeGoldBox();
    } else if (PlayerMgr::Instance().CheckItemIsEnough(Item::Gem, ValueClass::treasurecost[0])) {
        // A bought box leaves the wait for the free one running.
        if (PlayerMgr::Instance().CostItem(Item::Gem, ValueClass::treasurecost[0], AdTag::Shop)) {
            GetRewardTypeRandom(kGoldBox, -1);
            UpdateBtnState();
        }
    }
    UpdateFarmRed();
    KelAnalystic::Analystic("Shop", {{"boxtype", "gold"}});
}

// Gives the free gold box and starts its next wait. The start is kept twice: the stored date for
// InitTimes, and `lastTime` for the countdown of the running page. `canGet` must be cleared before
// UpdateBtnState, or the button would still offer the box for free.
void UIShop::TakeGoldBox() {
    GetRewardTypeRandom(kGoldBox, -1);
    StoreNow(kGoldDateKey);
    ISave::SetInt(kGoldFreeKey, 0);
    lastTime = Time::Now();
    SetShown(needTime->node->Parent(), true);
    canGet = false;
    UpdateBtnState();
    UIGuide::GuideShopBox3();
}

void UIShop::BtnWatch() {
    TempValue::dontShowNoAds = true;
    // Nothing is given or stored here; the box and its new wait come from WatchAdCallBack.
    ZqAdsInterface::ShowRewardAd(AdTag::wood, {this, &UIShop::WatchAdCallBack});
}

void UIShop::WatchAdCallBack(bool success) {
    // Without a success the flag, the date and the day's count stay as they were, so the free box
    // can still be taken.
    if (!success) return;
    GetRewardTypeRandom(kFreeBox, -1);
    StoreNow(kFreeDateKey);
    ISave::SetInt(kFreeReadyKey, 0);
    lastTimeFree = Time::Now();
    SetShown(needTimeFree->node->Parent(), true);
    canGetFree = false;
    const int opened = ToInt(ISave::GetInt(kFreeCountKey, 0) + 1.0);
    ISave::SetInt(kFreeCountKey, opened);
    // With a limit of 3, the third box brings `opened` to 3 and sets `freeMax`. This has to
    // precede UpdateBtnState, which then disables the button and replaces the countdown with the
    // limit text.
    if (opened >= ValueClass::Adboxlimit[0]) {
        ISave::SetInt(kFreeLimitKey, 1);
        freeMax = true;
    }
    UpdateBtnState();
    UpdateFarmRed();
    KelAnalystic::Analystic("Shop", {{"boxtype", "wood"}});
}

// Goes from stored state to elapsed time. An empty date means that the boxes have not been
// started, which counts as something to take. `freeMax` is static, so this const method can
// refresh it.
bool UIShop::RedShop() const {
    if (ISave::GetString(kGoldDateKey).empty()) return true;
    if (ISave::GetString(kFreeDateKey).empty()) return true;
    freeMax = FreeLimitReached();
    if (ISave::GetInt(kGoldFreeKey, 0) == 1) return true;
    if (ISave::GetInt(kFreeReadyKey, 0) == 1 && !freeMax) return true;
    // The last two tests work from elapsed time because the stored flags change in
    // UpdateCountdowns or InitTimes; a wait that ended while the page was closed may not be marked
    // yet.
    if (!freeMax && static_cast<float>(SecondsSince(lastTimeFree)) >= ValueClass::Adboxtime[0]) return true;
    return static_cast<float>(SecondsSince(lastTime)) >= ValueClass::treasureinterval[0];
}

void UIShop::GuideFree() {
    if (scrollShop && scrollShop->content) scrollShop->content->node->SetLocalPosition({});
    canGet = true;
    // Stored as well as set in memory, since InitTimes reloads `canGet` from this key at the next
    // opening. The date is left alone; TakeGoldBox renews it when the box is taken.
    ISave::SetInt(kGoldFreeKey, 1);
    SetShown(needTime->node->Parent(), false);
    UpdateBtnState();
}

}  // namespace fm
