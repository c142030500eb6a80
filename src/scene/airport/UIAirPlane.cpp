/*
 * Fills the order board from `TimeReward::rows` and the order states that `IGame` keeps.
 * `UpdateItems` is the way in for a refresh: it makes the cards if the grid is empty, draws new
 * descriptions when a new day is due, replaces stored ones it does not know, and then shows the
 * cards by state. Between refreshes `OnUpdate` moves just the bar and the two countdowns.
 * Description ids are kept in `Preferences` by card index, so a card keeps its words from one
 * refresh to the next.
 */
#include "scene/airport/UIAirPlane.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/text/ITime.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/airport/ItemAirPlane.h"
#include "scene/airport/TimeReward.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr const char* kNewDayKey = "Game_NewDes";
constexpr const char* kDescriptionKey = "Game_AirDes";
// These numbers are text ids and go to `SetText`; finished strings such as a countdown go to
// `SetContent`.
constexpr const char* kAllCollectedTip = "721";
constexpr const char* kTip = "641";
constexpr int kGroupCount = 8;
// 45 minutes, or 2700 seconds, fill the bar: a play time of 1350 fills half of it.
constexpr float kLastOrderSeconds = 45 * 60;
constexpr const char* kReadyText = "218";
constexpr const char* kFlyingText = "642";
constexpr int kCoinDecimals = 2;
// The faces of a card's button, in `getType`.
constexpr int kFaceWaiting = 0;
constexpr int kFaceReady = 1;

// Card 3 keeps its description id under "Game_AirDes3".
std::string DescriptionKey(int card) {
    return kDescriptionKey + std::to_string(card);
}

/// "07:05" for a time left in seconds; a time gone reads as nothing left.
std::string Countdown(float seconds) {
    // The cast drops the fraction, so 59.9 reads "00:59". Minutes are not carried into hours: 4500
    // seconds read "75:00".
    const int whole = std::max(0, static_cast<int>(seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

/// Whether a stored text is one of the board's description ids, written as the board writes them.
bool IsDescription(const std::string& stored) {
    int id = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), id);
    // The number must reach the end of the text, so "687x" is refused; an empty text already fails
    // in `from_chars`.
    if (error != std::errc{} || end != stored.data() + stored.size()) return false;
    // Compared with the fresh groups and not with `des`, because an id that a card is using has
    // been taken out of `des`.
    return std::ranges::any_of(UIAirPlane::FreshGroups(), [id](const List<int>& group) { return group.Contains(id); });
}

/// The card's words: who asks, what for, and how long the flight takes.
void ShowOrderTexts(ItemAirPlane& item, const TimeReward::Row& row) {
    if (item.des) {
        const std::string description = Preferences::GetString(DescriptionKey(item.index));
        if (description.empty()) {
            item.des->SetContent("");
        } else {
            item.des->SetText(description);
        }
    }
    if (item.personName) item.personName->SetText(std::string(row.PersonName));
    // `RewardTime` is in minutes; `OnUpdate` multiplies it by 60 to compare it with the play
    // clock.
    if (item.time) item.time->SetContent(std::to_string(row.RewardTime));
}

/// The goods the order asks for, each with its amount; those it does not ask for are hidden.
void ShowOrderNeeds(ItemAirPlane& item, const TimeReward::Row& row) {
    const List<int> types = TimeReward::Types(row);
    const List<int> numbers = TimeReward::Numbers(row);
    const float bonus = Data::GetOtherUpgradeAdd(CardIndex::kAirplaneOrders);
    // `k` is a material's number and its place in `needIma` and `need`, while `types` and
    // `numbers` run side by side. With types {2, 5}, numbers {10, 4} and a bonus of 1.5, icon 5
    // finds position 1 and shows 5.5.
    for (int k = 0; k < item.needIma.Count(); ++k) {
        const int position = types.IndexOf(k);
        const bool listed = position >= 0 && numbers.HasIndex(position);
        SetShown(item.needIma[k], listed);
        if (listed && item.need.HasIndex(k) && item.need[k]) {
            item.need[k]->SetContent(fmt::format("{}", bonus + static_cast<float>(numbers[position])));
        }
    }
}

/// What the order pays, in coins and gems.
void ShowOrderRewards(ItemAirPlane& item, const TimeReward::Row& row) {
    SetShown(item.coin, row.Cash > 0);
    SetShown(item.diamond, row.Gem > 0);
    // `Cash` is a multiple of `Data::saleMin`, not a sum of coins: 3 at a `saleMin` of 50 shows
    // 150. `BtnBuy` pays by the same product, so the two must change together.
    if (item.coinNumber) item.coinNumber->SetContent(UnitUtils::ConvertToUnit(Data::saleMin * row.Cash, kCoinDecimals));
    if (item.diamondNumber) item.diamondNumber->SetContent(std::to_string(row.Gem));
}

/// Which of the card's three time labels show.
void ShowTimes(ItemAirPlane& item, bool top, bool center, bool bottom) {
    SetShown(item.timeTop, top);
    SetShown(item.timeCenter, center);
    SetShown(item.timeBottom, bottom);
}

}  // namespace

