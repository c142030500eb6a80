// The farm window's manager tab: the working manager with its skills and level-up, and the list of cards to put to
// work in its place.

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/managers/ItemManager.h"
#include "screens/farm/managers/ManagerRules.h"
#include "screens/farm/managers/ManagerView.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/ManagerTrain.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kManagersLocked = "1500";
constexpr const char* kSlotOpensAt = "1504";
constexpr const char* kTrainingBonus = "1800";
constexpr const char* kUnlockTrainKey = "Game_UnlockTrain";
constexpr float kPercent = 100;

// How a skill row looks while it is locked, and once open.
constexpr Color kLockedRow{180 / 255.0f, 180 / 255.0f, 195 / 255.0f, 1};
constexpr Color kLockedPower{0.5f, 0.5f, 0.5f, 1};
constexpr Color kOpenPower{0, 66 / 255.0f, 1, 1};

// The level-up's flourish on the row that gains a star.
constexpr float kRowPop = 1.2f;
constexpr float kRowPopSeconds = 0.15f;
constexpr float kStarStartScale = 10;
constexpr float kStarSeconds = 0.5f;
constexpr float kRowHoldSeconds = 0.5f;

/// A figure of the training table for a card's training level, from the column of the card's quality; 0 for a card
/// or quality that has none.
int TrainFigure(int personIndex, const Array<const Array<int, ManagerTrain::kRows>*, 3>& byQuality) {
    // Quality 2 reads column 0, 3 reads column 1 and 4 reads column 2; a person of quality 1 lands
    // on column -1 and gets 0.
    constexpr int kLowestTrainedQuality = 2;
    if (!ManagerRules::HasCard(personIndex)) return 0;
    const int level = IGame::managerLvTrain[personIndex];
    // The training level is the row of the table, so one outside it also gives 0 rather than a
    // read past the array.
    if (level < 0 || level >= ManagerTrain::kRows) return 0;
    const int column = ManagerExcel::quality[IGame::managerId[personIndex]] - kLowestTrainedQuality;
    if (column < 0 || column >= byQuality.Count()) return 0;
    return (*byQuality[column])[level];
}

}  // namespace

