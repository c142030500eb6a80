/*
 * Shows the farm race's two views: one for choosing a level, paying the fee and following the
 * race, the other for collecting the result. OpenUI reads the income per minute and the stored
 * levels, from which the fee, the reward and the rank are worked out. BtnEnter takes the fee and
 * hands over to the main screen, whose clock drives ShowRaceLeft while the page is open. Once the
 * race is over, BtnClose or a watched ad leads to Reward, which pays, settles the race and may
 * unlock the next level.
 */
#include "screens/main/race/UIMatch.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/MatMgr.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/main/race/MatchKeys.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr int kAmountDecimals = 2;
constexpr const char* kLaterText = "661";
constexpr const char* kCloseText = "668";
// Text ids by level, counted from 0: level 2 has title 655 and description 658.
constexpr std::array kTitles{"653", "654", "655"};
constexpr std::array kDescriptions{"656", "657", "658"};
/// The entry fee in minutes of income, by level. The first is the single-precision 0.3.
constexpr std::array kFeeMinutes{static_cast<double>(0.3f), 0.5, 1.0};
/// The reward is this many minutes of income more than the level's number.
constexpr int kRewardMinutesOverLevel = 3;

// Each level has its own three rivals: a face among the managers' portraits and a farm's name.
constexpr std::array<std::array<int, UIMatch::kRivals>, 3> kRivalFaces{{{2, 6, 9}, {12, 4, 15}, {18, 21, 11}}};
// The names follow one another from this text id, three to a level.
constexpr int kFirstRivalName = 92620;
/// How far along its lane each racer has come at the end of the race, in canvas units: they finish close together.
constexpr std::array kLaneRun{150.0f, 132.0f, 144.0f, 120.0f};

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Works through the whole subtree, because a button's label and icons are images of their own.
// Nodes without an image are passed over, but their children are still visited.
void SetLook(const Ref<Node>& node, Material look) {
    if (const Ref<Image> image = node->Get<Image>()) SetMaterial(image, look);
    for (int i = 0; i < node->ChildCount(); ++i) SetLook(node->Child(i), look);
}

/// A button, its plate and what is drawn on it, greyed or not.
void SetGrey(const Ref<Image>& image, bool grey) {
    if (!image) return;
    const Ref<MatMgr> materials = MatMgr::Current();
    // Without a material manager, or with an empty list, the button keeps the plain look even when
    // grey is asked for.
    SetLook(image->node, grey && materials && materials->mats.HasIndex(0) ? materials->mats[0] : Material::Plain);
}

void SetAmount(const Ref<MyText>& text, double amount) {
    if (text) text->SetContent(UnitUtils::ConvertToUnit(amount, kAmountDecimals));
}

void SetLevelPicture(const Ref<Image>& image, int level) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    // A level without a sprite leaves the previous picture in place.
    if (!image || !sprites || !sprites->matchLevelSpr.HasIndex(level)) return;
    image->SetSprite(sprites->matchLevelSpr[level]);
    image->SetNativeSize();
}

template <class T>
Ref<Node> NodeOf(const Ref<T>& component) {
    // Turns a missing component into a null node instead of reading through a null reference.
    return component ? component->node : nullptr;
}

/// An integer from `low` to `high`, both included.
int Roll(int low, int high) {
    return Random::Game().Range(low, high + 1);
}

}  // namespace

void UIMatch::Describe(Schema& schema) {
    schema.OptionalField("levelMax", &UIMatch::levelMax);
    schema.Field("match0", &UIMatch::match0);
    schema.Field("levelIma0", &UIMatch::levelIma0);
    schema.Field("level", &UIMatch::level);
    schema.Field("tittle", &UIMatch::tittle);
    schema.Field("levelDes", &UIMatch::levelDes);
    schema.Field("enterCoin", &UIMatch::enterCoin);
    schema.Field("incomeMin0", &UIMatch::incomeMin0);
    schema.Field("reward", &UIMatch::reward);
    schema.Field("leftIma", &UIMatch::leftIma);
    schema.Field("rightIma", &UIMatch::rightIma);
    schema.Field("btnEnter", &UIMatch::btnEnter);
    schema.Field("btnMatching", &UIMatch::btnMatching);
    schema.Field("later", &UIMatch::later);
    schema.Field("matchingTime", &UIMatch::matchingTime);
    schema.OptionalField("rivalFaces", &UIMatch::rivalFaces);
    schema.OptionalField("rivalNames", &UIMatch::rivalNames);
    schema.OptionalField("lanes", &UIMatch::lanes);
    schema.Field("match1", &UIMatch::match1);
    schema.Field("incomeMin1", &UIMatch::incomeMin1);
    schema.Field("rankLast", &UIMatch::rankLast);
    schema.Field("rankCur", &UIMatch::rankCur);
    schema.Field("rewardCur", &UIMatch::rewardCur);
    schema.Field("levelIma1", &UIMatch::levelIma1);
    schema.Field("rewardMul", &UIMatch::rewardMul);
    schema.Method("BtnLeft", &UIMatch::BtnLeft);
    schema.Method("BtnRight", &UIMatch::BtnRight);
    schema.Method("BtnLater", &UIMatch::BtnLater);
    schema.Method("BtnEnter", &UIMatch::BtnEnter);
    schema.Method("BtnClose", &UIMatch::BtnClose);
    schema.Method("BtnReward", &UIMatch::BtnReward);
}