void UIAirPlane::Describe(Schema& schema) {
    schema.Field("grid", &UIAirPlane::grid);
    schema.Field("itemAirPlane", &UIAirPlane::itemAirPlane);
    schema.Field("progress", &UIAirPlane::progress);
    schema.Field("tip", &UIAirPlane::tip);
    schema.Field("getType", &UIAirPlane::getType);
    schema.Field("uiTimes", &UIAirPlane::uiTimes);
    schema.Field("personIcon", &UIAirPlane::personIcon);
    schema.Method("BtnClose", &UIAirPlane::BtnClose);
}

List<List<int>> UIAirPlane::FreshGroups() {
    List<List<int>> groups;
    for (int k = 0; k < kGroupCount; ++k) {
        // Group 2 gives 693, 694, 695, 729 and 730, the same as `des2`. The formula and the lists
        // `des0` to `des7` must stay equal, or drawn ids would be refused as unknown.
        groups.push_back(List<int>{687 + 3 * k, 688 + 3 * k, 689 + 3 * k, 725 + 2 * k, 726 + 2 * k});
    }
    return groups;
}

void UIAirPlane::OnStart() {
    for (int i = 0; i < uiTimes.Count() && i < TimeReward::rows.Count(); ++i) {
        if (uiTimes[i]) uiTimes[i]->SetContent(std::to_string(TimeReward::rows[i].RewardTime));
    }
}

void UIAirPlane::Open() {
    coinMin = Data::saleMin;
    // Comes before the guide call, which needs the first card's button; on the first opening the
    // cards are made here.
    UpdateItems();
    if (!items.empty() && items[0]->btnBuy) UIGuide::ComeAirGet2(items[0]->btnBuy->node);
    if (tip) tip->SetText(IGame::isOver() ? kAllCollectedTip : kTip);
}

void UIAirPlane::TimeOver() {
    UpdateItems();
}

void UIAirPlane::OnUpdate() {
    // Clamped, so play beyond the last order leaves the bar full.
    if (progress) progress->fillAmount = std::clamp(IGame::gameTime / kLastOrderSeconds, 0.0f, 1.0f);
    for (const Ref<ItemAirPlane>& item : items) {
        if (!item || !IGame::states.HasIndex(item->index)) continue;
        const int state = IGame::states[item->index];
        if (state == IGame::kRewardWaiting && item->timeCenter) {
            // An order of 5 minutes at a play time of 120 seconds has 180 left and reads "03:00".
            // Once the state is no longer waiting this text is left alone, and `ShowItem` puts the
            // ready text in its place.
            const float left = TimeReward::rows[item->index].RewardTime * 60.0f - IGame::gameTime;
            item->timeCenter->SetContent(Countdown(left));
        }
        if (item->index == IGame::movingId && item->timeBottom) {
            item->timeBottom->SetContent(Countdown(IGame::movingTime - IGame::movingTimeCount));
        }
    }
}

// The cards.

void UIAirPlane::UpdateItems() {
    if (!node->IsActiveInHierarchy()) return;
    // Cards are made while the grid has no children and are reused afterwards.
    if (grid && grid->ChildCount() == 0) MakeItems();
    // Follows `MakeItems`, since `DrawDescriptions` writes one id for each card in `items`;
    // without cards the day would be marked as done with nothing drawn.
    if (ITime::LoginSpacing(kNewDayKey, true)) {
        ITime::LoginSpaceComplete(kNewDayKey);
        DrawDescriptions();
    }
    // Runs after the day's draw and before the cards are shown, so a missing or unknown id is
    // replaced before `ShowItem` reads it.
    KeepDescriptionsKnown();
    for (const Ref<ItemAirPlane>& item : items) {
        if (item) ShowItem(*item);
    }
}