// Ties the window's manager widgets to the names the schema knows them by; the quoted text counts,
// odd spellings such as `changeTittle` included. Each field is registered as optional, which is
// why the methods of this window test a widget before they use it.
void UIFarmUp::DescribeManagers(Schema& schema) {
    schema.OptionalField("pageIcon", &UIFarmUp::pageIcon);
    schema.OptionalField("pageIconQuality", &UIFarmUp::pageIconQuality);
    schema.OptionalField("addPageIcon", &UIFarmUp::addPageIcon);
    schema.OptionalField("addLocked", &UIFarmUp::addLocked);
    schema.OptionalField("addSprite", &UIFarmUp::addSprite);
    schema.OptionalField("redManager", &UIFarmUp::redManager);
    schema.OptionalField("noManagerNode", &UIFarmUp::noManagerNode);
    schema.OptionalField("noManagerDes", &UIFarmUp::noManagerDes);
    schema.OptionalField("directorIcon", &UIFarmUp::directorIcon);
    schema.OptionalField("directorIconQuality", &UIFarmUp::directorIconQuality);
    schema.OptionalField("directorName", &UIFarmUp::directorName);
    schema.OptionalField("directorLv", &UIFarmUp::directorLv);
    schema.OptionalField("directorGrid", &UIFarmUp::directorGrid);
    schema.OptionalField("directorHasFarm", &UIFarmUp::directorHasFarm);
    schema.OptionalField("mismatching", &UIFarmUp::mismatching);
    schema.OptionalField("itemFarmDirectors", &UIFarmUp::itemFarmDirectors);
    schema.OptionalField("curAddTrain", &UIFarmUp::curAddTrain);
    schema.OptionalField("btnOpenBuy", &UIFarmUp::btnOpenBuy);
    schema.OptionalField("btnOpenChange", &UIFarmUp::btnOpenChange);
    schema.OptionalField("btnOpenTrain", &UIFarmUp::btnOpenTrain);
    schema.OptionalField("btnUpgradeDirector", &UIFarmUp::btnUpgradeDirector);
    schema.OptionalField("randomText", &UIFarmUp::randomText);
    schema.OptionalField("directorUpgradeNeed", &UIFarmUp::directorUpgradeNeed);
    schema.OptionalField("directorIconBottom", &UIFarmUp::directorIconBottom);
    schema.OptionalField("directorIconBottomQuality", &UIFarmUp::directorIconBottomQuality);
    schema.OptionalField("directorLvBottom", &UIFarmUp::directorLvBottom);
    schema.OptionalField("directorExpBottom", &UIFarmUp::directorExpBottom);

    schema.OptionalField("pageChange", &UIFarmUp::pageChange);
    schema.OptionalField("changeTittle", &UIFarmUp::changeTittle);
    schema.OptionalField("curFarmIcon", &UIFarmUp::curFarmIcon);
    schema.OptionalField("curFarmName", &UIFarmUp::curFarmName);
    schema.OptionalField("curFarmManager", &UIFarmUp::curFarmManager);
    schema.OptionalField("mismatchingChange", &UIFarmUp::mismatchingChange);
    schema.OptionalField("nodeBlue", &UIFarmUp::nodeBlue);
    schema.OptionalField("noManagerDesChangeWork", &UIFarmUp::noManagerDesChangeWork);
    schema.OptionalField("noManagerDesChange", &UIFarmUp::noManagerDesChange);
    schema.OptionalField("gridChange", &UIFarmUp::gridChange);
    schema.OptionalField("itemChangeDirector", &UIFarmUp::itemChangeDirector);
    schema.OptionalField("btnClosePageChange", &UIFarmUp::btnClosePageChange);
    schema.OptionalField("btnGotoBuy", &UIFarmUp::btnGotoBuy);

    schema.OptionalField("pageTrain", &UIFarmUp::pageTrain);
    schema.OptionalField("btnCloseTrain", &UIFarmUp::btnCloseTrain);
    schema.OptionalField("trainManager", &UIFarmUp::trainManager);
    schema.OptionalField("progressTrain", &UIFarmUp::progressTrain);
    schema.OptionalField("progressText", &UIFarmUp::progressText);
    schema.OptionalField("addTrain", &UIFarmUp::addTrain);
    schema.OptionalField("desTrain", &UIFarmUp::desTrain);
    schema.OptionalField("gridTrain", &UIFarmUp::gridTrain);
    schema.OptionalField("tipLvMax", &UIFarmUp::tipLvMax);
    schema.OptionalField("tipLvMaxNo", &UIFarmUp::tipLvMaxNo);
    schema.OptionalField("tipLvNoManager", &UIFarmUp::tipLvNoManager);
    schema.OptionalField("trainMatch", &UIFarmUp::trainMatch);
    schema.OptionalField("win", &UIFarmUp::win);
    schema.OptionalField("lose", &UIFarmUp::lose);
    schema.OptionalField("winIma", &UIFarmUp::winIma);
    schema.OptionalField("matchProgress", &UIFarmUp::matchProgress);
    schema.OptionalField("matchProgressText", &UIFarmUp::matchProgressText);
    schema.OptionalField("matchAddTrain", &UIFarmUp::matchAddTrain);
    schema.OptionalField("btnCloseTrainMatch", &UIFarmUp::btnCloseTrainMatch);

    schema.OptionalField("pageBuy", &UIFarmUp::pageBuy);
    schema.OptionalField("itemManagers", &UIFarmUp::itemManagers);
    schema.OptionalField("btnRefresh", &UIFarmUp::btnRefresh);
    schema.OptionalField("btnClosePageBuy", &UIFarmUp::btnClosePageBuy);
    schema.OptionalField("randomTime", &UIFarmUp::randomTime);
    schema.OptionalField("refreshBuy", &UIFarmUp::refreshBuy);

    // These four handlers are registered by name and are not among the buttons that
    // `BindManagerButtons` wires in code.
    schema.Method("BtnOpenBuy", &UIFarmUp::BtnOpenBuy);
    schema.Method("BtnOpenChange", &UIFarmUp::BtnOpenChange);
    schema.Method("BtnOpenChange_1", &UIFarmUp::BtnOpenChange_1);
    schema.Method("BtnOpenTrain", &UIFarmUp::BtnOpenTrain);
}