// Opens view 0 for entering or watching a race, or view 1 for its result. The income is read once
// per opening, so the amounts that are shown and those that are charged or paid come from the same
// figure, even if the income changes meanwhile.
void UIMatch::OpenUI(int index) {
    ShowTabs({{match0, nullptr, index == 0}, {match1, nullptr, index == 1}});
    coinMin = Data::saleMin;
    // Must come before either view is filled: the fee, the reward, the rank and the pictures all
    // depend on the levels.
    ReadLevels();
    if (index == 0) {
        // During a race the arrows and the enter button go, so the level cannot be changed under a
        // race that is paid for.
        const bool racing = UIMainMenuPanel::isMatching;
        if (later) later->SetText(racing ? kCloseText : kLaterText);
        SetShown(btnEnter, !racing);
        SetShown(NodeOf(leftIma), !racing);
        SetShown(NodeOf(rightIma), !racing);
        SetShown(btnMatching, racing);
        if (racing) {
            ShowRaceLeft(UIMainMenuPanel::matchingTime - UIMainMenuPanel::matchingCount);
        } else {
            PlaceRacers(0);
        }
        UpdateLevelImage();
    } else if (index == 1) {
        // This flag is what allows a payment; Reward clears it, so one opening pays at most once.
        claimable = Preferences::GetInt(MatchKeys::kMatchOver, 0) == 1;
        // The rank may be a random roll, so it is taken once and kept: the number shown must be
        // the one that Reward stores and judges the unlock by.
        rankGet = GetRank();
        SetAmount(incomeMin1, coinMin);
        if (rankLast) rankLast->SetContent(Preferences::GetString(MatchKeys::kLastRank, MatchKeys::kNoRank));
        if (rankCur) rankCur->SetContent(ToText(rankGet));
        SetAmount(rewardCur, GetReward(chooeseCur));
        SetLevelPicture(levelIma1, chooeseCur);
    }
    if (rewardMul) rewardMul->SetContent("x" + ToText(ValueClass::campaign[0]));
}

// Loads the highest unlocked level and the chosen one, and replaces values out of range by 0 in
// memory without storing the correction.
void UIMatch::ReadLevels() {
    levelGet = Preferences::GetInt(MatchKeys::kLevelGet, 0);
    chooeseCur = Preferences::GetInt(MatchKeys::kChooese, 0);
    if (levelGet < 0 || levelGet > levelMax) {
        Log::Error("race level {} is not within 0 to {}; taken as 0", levelGet, levelMax);
        levelGet = 0;
    }
    // Checked after levelGet, whose corrected value is the limit here. If levelMax is 2, a stored
    // levelGet of 5 becomes 0, and a stored choice of 1 then becomes 0 as well.
    if (chooeseCur < 0 || chooeseCur > levelGet) {
        Log::Error("the chosen race level {} is locked; taken as 0", chooeseCur);
        chooeseCur = 0;
    }
}

void UIMatch::UpdateLevelImage() {
    SetGrey(leftIma, chooeseCur == 0);
    // The same condition makes BtnRight refuse: the last level there is, or the last one unlocked.
    SetGrey(rightIma, chooeseCur == levelMax || chooeseCur == levelGet);
    SetLevelPicture(levelIma0, chooeseCur);
    // Levels count from 0 but are shown from 1: level 0 with a levelMax of 2 reads (1/3).
    if (level) level->SetContent("(" + ToText(chooeseCur + 1) + "/" + ToText(levelMax + 1) + ")");
    SetAmount(enterCoin, GetEnterCoin());
    SetAmount(incomeMin0, coinMin);
    SetAmount(reward, GetReward(chooeseCur));
    if (tittle) tittle->SetText(GetTittle(chooeseCur));
    if (levelDes) levelDes->SetText(GetDes(chooeseCur));
    // Grey is only a look here and the button still takes presses, so BtnEnter checks the coins
    // itself.
    const bool affordable = PlayerMgr::Instance().CheckItemIsEnough(Item::Coin, GetEnterCoin());
    SetGrey(btnEnter ? btnEnter->Get<Image>() : nullptr, !affordable);
    FillRivals();
}

