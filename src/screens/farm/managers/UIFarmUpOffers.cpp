// The farm window's manager offers: three persons drawn by weight, bought for gems, renewed every ten minutes of wall
// time or at once for a few gems. The draw is kept in the preferences, so a restart shows the same offers.

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioController.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/EasyCode.h"
#include "screens/farm/managers/ItemManager.h"
#include "screens/farm/managers/ManagerRules.h"
#include "screens/farm/managers/ManagerView.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// Holds 1 while a draw is due and 0 while the stored offers stand.
constexpr const char* kCanRandomKey = "Game_RandomManager_CanRandom";
constexpr const char* kTimeKey = "Game_RandomManagerTime";
constexpr const char* kIdsKey = "Game_RandomManagerIds";
constexpr char kIdSeparator = '_';
constexpr int kOffers = 3;

/// The stored offers, or nothing when any of them is no person; an empty text is no offers at all.
std::optional<List<int>> StoredIds() {
    const std::string text = Preferences::GetString(kIdsKey);
    // An empty list is a valid state, left when all offers were bought, and lets the timer run on.
    // The null result below makes `InitCanRandom` draw again.
    if (text.empty()) return List<int>{};
    const std::optional<List<int>> ids = EasyCode::TryGetInts(text, kIdSeparator);
    // Checked here because the ids later index the columns of `ManagerExcel` directly.
    const bool sound = ids && ids->Count() <= kOffers &&
                       std::ranges::all_of(*ids, [](int id) { return id >= 0 && id < ManagerExcel::kRows; });
    if (!sound) {
        Log::Error("The stored manager offers {} are invalid and are drawn again: \"{}\"", kIdsKey, text);
        return std::nullopt;
    }
    return ids;
}

}  // namespace

// Restores the offers at start. It decides whether a draw is due, from the stored flag, an
// unreadable time or ids, or a period that ran out while the game was closed, and leaves the draw
// or the loading to `RefreshManagerBuy`.
void UIFarmUp::InitCanRandom() {
    // The default of 1 makes a first run draw at once.
    updated = Preferences::GetInt(kCanRandomKey, 1) == 1;
    const std::string stored = Preferences::GetString(kTimeKey);
    const std::optional<DateTime> drawnAt = stored.empty() ? std::nullopt : DateTime::Parse(stored);
    if (!stored.empty() && !drawnAt)
        Log::Error("The stored time of the manager draw is invalid, so they are drawn again: \"{}\"", stored);
    if (!drawnAt || !StoredIds()) {
        updated = true;
        lastTime = Time::Now();
        Preferences::SetInt(kCanRandomKey, 1);
        Preferences::SetString(kTimeKey, lastTime.ToString());
    } else if (!updated) {
        lastTime = *drawnAt;
        updated = Time::Now().SecondsSince(lastTime) > ValueClass::refreshtime[0];
        if (randomTime) randomTime->node->SetActive(!updated);
    }
    RefreshManagerBuy();
    UpdatePageIcon();
    if (refreshBuy) refreshBuy->SetContent(std::to_string(ValueClass::manrefresh[0]));
}

// Draws when `updated` is set and otherwise loads the stored offers, then redraws the cells.
// Whoever wants new offers sets `updated` first; a draw clears it and starts a new period.
void UIFarmUp::RefreshManagerBuy() {
    if (updated) {
        ids = GetRandomManager();
        Preferences::SetString(kIdsKey, EasyCode::JoinInts(ids, kIdSeparator));
        lastTime = Time::Now();
        Preferences::SetString(kTimeKey, lastTime.ToString());
        Preferences::SetInt(kCanRandomKey, 0);
        updated = false;
        if (randomTime) randomTime->node->SetActive(true);
    } else if (const std::optional<List<int>> stored = StoredIds(); stored && !stored->empty()) {
        ids = *stored;
    }
    UpdateItemsBuy();
}

List<int> UIFarmUp::GetRandomManager() {
    List<int> candidates;
    List<int> weights;
    for (int row = 0; row < ManagerExcel::kRows; ++row) {
        // A weight of 0 is never drawn, so it is no candidate at all.
        if (ManagerExcel::rebirth[row] > IGame::worldIdCur || ManagerExcel::refresh[row] <= 0) continue;
        // The two lists run side by side: the same index means the same person in both.
        candidates.push_back(row);
        weights.push_back(ManagerExcel::refresh[row]);
    }
    List<int> drawn;
    // Stops early if fewer than three persons qualify, so callers must allow for a shorter list.
    while (drawn.Count() < kOffers && !candidates.empty()) {
        const int pick = EasyCode::GetWeight(weights);
        drawn.push_back(candidates[pick]);
        // Removing the pick from both lists keeps them aligned and keeps a person from being
        // offered twice. With weights 10, 30, 60 and the last one drawn, the next draw is between
        // 10 and 30.
        candidates.RemoveAt(pick);
        weights.RemoveAt(pick);
    }
    // Best quality first; a stable sort leaves persons of equal quality in the order they were
    // drawn.
    std::ranges::stable_sort(drawn, [](int a, int b) { return ManagerExcel::quality[a] > ManagerExcel::quality[b]; });
    return drawn;
}