void UIFarmUp::BindManagerButtons() {
    // Takes methods without arguments only, so handlers that need the tapped cell, such as
    // `BtnChange` and `BtnBuyManager`, cannot be bound through it. A missing button is skipped.
    const auto bind = [this](const Ref<MyButton>& button, void (UIFarmUp::*method)()) {
        if (button) button->AddBtnEvent({this, method});
    };
    bind(btnGotoBuy, &UIFarmUp::BtnGotoBuy);
    bind(btnUpgradeDirector, &UIFarmUp::BtnUpgradeDirector);
    bind(btnClosePageChange, &UIFarmUp::BtnClosePageChange);
    bind(btnClosePageBuy, &UIFarmUp::BtnClosePageBuy);
    bind(btnRefresh, &UIFarmUp::BtnRefresh);
    bind(btnCloseTrain, &UIFarmUp::BtnCloseTrain);
    bind(btnCloseTrainMatch, &UIFarmUp::BtnCloseTrainMatch);
}

// Switches the two pages off directly instead of going through the main panel's `CloseUI`, as the
// close buttons do. The training page is not touched.
void UIFarmUp::HideManagerPopups() {
    ManagerView::SetActive(pageChange, false);
    ManagerView::SetActive(pageBuy, false);
}

void UIFarmUp::BtnPage1() {
    // Runs before the lock test, so the guide is told of the tap even when the tab turns out to be
    // locked.
    UIGuide::GuideManager6();
    if (!Data::IsOpenManager()) {
        // The tip takes its text id and its argument as one comma-separated string: a lock value
        // of 5 gives "1500,5".
        VoUIPage::ShowPage<TipUIPanel>(
            PageData(std::string(kManagersLocked) + "," + std::to_string(ValueClass::managerlock[0])));
        return;
    }
    page = 1;
    ManagerView::SetActive(page0, false);
    ManagerView::SetActive(page1, true);
    ManagerView::ShowTab(btnPage0, false);
    ManagerView::ShowTab(btnPage1, true);
    UpdateItems();
    UpdateNewPage1();
    if (farmInfo) EventUpgradeFarm(*farmInfo, "promote");
}

Ref<Node> UIFarmUp::GuideGetManagerTabBtn() const {
    // Child 0 is the cover that `ShowTab` lights while the tab is not chosen, so the guide gets a
    // node that is active only before the tab is opened.
    return btnPage1 && btnPage1->node->ChildCount() > 0 ? btnPage1->node->Child(0) : nullptr;
}

