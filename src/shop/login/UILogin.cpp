/*
 * Shows the daily ladder and plays and pays the claim of its next rung. Opening the page resets
 * what an earlier visit left and fills it from the game state's day counter and flag. A press, or
 * a watched ad that first sets the multiplier, starts an animation whose last step pays the
 * reward, advances the day and closes the page. While it runs, isMoving holds off the claim, info
 * and close buttons of the reward page. The small second-day page at the end works separately,
 * from the count of login days.
 */
#include "shop/login/UILogin.h"

#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioController.h"
#include "foundation/text/ITime.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/MatMgr.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/IGame.h"
#include "state/config/builtin/LoginInfo.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"

namespace fm {
namespace {

// The ladder is as long as the reward table. Day counts are zero-based rows into it, and a count
// equal to kRows means that no rung is left.
constexpr int kRows = LoginInfo::Id.Count();
// The reward types that are handled. For another type Open leaves the number as it was and Pay
// starts no flying reward, though it still advances the day.
constexpr int kCoins = 0;
constexpr int kGems = 1;
/// Rungs stand four to a row, and only rungs within a row are joined.
constexpr int kRungsPerRow = 4;
constexpr const char* kAnalyticsEvent = "secondday";
constexpr const char* kCollectText = "218";

std::string Level(int day) {
    return "lv." + std::to_string(day);
}

/// The grey of a spent button, or none.
void SetSpent(const Ref<MyButton>& button, bool spent) {
    if (!button) return;
    const Ref<MatMgr> mats = MatMgr::Current();
    const Material grey = mats && !mats->mats.empty() ? mats->mats[0] : Material::Grey;
    for (const Ref<Image>& image : button->node->GetAllInChildren<Image>(true)) {
        SetMaterial(image, spent ? grey : Material::Plain);
    }
}

// An index outside the list keeps the present picture. PlayClaim relies on this, as it asks for
// the rung after the claimed one, which on the last day is beyond the ladder.
void ShowSprite(const Ref<Image>& image, const List<Sprite>& sprites, int index, bool nativeSize) {
    if (!image || !sprites.HasIndex(index)) return;
    image->SetSprite(sprites[index]);
    if (nativeSize) image->SetNativeSize();
}

Ref<UIMainMenuPanel> Main() {
    return IGame::GetUIMain();
}

}  // namespace

void ItemLogin::Describe(Schema& schema) {
    schema.OptionalField("bg", &ItemLogin::bg);
    schema.Field("lv", &ItemLogin::lv);
    schema.Field("complete", &ItemLogin::complete);
    schema.Field("ima", &ItemLogin::ima);
    schema.Field("rewardNumLv", &ItemLogin::rewardNumLv);
    schema.Field("rewardTypeLv", &ItemLogin::rewardTypeLv);
    schema.Field("icon", &ItemLogin::icon);
}

void UILogin::Describe(Schema& schema) {
    schema.Field("page0", &UILogin::page0);
    schema.Field("page1", &UILogin::page1);
    schema.Field("btnReward", &UILogin::btnReward);
    schema.Field("btnWatch", &UILogin::btnWatch);
    schema.Field("btnInfo", &UILogin::btnInfo);
    schema.Field("btnClosePage0", &UILogin::btnClosePage0);
    schema.Field("btnClosePage1", &UILogin::btnClosePage1);
    schema.Field("waterNum", &UILogin::waterNum);
    schema.Field("waterNext", &UILogin::waterNext);
    schema.Field("rewardNum", &UILogin::rewardNum);
    schema.Field("rewardType", &UILogin::rewardType);
    schema.Field("rewardNext", &UILogin::rewardNext);
    schema.Field("daysLv", &UILogin::daysLv);
    schema.Field("effectTree", &UILogin::effectTree);
    schema.Field("water", &UILogin::water);
    schema.Field("grid", &UILogin::grid);
    schema.Field("itemLogin", &UILogin::itemLogin);
}

void UILogin::OnCreate() {
    btnReward->AddBtnEvent({this, &UILogin::BtnReward});
    btnWatch->AddBtnEvent({this, &UILogin::BtnWatch});
    btnClosePage0->AddBtnEvent({this, &UILogin::BtnClosePage0});
    btnClosePage1->AddBtnEvent({this, &UILogin::BtnClosePage1});
    btnInfo->AddBtnEvent({this, &UILogin::BtnInfo});
    if (const Ref<MyText> multiple = btnWatch->node->Descendant<MyText>("multiple")) {
        // The same value that WatchSuccess puts into the claim, so the label and the payment
        // agree.
        multiple->SetContent("×" + std::to_string(ValueClass::checkmultiple[0]));
    }
}

void UILogin::OnDestroy() {
    // The sequence's callbacks use this page and its nodes, so it must not outlive them.
    rewardTween.Kill();
}

int UILogin::ShownRow() {
    // With 7 rows, a counter of 2 shows row 2, and a counter of 7, when all are claimed, shows row
    // 6 rather than reading past the table.
    return std::clamp(IGame::loginEveryDays, 0, kRows - 1);
}

void UILogin::Open() {
    const Ref<AlphaGroup> pour = water->GetOrAdd<AlphaGroup>();
    // The water starts invisible because only a claim pours it; the sparkle is put away for the
    // same reason.
    pour->alpha = 0;
    SetShown(effectTree, false);
    page0->SetActive(true);
    page1->SetActive(false);
    page0->GetOrAdd<AlphaGroup>()->alpha = 1;
    page1->GetOrAdd<AlphaGroup>()->alpha = 1;

    const bool taken = IGame::hasGetToday;
    const bool daysLeft = IGame::loginEveryDays < kRows;
    SetShown(waterNum, !taken);
    SetShown(waterNext, taken && daysLeft);
    // The buttons show only when a reward is waiting and a rung is left. Being enabled depends on
    // today's flag alone, which does not matter while they are hidden.
    SetClaimButtons(!taken && daysLeft, !taken);
    isMoving = false;
    // Forgets a multiplier from an earlier ad, so a plain claim pays once the reward.
    watched = 1;

    const int d = ShownRow();
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    if (sprites) ShowSprite(rewardType, sprites->coinType, LoginInfo::RewardType[d], false);
    if (LoginInfo::RewardType[d] == kGems) {
        rewardNum->SetContent(std::to_string(LoginInfo::RewardNum[d]));
    } else if (LoginInfo::RewardType[d] == kCoins) {
        rewardNum->SetContent(UnitUtils::ConvertToUnit(LoginInfo::RewardNum[d], 2));
    }
    if (sprites) ShowSprite(rewardNext, sprites->loginReward, d, true);
    // Rows count from 0 and labels from 1, so row 0 reads lv.1.
    daysLv->SetContent(Level(d + 1));
    UpdateItems();
}

// Changes the look and the response to presses together for both claim buttons, so neither can be
// used while the other is spent.
void UILogin::SetClaimButtons(bool shown, bool enabled) {
    for (const Ref<MyButton>& button : {btnReward, btnWatch}) {
        button->node->SetActive(shown);
        SetSpent(button, !enabled);
        button->SetInteractable(enabled);
    }
}

void UILogin::UpdateItems() {
    // Rows are made only for an empty grid, so reopening the page adds none. The component list is
    // kept apart and is gathered from whatever children the grid has.
    if (grid->ChildCount() == 0) {
        for (int i = 0; i < kRows; ++i) {
            const Ref<Node> row = itemLogin->Clone(grid);
            row->SetName("ItemLogin" + std::to_string(i));
            row->SetLocalScale(1);
            row->SetLocalPosition({});
            row->SetActive(true);
        }
    }
    if (items.empty()) {
        for (const Ref<Node>& child : grid->Children()) items.push_back(child->Get<ItemLogin>());
    }
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    // Bounded by both the rows found and the table, so a grid of another length cannot read
    // outside either.
    for (int i = 0; i < items.Count() && i < kRows; ++i) {
        const Ref<ItemLogin>& item = items[i];
        if (!item) continue;
        // The first rung of each row has nothing before it: rungs 0, 4 and 8 go without a joint.
        SetShown(item->ima, i % kRungsPerRow != 0);
        // A counter of 3 marks rungs 0, 1 and 2 as taken and leaves 3 as the next.
        SetShown(item->complete, i < IGame::loginEveryDays);
        item->lv->SetContent(Level(i + 1));
        item->rewardNumLv->SetContent(std::to_string(LoginInfo::RewardNum[i]));
        // Levels and amounts are filled in even when the sprites are not available.
        if (!sprites) continue;
        ShowSprite(item->rewardTypeLv, sprites->coinType, LoginInfo::RewardType[i], false);
        ShowSprite(item->icon, sprites->loginReward, i, true);
    }
}

void UILogin::BtnReward() {
    if (isMoving) return;
    const int days = IGame::loginEveryDays;
    KelAnalystic::Analystic(kAnalyticsEvent, {{"btn_pos", "get"}});
    // With nothing left to claim, the press simply closes the page. WatchSuccess comes through
    // here as well, so a watched ad meets the same check.
    if (days > kRows - 1 || IGame::hasGetToday) {
        CloseSelf();
        return;
    }
    PlayClaim(days);
}

// Only plays the claim; nothing is granted until the last step calls Pay, about 3.9 seconds after
// the press. If the page is destroyed before that, the sequence is killed and the day stays
// unclaimed.
void UILogin::PlayClaim(int days) {
    isMoving = true;
    SetClaimButtons(true, false);
    SetShown(waterNum, false);
    // The counter still stands at the rung being claimed, so a further day exists only below the
    // last row: with 7 rows, for days 0 to 5.
    SetShown(waterNext, days < kRows - 1);

    // The can tips and pours, and is put away.
    const Ref<AlphaGroup> pour = water->GetOrAdd<AlphaGroup>();
    pour->alpha = 0;
    // An earlier pour left the can tipped, so the angle goes back to zero before it turns again.
    water->SetLocalEuler({});
    water->SetActive(true);
    // Runs beside the plant's sequence, not within it, and takes 0.8 + 0.5 + 0.8 = 2.1 seconds, so
    // the water is gone before the plant begins to fade at 2.6.
    Sequence::Create(water)
        .Append(Tween::Fade(pour, 1, kPourSeconds))
        .Join(Tween::LocalRotate(water, {0, 0, kPourAngle}, kPourSeconds))
        .AppendInterval(kPourHold)
        .Append(Tween::Fade(pour, 0, kPourSeconds));
    AudioController::Instance().SoundPlay(AudioName::Login_Daoshui);

    // The plant sparkles and sways, fades to white, and the next one grows in its place.
    const Ref<Node> plant = rewardNext->node;
    rewardTween.Kill();
    rewardTween = Sequence::Create(this)
                      .AppendInterval(kGrowDelay)
                      .AppendCallback([this] {
                          // Switched off and on again so that the effect starts afresh even if it
                          // was already showing.
                          SetShown(effectTree, false);
                          SetShown(effectTree, true);
                          AudioController::Instance().SoundPlay(AudioName::Login_Guang);
                      })
                      .Append(Tween::LocalRotate(plant, {0, 0, kSwayAngle}, kSwayHalf))
                      .Append(Tween::LocalRotate(plant, {0, 0, -kSwayAngle}, kSwayFull))
                      .Append(Tween::LocalRotate(plant, {0, 0, kSwayAngle}, kSwayFull))
                      .Append(Tween::LocalRotate(plant, {0, 0, -kSwayAngle}, kSwayFull))
                      .Append(Tween::LocalRotate(plant, {0, 0, 0}, kSwayHalf))
                      .AppendCallback([] { AudioController::Instance().SoundPlay(AudioName::Login_Shengzhang); })
                      .Append(Tween::Tint(rewardNext, kWhite.WithAlpha(0), kFadeSeconds))
                      .AppendCallback([this, plant, days] {
                          // The new picture waits at zero size for the growing step. The colour
                          // must be restored as well, since the fade left it transparent and the
                          // plant would grow unseen.
                          plant->SetLocalScale(0);
                          rewardNext->color = kWhite;
                          // The claimed row counts from 0, so its own label is days + 1 and the
                          // next one days + 2: after row 0 the page shows lv.2.
                          daysLv->SetContent(Level(days + 2));
                          if (const Ref<SpriteMgr> sprites = SpriteMgr::Current()) {
                              ShowSprite(rewardNext, sprites->loginReward, days + 1, true);
                          }
                      })
                      .Append(Tween::Scale(plant, 1, kGrowSeconds))
                      .AppendCallback([this] { Pay(); });
}

void UILogin::Pay() {
    isMoving = false;
    // The row is read afresh rather than taken from the start of the animation, so the payment
    // follows the state at this moment.
    const int row = IGame::loginEveryDays;
    // The day may have been claimed meanwhile through another way in; it pays once.
    if (row >= 0 && row < kRows && !IGame::hasGetToday) {
        // A row of 50 claimed with a multiplier of 2 pays 100; without an ad the multiplier is 1.
        const double amount = static_cast<double>(LoginInfo::RewardNum[row]) * watched;
        const Vec3 from = rewardNum->node->Position();
        if (LoginInfo::RewardType[row] == kGems) {
            EffectCtrl::Instance().ShowFlyGemAnim(from, amount, ItemGetType::Award);
        } else if (LoginInfo::RewardType[row] == kCoins) {
            EffectCtrl::Instance().ShowFlyCoinAnim(from, amount, ItemGetType::Award);
        }
        // Comes after the amount has been read, because the row is chosen by the counter that
        // belongs to this claim.
        IGame::SetLoginEvery();
    }
    // The main panel is refreshed and the page closed even when nothing was paid, so the page does
    // not stay behind with spent buttons.
    if (const Ref<UIMainMenuPanel> main = Main()) main->LoginEveryUpdate();
    CloseSelf();
}

void UILogin::BtnWatch() {
    if (isMoving) return;
    ZqAdsInterface::ShowRewardAd(AdTag::login, {this, &UILogin::WatchSuccess});
}

void UILogin::WatchSuccess(bool success) {
    if (!success) return;
    // Set before the claim starts, as Pay reads it only when the animation ends. A failed ad never
    // gets here and leaves the reward open to claim.
    watched = ValueClass::checkmultiple[0];
    BtnReward();
}

void UILogin::BtnInfo() {
    if (isMoving) return;
    if (const Ref<UIMainMenuPanel> main = Main()) main->OpenUI(page1);
}

void UILogin::BtnClosePage1() {
    if (const Ref<UIMainMenuPanel> main = Main()) main->CloseUI(page1);
    KelAnalystic::Analystic(kAnalyticsEvent, {{"btn_pos", "hint"}});
}

void UILogin::BtnClosePage0() {
    if (isMoving) return;
    CloseSelf();
}

void UILogin::CloseSelf() {
    // Closing goes through the main panel, so without one the page stays open.
    if (const Ref<UIMainMenuPanel> main = Main()) main->CloseUI(node);
}

// The second day's double reward.

void UILoginDouble::Describe(Schema& schema) {
    schema.Field("btnGet", &UILoginDouble::btnGet);
    schema.Field("timeText", &UILoginDouble::timeText);
    schema.Method("BtnGet", &UILoginDouble::BtnGet);
}

void UILoginDouble::OnEnable() {
    // Decided only when the page is enabled; OnUpdate does not look at the day again, so a page
    // left open keeps its state.
    canGet = IGame::daysLogin >= 2;
    btnGet->SetInteractable(canGet);
}

void UILoginDouble::OnUpdate() {
    if (canGet) {
        timeText->SetText(kCollectText);
        return;
    }
    // Worked out anew each frame, so the countdown needs no timer of its own.
    timeText->SetContent(ITime::TimeSecondToString2(static_cast<int>(ITime::TimeFromTomorrow())));
}

void UILoginDouble::BtnGet() {
    if (!canGet) return;
    // Only a show: the reward itself was never granted here.
    EffectCtrl::Instance().ShowFlyGemAnim(btnGet->node->Position(), 0, ItemGetType::None);
    if (const Ref<UIMainMenuPanel> main = Main()) main->CloseUI(node);
}

}  // namespace fm