void UIMatch::FillRivals() {
    // A level beyond the table keeps the rivals that are already shown.
    if (chooeseCur < 0 || chooeseCur >= static_cast<int>(kRivalFaces.size())) return;
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    for (int i = 0; i < kRivals; ++i) {
        const int face = kRivalFaces[chooeseCur][i];
        if (rivalFaces.HasIndex(i) && rivalFaces[i] && sprites && sprites->managerIcon.HasIndex(face)) {
            rivalFaces[i]->SetSprite(sprites->managerIcon[face]);
        }
        if (rivalNames.HasIndex(i) && rivalNames[i]) {
            // The second rival of level 1 gets 92620 + 1 * 3 + 1 = 92624.
            rivalNames[i]->SetText(ToText(kFirstRivalName + chooeseCur * kRivals + i));
        }
    }
}

// Called by OpenUI and, for each frame of a race with the page open, by the main screen's clock.
void UIMatch::ShowRaceLeft(float secondsLeft) {
    if (matchingTime) matchingTime->SetContent(MatchKeys::Countdown(secondsLeft));
    const float length = UIMainMenuPanel::matchingTime;
    // The time left becomes the share that has been run: 45 seconds left of 180 give 0.75, which
    // puts the first racer at 112.5 of its 150 units. A length of zero gives 0 instead of a
    // division by zero.
    PlaceRacers(length > 0 ? 1 - secondsLeft / length : 0);
}

void UIMatch::PlaceRacers(float share) {
    // Keeps the racers between start and finish when the time left is negative or longer than the
    // race.
    share = std::clamp(share, 0.0f, 1.0f);
    for (int i = 0; i < lanes.Count() && i < static_cast<int>(kLaneRun.size()); ++i) {
        const Ref<RectTransform> lane = lanes[i] ? lanes[i]->Get<RectTransform>() : nullptr;
        if (!lane) continue;
        // Only x moves; y keeps each racer in its own lane.
        lane->SetAnchoredPosition({share * kLaneRun[i], lane->AnchoredPosition().y});
    }
}

// The choice is stored at each step, because ReadLevels loads it again at the next opening,
// including the one that pays the reward.
void UIMatch::BtnLeft() {
    if (chooeseCur == 0) return;
    chooeseCur -= 1;
    Preferences::SetInt(MatchKeys::kChooese, chooeseCur);
    UpdateLevelImage();
    SendUi("star");
}

void UIMatch::BtnRight() {
    if (chooeseCur == levelMax || chooeseCur == levelGet) return;
    chooeseCur += 1;
    Preferences::SetInt(MatchKeys::kChooese, chooeseCur);
    UpdateLevelImage();
    SendUi("star");
}

void UIMatch::BtnLater() {
    // The page's cross closes the result view too, which has no later button and no level to report.
    const bool entry = match0 && match0->IsActive();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
    if (entry) SendUi("later");
}

void UIMatch::BtnEnter() {
    // Sent before the fee is taken, so the money status tells whether the player could pay at the
    // moment of the press. Presses that lead to no race are reported too.
    SendUi("now");
    // A race already under way cannot be entered again, however fast the taps come.
    if (UIMainMenuPanel::isMatching) return;
    const double fee = GetEnterCoin();
    if (!PlayerMgr::Instance().CheckItemIsEnough(Item::Coin, fee)) return;
    // The fee has to go before StartMatch, whose save then stores the lowered coins together with
    // the started race.
    PlayerMgr::Instance().CostItem(Item::Coin, fee);
    SetShown(NodeOf(leftIma), false);
    SetShown(NodeOf(rightIma), false);
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) {
        main->CloseUI(node);
        main->StartMatch();
    } else {
        UIMainMenuPanel::isMatching = true;
    }
    Preferences::SetInt(MatchKeys::kChooese, chooeseCur);
}

// Collects the plain reward, without an ad.
void UIMatch::BtnClose() {
    // With nothing left to collect the button still lets the player out.
    if (!claimable) {
        if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
        return;
    }
    Reward(GetReward(chooeseCur));
    KelAnalystic::Analystic("farm_race_finish_new", {{"btn_pos", "normal"}});
}

void UIMatch::BtnReward() {
    if (!claimable) return;
    // Nothing is paid here; the payment waits for the ad's callback.
    ZqAdsInterface::ShowRewardAd(AdTag::race, {this, &UIMatch::WatchAdCallBack});
}

void UIMatch::WatchAdCallBack(bool isSuccess) {
    // Tested again because the reward may have been collected between the request and the
    // callback.
    if (!isSuccess || !claimable) return;
    // The factor is the same entry that OpenUI writes on the button, so what is promised and what
    // is paid agree.
    Reward(GetReward(chooeseCur) * ValueClass::campaign[0]);
    KelAnalystic::Analystic("farm_race_finish_new", {{"btn_pos", "double"}});
}