// Redraws the whole tab from the game state and remembers nothing itself, so it has to run after
// any change to the farm's worker, its level or its training. Both ways out end in
// `UpdatePageIcon`, which keeps the tab's icon in step with the page.
void UIFarmUp::UpdateNewPage1() {
    const bool open = Data::IsOpenManager();
    const int card = ManagerRules::WorkingCard(farmId);
    const bool working = card >= 0;
    // Going by the code, `noManagerNode` is lit while a card does work here and `noManagerDes`
    // while none does.
    ManagerView::SetActive(noManagerNode, working);
    ManagerView::SetActive(noManagerDes, !working);
    if (directorIconQuality) directorIconQuality->node->SetActive(working);
    if (!working) {
        if (directorIcon) directorIcon->SetSprite(addSprite);
        // With no worker, the player is sent to buy only if there is no card at all; with even one
        // idle or busy card, the change button takes that place.
        ManagerView::SetActive(btnOpenBuy, IGame::managerId.empty());
        ManagerView::SetActive(btnOpenChange, !IGame::managerId.empty());
        ManagerView::SetActive(btnOpenTrain, false);
        // An empty post counts as something to do, so the red mark shows once managers are open.
        ManagerView::SetActive(redManager, open);
        UpdatePageIcon();
        return;
    }

    const int person = IGame::managerId[card];
    const int level = IGame::managerLv[card];
    const int training = IGame::managerLvTrain[card];
    const bool expert = ManagerRules::IsExpert(person, farmId);
    // Without a stored value this reads 0, so the training button and bonus stay hidden until the
    // key is set above 0.
    const bool trainUnlocked = ISave::GetInt(kUnlockTrainKey, 0) > 0;
    ManagerView::SetActive(btnOpenChange, true);
    ManagerView::SetActive(btnOpenBuy, false);
    ManagerView::SetActive(btnOpenTrain, trainUnlocked);
    if (curAddTrain) curAddTrain->node->SetActive(trainUnlocked);
    ManagerView::ShowPerson(directorIcon, directorIconQuality, directorName, person);
    if (directorLv) directorLv->SetContent(ManagerView::LevelText(level));
    ManagerView::ShowExpertise(directorGrid, directorHasFarm, person, farmId, true);
    ManagerView::SetActive(mismatching, !expert);
    // The ratio is a fraction and the text wants percent: 0.15 is shown as 15.
    if (curAddTrain) curAddTrain->SetText(kTrainingBonus, ToText(ManagerRules::TrainRatio(training) * kPercent));
    UpdateDirectorSlots(card, expert);

    // At the top level the price is never asked for. `UpgradePrice` would give 0 there, which any
    // player could afford, and the red mark would stay lit for a level-up that does not exist.
    const bool below = level < ManagerRules::kTopLevel;
    ManagerView::SetActive(btnUpgradeDirector, below);
    ManagerView::SetActive(randomText, below);
    ManagerView::SetActive(directorIconBottom, false);
    if (below) {
        const int price = ManagerRules::UpgradePrice(person, level);
        if (directorUpgradeNeed) directorUpgradeNeed->SetContent(std::to_string(price));
        // This only compares; the gems are taken in `BtnUpgradeDirector`.
        const bool affordable = PlayerMgr::Instance().CheckItemIsEnough(Item::Gem, price);
        ManagerView::SetFace(btnUpgradeDirector, affordable);
        ManagerView::SetActive(redManager, open && affordable);
    } else {
        ManagerView::SetActive(redManager, false);
    }
    UpdatePageIcon();
}

// Fills the skill rows of the working card. `card` is used as an index without a check, so the
// caller must pass a real one, as `UpdateNewPage1` does after ruling out -1.
void UIFarmUp::UpdateDirectorSlots(int card, bool expert) {
    const int person = IGame::managerId[card];
    const int level = IGame::managerLv[card];
    const int training = IGame::managerLvTrain[card];
    // Bound by both the number of slots and the number of rows laid out, whichever is smaller.
    for (int slot = 0; slot < ManagerRules::kSlots && slot < itemFarmDirectors.Count(); ++slot) {
        const Ref<ItemFarmDirector>& row = itemFarmDirectors[slot];
        if (!row) continue;
        const int stars = IGame::managerPower[card][slot];
        std::string line = ManagerRules::SlotText(
            person, slot, ToText(ManagerRules::SlotValue(person, slot, stars, training, expert)));
        // Below the top level each described slot, locked or not, also shows in green what one
        // more star would give. A slot whose kind has no description stays blank instead of
        // showing a lone preview.
        if (!line.empty() && level < ManagerRules::kTopLevel) {
            std::string preview = ToText(ManagerRules::SlotValue(person, slot, stars + 1, training, expert));
            // `SlotValue` gives a bare number, so the percent sign is added by hand for a share: a
            // next value of 12 reads "(12%)".
            if (ManagerRules::SlotIsRate(person, slot)) preview += "%";
            line += "<Color=#00FF00>  (" + preview + ")</Color>";
        }
        if (row->power) row->power->SetContent(line);
        for (int star = 0; star < row->starHight.Count(); ++star) {
            // The test includes equality, so 0 stars lights one picture and 2 stars light pictures
            // 0, 1 and 2. The picture at index n is thus the one that appears when the slot
            // reaches n stars, which `ShowSlotStarTween` relies on.
            if (row->starHight[star]) row->starHight[star]->node->SetActive(star <= stars);
        }
        if (row->NeedLevel)
            row->NeedLevel->SetText(kSlotOpensAt, std::to_string(ManagerRules::SlotUnlock(person, slot)));
        const bool locked = ManagerRules::SlotLocked(person, slot, level);
        ManagerView::SetActive(row->needNode, locked);
        // Colours are set for both states, because the same row serves a locked slot now and an
        // open one after a level-up or a change of worker.
        if (row->bg) row->bg->color = locked ? kLockedRow : kWhite;
        if (row->power) row->power->color = locked ? kLockedPower : kOpenPower;
    }
}