void UIFarmUp::UpdateItemsBuy() {
    const double gems = PlayerMgr::Instance().GetItemNum(Item::Gem);
    for (int i = 0; i < itemManagers.Count(); ++i) {
        const Ref<ItemManager>& cell = itemManagers[i];
        if (!cell) continue;
        // After one of three offers is bought two ids remain, so the third cell is hidden.
        cell->node->SetActive(i < ids.Count());
        if (i >= ids.Count()) continue;
        const int person = ids[i];
        // `BtnBuyManager` takes the person to sell from this field.
        cell->personId = person;
        ManagerView::ShowPerson(cell->icon, cell->iconQuality, cell->managerName, person);
        if (cell->lv) cell->lv->SetContent(ManagerView::LevelText(0));
        if (cell->need) cell->need->SetContent(std::to_string(ManagerExcel::cost[person]));
        ManagerView::ShowBaseSkills(cell, person);
        ManagerView::SetFace(cell->btnBuy, gems >= ManagerExcel::cost[person]);
        ManagerView::SetActive(cell->btnBuy, true);
        ManagerView::SetActive(cell->btnChange, false);
        ManagerView::ShowExpertise(cell->grid, cell->hasFarm, person, farmId, false);
    }
    ManagerView::SetFace(btnRefresh, gems >= ValueClass::manrefresh[0]);
    if (refreshBuy) refreshBuy->SetContent(std::to_string(ValueClass::manrefresh[0]));
}

// Shows the time left and draws again when it is used up. With a period of 600 and 125 seconds
// gone it counts 475; the floor of 0 keeps a late call from showing a negative time.
void UIFarmUp::UpdateTimeRefresh() {
    if (updated) return;
    const int elapsed = static_cast<int>(Time::Now().SecondsSince(lastTime));
    const int period = ValueClass::refreshtime[0];
    if (randomTime) randomTime->SetContent(ITime::TimeSecondToString(std::max(0, period - elapsed)));
    if (elapsed >= period) {
        // Has to be set before the call, which would otherwise only reload the old offers.
        updated = true;
        RefreshManagerBuy();
    }
}

void UIFarmUp::BtnOpenBuy() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && pageBuy) main->OpenUI(pageBuy);
}

void UIFarmUp::BtnGotoBuy() {
    BtnOpenBuy();
}

void UIFarmUp::BtnClosePageBuy() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && pageBuy) main->CloseUI(pageBuy);
}

void UIFarmUp::BtnRefresh() {
    if (!PlayerMgr::Instance().CostItem(Item::Gem, ValueClass::manrefresh[0])) return;
    // A paid draw also restarts the waiting time, as `RefreshManagerBuy` stores a new draw time.
    updated = true;
    RefreshManagerBuy();
}

void UIFarmUp::BtnBuyManager(const Ref<ItemManager>& manager) {
    if (!manager) return;
    const int person = manager->personId;
    // The id indexes the cost column next, so it is tested before any gems are taken.
    if (person < 0 || person >= ManagerExcel::kRows) return;
    if (!PlayerMgr::Instance().CostItem(Item::Gem, ManagerExcel::cost[person])) return;
    IGame::GetManager(person);
    // Counts on `GetManager` adding the new card at the end of the list. The card goes to work
    // only if this farm has nobody.
    if (ManagerRules::WorkingCard(farmId) < 0) IGame::SetManagerWorking(farmId, IGame::managerId.Count() - 1);
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && main->uiUnlockMatch) {
        main->uiUnlockMatch->OpenManager(person, {}, 0, -1, false);
    }
    // The sold person leaves the list before it is drawn and stored again, so a restart does not
    // offer the same sale. The timer is not changed.
    if (const auto offer = std::ranges::find(ids, person); offer != ids.end()) ids.erase(offer);
    UpdateItemsBuy();
    Preferences::SetString(kIdsKey, EasyCode::JoinInts(ids, kIdSeparator));
    // Drops any card picked earlier as the duplicate to go.
    destroyIndex = -1;
    BtnClosePageBuy();
    UpdateNewPage1();
    UpdateChangeManager(0);
    AudioController::Instance().SoundPlay(AudioName::Manager_BuySuccess);
}

}  // namespace fm