void UIAirPlane::MakeItems() {
    // The grid is empty at this point, so references left from earlier cards are dropped.
    items.clear();
    if (!itemAirPlane) return;
    for (int i = 0; i < TimeReward::rows.Count(); ++i) {
        const Ref<Node> card = itemAirPlane->Clone(grid);
        card->SetLocalScale(1);
        card->SetActive(true);
        card->SetName("ItemAirPlane" + std::to_string(i));
        const Ref<ItemAirPlane> item = card->Get<ItemAirPlane>();
        if (!item) {
            Log::Error("The order card has no ItemAirPlane: {}", itemAirPlane->Name());
            // The faulty copy is removed so that no blank card stays in the grid. The other copies
            // would come from the same template, so the loop ends here.
            card->Destroy();
            return;
        }
        // The index equals the card's place in `items`, because no row is skipped. `BtnBuy` relies
        // on this when it looks up `items[index]`.
        item->index = i;
        items.push_back(item);
    }
}

void UIAirPlane::DrawDescriptions() {
    for (int i = 0; i < items.Count(); ++i) Preferences::SetString(DescriptionKey(i), std::to_string(GetDes()));
}

void UIAirPlane::KeepDescriptionsKnown() {
    for (int i = 0; i < items.Count(); ++i) {
        const std::string stored = Preferences::GetString(DescriptionKey(i));
        if (IsDescription(stored)) continue;
        Log::Error("The stored description of order card {} is invalid: {}", i, stored);
        Preferences::SetString(DescriptionKey(i), std::to_string(GetDes()));
    }
}

// Draws a group first and then an id from it. The number of children under "farmsRoot" sets how
// many groups can come up: with 3 farms, groups 0 to 2.
int UIAirPlane::GetDes() {
    const Ref<Node> farms = Node::FindEvenInactive("farmsRoot");
    int group = Random::Game().Range(0, farms ? farms->ChildCount() : 0);
    // With 10 farms a draw of 8 or 9 has no group, so it is drawn again among all eight.
    if (group >= kGroupCount) group = Random::Game().Range(0, kGroupCount);
    if (!des.HasIndex(group) || !des[group]) return 0;
    // A reference, so the removal below changes the shared list. The lists live in memory alone
    // and are whole again when the app restarts.
    List<int>& ids = *des[group];
    // A run of the app that spans many days takes every id of a group in the end; then it starts over.
    if (ids.empty()) ids = FreshGroups()[group];
    const int pick = Random::Game().Range(0, ids.Count());
    // Read before the removal, which shifts the later ids down.
    const int id = ids[pick];
    ids.RemoveAt(pick);
    return id;
}

// Chooses among three looks: ready or waiting, in flight, and complete. A card whose index has no
// row or no state is left as it was.
void UIAirPlane::ShowItem(ItemAirPlane& item) const {
    if (!TimeReward::rows.HasIndex(item.index) || !IGame::states.HasIndex(item.index)) return;
    const TimeReward::Row& row = TimeReward::rows[item.index];
    ShowOrderTexts(item, row);
    if (item.icon && personIcon.HasIndex(item.index)) item.icon->SetSprite(personIcon[item.index]);
    ShowOrderNeeds(item, row);
    ShowOrderRewards(item, row);

    const int state = IGame::states[item.index];
    SetShown(item.btnBuy, state != IGame::kRewardCollected);
    SetShown(item.complete, false);
    const auto face = [&](int index) {
        // A face missing from `getType` leaves the present sprite on the button.
        if (item.btnBuyIma && getType.HasIndex(index)) item.btnBuyIma->SetSprite(getType[index]);
    };
    if (state == IGame::kRewardReady || state == IGame::kRewardWaiting) {
        ShowTimes(item, false, true, false);
        // A waiting card gets no text here; `OnUpdate` writes its countdown.
        if (state == IGame::kRewardReady && item.timeCenter) item.timeCenter->SetText(kReadyText);
        face(state == IGame::kRewardReady ? kFaceReady : kFaceWaiting);
        return;
    }
    // A collected order whose plane is still under way: `BtnBuy` sets the moving id as well as the
    // collected state.
    if (item.index == IGame::movingId) {
        ShowTimes(item, true, false, true);
        if (item.timeTop) item.timeTop->SetText(kFlyingText);
        // Shown again, because the check above has hidden the button of a collected order.
        SetShown(item.btnBuy, true);
        face(kFaceWaiting);
        return;
    }
    // What remains is an order that is neither ready, waiting nor in flight, so the button gives
    // way to the complete mark.
    SetShown(item.btnBuy, false);
    SetShown(item.complete, true);
}

}  // namespace fm