// Chooses the tab's icon from three states in order: managers still locked, no worker at this
// farm, or the worker's portrait. The quality frame is shown for the last alone, as the other two
// pictures belong to no person.
void UIFarmUp::UpdatePageIcon() {
    if (!pageIcon) return;
    if (!Data::IsOpenManager()) {
        pageIcon->SetSprite(addLocked);
        if (pageIconQuality) pageIconQuality->node->SetActive(false);
        return;
    }
    const int card = ManagerRules::WorkingCard(farmId);
    if (card < 0) {
        pageIcon->SetSprite(addPageIcon);
        if (pageIconQuality) pageIconQuality->node->SetActive(false);
        return;
    }
    if (pageIconQuality) pageIconQuality->node->SetActive(true);
    ManagerView::ShowPerson(pageIcon, pageIconQuality, nullptr, IGame::managerId[card]);
}

// Fills one card cell, both for the working card at the top of the change page and for the cards
// listed below it. A bad index leaves the cell with its former content.
void UIFarmUp::UpdateManager(const Ref<ItemManager>& item, int personIndex, bool updateMis) {
    if (!item || !ManagerRules::HasCard(personIndex)) return;
    const int person = IGame::managerId[personIndex];
    // `BtnChange` reads this index back when the cell is tapped, so it must be renewed each time
    // the cell is given another card.
    item->personIndex = personIndex;
    item->personId = person;
    ManagerView::ShowPerson(item->icon, item->iconQuality, item->managerName, person);
    if (item->lv) item->lv->SetContent(ManagerView::LevelText(IGame::managerLv[personIndex]));
    ManagerView::ShowExpertise(item->grid, item->hasFarm, person, farmId, true);
    // Judged against the farm of this window, even for a card that works at another one, so the
    // list shows what the card would give here.
    const bool expert = ManagerRules::IsExpert(person, farmId);
    // The page has a single mismatch notice and it speaks of the working card. Listed cells pass
    // false, or the last one drawn would decide it.
    if (updateMis) ManagerView::SetActive(mismatchingChange, !expert);
    ManagerView::ShowCardSkills(item, personIndex, expert);
}

// Pays for one level of the working card and gives a star to a random slot that can take it. Each
// test that can refuse comes before the payment, so a refused tap costs nothing.
void UIFarmUp::BtnUpgradeDirector() {
    const int card = ManagerRules::WorkingCard(farmId);
    if (card < 0) return;
    const int person = IGame::managerId[card];
    const int level = IGame::managerLv[card];
    if (level >= ManagerRules::kTopLevel) return;
    const List<int> slots = ManagerRules::EligibleSlots(card);
    // With no slot to receive a star there is nothing to draw from, so it stops before gems are
    // taken.
    if (slots.empty()) return;
    const int price = ManagerRules::UpgradePrice(person, level);
    if (!PlayerMgr::Instance().CostItem(Item::Gem, price)) return;
    // Drawn after the payment succeeds, so a player short of gems does not use up a random number.
    const int slot = slots[Random::Game().Range(0, slots.Count())];
    // Read before the level-up is recorded, so the one added is counted from the old stars: a slot
    // at 2 gives 3.
    const int star = IGame::managerPower[card][slot] + 1;
    ShowSlotStarTween(slot, star);
    IGame::GetManagerLv(farmId, slot);
    // Comes after `GetManagerLv`, so that the rows and the next price are drawn from the new
    // level.
    UpdateNewPage1();
    EventFarmManager(person, star, price);
    AudioController::Instance().SoundPlay(AudioName::Manager_Upgrade);
}

