/*
 * Draws a manager into widgets that the calling page owns, and keeps no state between calls.
 * Values come from two sides: a card's own figures from the `IGame` lists by card index, and a
 * person's fixed figures from `ManagerExcel` by person id, with amounts and locks worked out by
 * `ManagerRules`. The two skill painters share one loop over the card's lines and differ in the
 * callback that fills a line. Nothing here listens for changes, so a page has to call again once a
 * card, level or farm is different.
 */
#include "screens/farm/managers/ManagerView.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/farm/managers/ItemManager.h"
#include "screens/farm/managers/ManagerRules.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"

namespace fm {
namespace {

constexpr float kUnselectedLabelAlpha = 0.4f;
// Faces of a button, in `SpriteMgr::btnState`.
constexpr int kFaceAffordable = 3;
constexpr int kFaceShort = 4;
constexpr Color kLaterSkill{135 / 255.0f, 142 / 255.0f, 176 / 255.0f, 1};
constexpr Color kLockedSkill{0.5f, 0.5f, 0.5f, 1};
/// Skill lines stand on the cards' cream, so they are written in the kit's ink rather than white.
constexpr Color kSkill = Color::FromHex(0x5A3A22);

// A number outside the list is logged and the image keeps its former picture.
void SetSprite(const Ref<Image>& image, const List<Sprite>& sprites, int index) {
    if (!image) return;
    if (!sprites.HasIndex(index)) {
        Log::Error("There is no picture number {}", index);
        return;
    }
    image->SetSprite(sprites[index]);
}

/// Has `show` fill each skill line of a card that stands for a skill, and blanks the lines beyond the skills.
template <class Show>
void ShowSkillLines(const ItemManager& item, Show show) {
    for (int slot = 0; slot < item.des.Count(); ++slot) {
        const Ref<MyText>& line = item.des[slot];
        if (!line) continue;
        // A line past the last slot never reaches `show`, which uses the slot to index per-slot
        // data such as `managerPower[card][slot]`.
        if (slot >= ManagerRules::kSlots) {
            line->SetContent("");
            continue;
        }
        show(slot, *line);
    }
}

}  // namespace

void ManagerView::SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void ManagerView::SetActive(const Ref<MyButton>& button, bool active) {
    if (button) button->node->SetActive(active);
}

void ManagerView::ShowTab(const Ref<MyButton>& tab, bool selected) {
    // Both child 0 and child 1 are read below, so a tab with fewer than two children is left as it
    // is.
    if (!tab || tab->node->ChildCount() < 2) return;
    tab->node->Child(0)->SetActive(!selected);
    if (const Ref<Text> label = tab->node->Child(1)->GetInChildren<Text>(true)) {
        label->color = kWhite.WithAlpha(selected ? 1.0f : kUnselectedLabelAlpha);
    }
}

void ManagerView::SetFace(const Ref<MyButton>& button, bool affordable) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const Ref<Image> face = button ? button->node->Get<Image>() : nullptr;
    if (sprites && face) SetSprite(face, sprites->btnState, affordable ? kFaceAffordable : kFaceShort);
}

std::string ManagerView::LevelText(int level) {
    // Levels are stored from 0 and shown from 1: a new card at 0 reads "Lv.1" and one at the top
    // level 27 reads "Lv.28".
    return "Lv." + std::to_string(level + 1);
}

void ManagerView::ShowPerson(const Ref<Image>& icon, const Ref<Image>& frame, const Ref<MyText>& name, int personId) {
    if (personId < 0 || personId >= ManagerExcel::kRows) return;
    if (const Ref<SpriteMgr> sprites = SpriteMgr::Current()) {
        SetSprite(icon, sprites->managerIcon, ManagerExcel::icon[personId]);
        SetSprite(frame, sprites->managerIconLv, ManagerExcel::quality[personId]);
    }
    if (name) name->SetText(std::string(ManagerExcel::name[personId]));
}

void ManagerView::ShowFarmIcon(const Ref<Image>& image, int farmId, bool grey) {
    if (!image) return;
    if (const Ref<SpriteMgr> sprites = SpriteMgr::Current()) SetSprite(image, sprites->farmIcon, farmId);
    // Written on each call, true or false, so that an image used again does not keep the grey of
    // its last farm.
    image->grey = grey;
}

void ManagerView::ShowExpertise(const Ref<Node>& grid, const Ref<Node>& holder, int personId, int farmId,
                                bool greyOthers) {
    const List<int> entries = ManagerRules::Expertise(personId);
    bool namesAFarm = false;
    if (grid) {
        // The badges are reused from person to person, so all go dark before the ones needed are
        // lit.
        for (int k = 0; k < grid->ChildCount(); ++k) grid->Child(k)->SetActive(false);
    }
    for (int k = 0; k < entries.Count(); ++k) {
        const int n = entries[k];
        // Entries count farms from 1, so 3 means farm id 2; an entry of 0 stands for every farm
        // and gets no badge.
        if (n <= 0) continue;
        namesAFarm = true;
        // The flag is set before this test, so the holder still shows when the grid has too few
        // badges.
        if (!grid || k >= grid->ChildCount()) continue;
        const Ref<Node> badge = grid->Child(k);
        badge->SetActive(true);
        const Ref<Image> image = badge->Get<Image>() ? badge->Get<Image>() : badge->GetInChildren<Image>(true);
        ShowFarmIcon(image, n - 1, greyOthers && n - 1 != farmId);
    }
    SetActive(holder, namesAFarm);
}

void ManagerView::ShowCardSkills(const Ref<ItemManager>& item, int personIndex, bool expert) {
    if (!item || !ManagerRules::HasCard(personIndex)) return;
    const int person = IGame::managerId[personIndex];
    const int level = IGame::managerLv[personIndex];
    ShowSkillLines(*item, [&](int slot, MyText& line) {
        const float value = ManagerRules::SlotValue(person, slot, IGame::managerPower[personIndex][slot],
                                                    IGame::managerLvTrain[personIndex], expert);
        line.SetContent(ManagerRules::SlotText(person, slot, ToText(value)));
        line.color = ManagerRules::SlotLocked(person, slot, level) ? kLockedSkill : kSkill;
    });
}

void ManagerView::ShowBaseSkills(const Ref<ItemManager>& item, int personId, bool greyLater) {
    if (!item || personId < 0 || personId >= ManagerExcel::kRows) return;
    ShowSkillLines(*item, [&](int slot, MyText& line) {
        line.SetContent(
            ManagerRules::SlotText(personId, slot, std::to_string(ManagerExcel::attribute2[personId][slot])));
        // A new card has level 0, shown as 1, so a slot with unlock level 1 or less works from the
        // start.
        line.color = ManagerRules::SlotUnlock(personId, slot) <= 1 ? kSkill : greyLater ? kLockedSkill : kLaterSkill;
    });
}

}  // namespace fm