// Pays the coins and settles the race, for both ways of collecting. The order matters: the claim
// is cleared first, then the coins are saved, then the race is reset, and only after that is an
// unlock considered.
void UIMatch::Reward(double coin) {
    if (!claimable) return;
    // Cleared before anything else, so that a second press or a late ad callback finds nothing to
    // pay.
    claimable = false;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // Credited and stored at once, in the same frame as the race's settlement below: a flight that credited the
    // coins on landing would leave them to the next periodic save, and a crash before it would lose a race already
    // settled. The flight carries nothing and is for the eye.
    const Vec3 from = rewardCur ? rewardCur->node->Position() : node->Position();
    PlayerMgr::Instance().AddItem(Item::Coin, coin, ItemGetType::Award);
    PlayerMgr::Instance().SaveData();
    EffectCtrl::Instance().ShowFlyCoinAnim(from, 0, ItemGetType::Award);
    if (main) main->CloseUI(node);
    // Counts this race whatever its level; GetRank reads the count for the next one. The sum is
    // made in double, so it cannot overflow an int before the conversion.
    Preferences::SetInt(MatchKeys::kStarRank, ToInt(Preferences::GetInt(MatchKeys::kStarRank, 0) + 1.0));
    Preferences::SetString(MatchKeys::kLastRank, ToText(rankGet));
    // The race is settled before any popup shows, so that leaving the game on the popup cannot pay it again.
    if (main) main->ResetMatch();
    // A first place unlocks only when it was won on the highest unlocked level and a further level
    // exists. Winning again on an easier level changes nothing.
    const bool unlocks = rankGet == 1 && chooeseCur == levelGet && chooeseCur < levelMax;
    if (!unlocks) return;
    levelGet += 1;
    Preferences::SetInt(MatchKeys::kLevelGet, levelGet);
    // The count starts over, so the first race on the new level ranks from 20 to 29 again, unless
    // races on easier levels have raised it by then.
    Preferences::SetInt(MatchKeys::kStarRank, 0);
    Preferences::SetInt(MatchKeys::kChooese, 0);
    if (main && main->uiUnlockMatch) {
        // The callback asks for the main screen anew instead of holding on to the one from this
        // call.
        main->uiUnlockMatch->Open(levelGet, [] {
            if (const Ref<UIMainMenuPanel> screen = IGame::GetUIMain()) screen->ResetMatch();
        });
    }
}

// The rank follows from the number of races collected since the last unlock, not from anything
// done during the race. On level 0 the first race ranks 20 to 29, the second 5 to 19 and the third
// is won, which unlocks level 1. If only level 1 is then raced, the fourth race wins there.
int UIMatch::GetRank() const {
    const int stars = Preferences::GetInt(MatchKeys::kStarRank, 0);
    switch (chooeseCur) {
        case 0:
            // A level whose successor is already unlocked is won every time.
            if (levelGet > 0 || stars >= 2) return 1;
            return stars == 0 ? Roll(20, 29) : Roll(5, 19);
        case 1:
            if (levelGet > 1 || stars >= 3) return 1;
            if (stars == 0) return Roll(20, 29);
            return stars == 1 ? Roll(10, 19) : Roll(5, 9);
        // The remaining levels roll afresh for each result, and the count plays no part.
        default: return Roll(1, 9);
    }
}

std::string UIMatch::GetTittle(int index) {
    // An index outside the table gives an empty text id instead of reading past its end.
    return index >= 0 && index < static_cast<int>(kTitles.size()) ? kTitles[index] : "";
}

std::string UIMatch::GetDes(int index) {
    return index >= 0 && index < static_cast<int>(kDescriptions.size()) ? kDescriptions[index] : "";
}

// With an income of 1000 a minute the fees are about 300, 500 and 1000. A level beyond the table
// costs 0.
double UIMatch::GetEnterCoin() const {
    if (chooeseCur < 0 || chooeseCur >= static_cast<int>(kFeeMinutes.size())) return 0;
    return coinMin * kFeeMinutes[chooeseCur];
}

double UIMatch::GetReward(int level) const {
    // With an income of 1000 a minute, level 0 pays 3000 and level 2 pays 5000. The rank has no
    // part in it, so a poor place earns as much as a win.
    return coinMin * (level + kRewardMinutesOverLevel);
}

// Whether the player can pay is worked out at the time of the call, so it matters whether this
// runs before or after the coins change. The level is reported counting from 1.
void UIMatch::SendUi(const char* buttonPosition) const {
    KelAnalystic::Analystic(
        "farm_race_ui_new",
        {{"btn_pos", buttonPosition},
         {"money_status", BoolText(PlayerMgr::Instance().CheckItemIsEnough(Item::Coin, GetEnterCoin()))},
         {"rate_lev", ToText(chooeseCur + 1)},
         {"online_day_num", ToText(IGame::daysLogin)}});
}

}  // namespace fm