void UIFarmUp::ShowSlotStarTween(int slot, int star) {
    // The flourish is decoration only: without the row it is skipped and the level-up goes on.
    if (!itemFarmDirectors.HasIndex(slot) || !itemFarmDirectors[slot]) return;
    const Ref<ItemFarmDirector> row = itemFarmDirectors[slot];
    const Ref<Image> image = row->starHight.HasIndex(star) ? row->starHight[star] : nullptr;
    // A quick second tap may find the last pop still running. It is stopped first and the scale
    // then put back to 1, otherwise the old tween would go on changing the row, or the new one
    // would start from a half-grown size.
    slotTween.Kill();
    row->node->SetLocalScale(Vec3(1));
    // The callbacks run after this method has returned, so they hold their own copies of the row
    // and picture references.
    slotTween = Tween::Scale(row->node, kRowPop, kRowPopSeconds).OnComplete([row, image] {
        // With no picture for this star, the row waits and shrinks back at once: 0.15 + 0.5 +
        // 0.15, about 0.8 seconds in all.
        if (!image) {
            if (row) Tween::Scale(row->node, 1, kRowPopSeconds).SetDelay(kRowHoldSeconds);
            return;
        }
        // The star starts ten times its size and half transparent, then settles and turns solid in
        // half a second. Only then does the row wait and shrink, so the whole takes 0.15 + 0.5 +
        // 0.5 + 0.15, about 1.3 seconds.
        image->node->SetLocalScale(Vec3(kStarStartScale));
        image->color = kWhite.WithAlpha(0.5f);
        Tween::Scale(image->node, 1, kStarSeconds);
        Tween::Tint(image, kWhite, kStarSeconds).OnComplete([row] {
            if (row) Tween::Scale(row->node, 1, kRowPopSeconds).SetDelay(kRowHoldSeconds);
        });
    });
}

void UIFarmUp::EventFarmManager(int managerId, int managerLv, int managerNeedGem) {
    KelAnalystic::Properties properties;
    properties["farm_name"] = Data::GetFarmEventName(farmId);
    properties["manager_id"] = std::to_string(managerId);
    // `BtnUpgradeDirector` passes the slot's new star count here, not the level of the card.
    properties["manager_lv"] = std::to_string(managerLv);
    properties["manager_lv_Gem"] = std::to_string(managerNeedGem);
    // The person id is part of the key: person 5 owned three times is sent as "manager_same_5"
    // with the value "3".
    properties["manager_same_" + std::to_string(managerId)] = std::to_string(CardSomeOne(managerId));
    KelAnalystic::Analystic("farm_promote_new", properties);
}

// Over the cards.

int UIFarmUp::GetTrainNeedExp(int personIndex) {
    // The tables must stand in the order of qualities 2, 3 and 4, since `TrainFigure` picks one by
    // position.
    return TrainFigure(personIndex, {&ManagerTrain::exp2, &ManagerTrain::exp3, &ManagerTrain::exp4});
}

int UIFarmUp::GetTrainEat(int personIndex) {
    return TrainFigure(personIndex, {&ManagerTrain::trainexp2, &ManagerTrain::trainexp3, &ManagerTrain::trainexp4});
}

float UIFarmUp::GetTrainRatio(int personIndex) {
    // The index is tested first, because the training level is read from the list before
    // `TrainRatio` sees it.
    return ManagerRules::HasCard(personIndex) ? ManagerRules::TrainRatio(IGame::managerLvTrain[personIndex]) : 0;
}

// Despite its name it gives the farm id, found by walking the farm-to-card map, or -1 for an idle
// card. Farm 0 is a real answer, so callers compare with `>= 0`.
int UIFarmUp::isWorking(int personIndex) {
    for (const auto& [farm, card] : IGame::managerWorking) {
        if (card == personIndex) return farm;
    }
    return -1;
}

// Counts each card of the person, the working one included.
int UIFarmUp::CardSomeOne(int personId) {
    return static_cast<int>(std::ranges::count(IGame::managerId, personId));
}

// Gives the index of the person's lowest card, not its level, or -1 when the person has none.
int UIFarmUp::CardLvMin(int personId) {
    int best = -1;
    for (int k = 0; k < IGame::managerId.Count(); ++k) {
        // A card without an entry in the level list is passed over, as the next line reads that
        // list at `k`.
        if (IGame::managerId[k] != personId || !IGame::managerLv.HasIndex(k)) continue;
        // A strict comparison keeps the first of equals: levels 5, 2, 2 for the same person give
        // index 1.
        if (best < 0 || IGame::managerLv[k] < IGame::managerLv[best]) best = k;
    }
    return best;
}

}  // namespace fm
