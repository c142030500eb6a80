#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fm {

class Image;
class ItemManager;
class MyButton;
class MyText;

/// How the manager pages draw a manager: portrait, frame, name, level, expertise badges and skill lines.
struct ManagerView {
    static void SetActive(const Ref<Node>& node, bool active);
    static void SetActive(const Ref<MyButton>& button, bool active);
    /// A tab button: child 0 covers it while it is not chosen, child 1 is its label.
    static void ShowTab(const Ref<MyButton>& tab, bool selected);
    /// The face of an affordable or an unaffordable button.
    static void SetFace(const Ref<MyButton>& button, bool affordable);
    /// "Lv." and the shown level of a card at `level`.
    static std::string LevelText(int level);
    /// The person's portrait, quality frame and name; any may be missing.
    static void ShowPerson(const Ref<Image>& icon, const Ref<Image>& frame, const Ref<MyText>& name, int personId);
    static void ShowFarmIcon(const Ref<Image>& image, int farmId, bool grey);
    /// One badge for each farm that the person knows best; with `greyOthers`, those other than `farmId` greyed.
    static void ShowExpertise(const Ref<Node>& grid, const Ref<Node>& holder, int personId, int farmId,
                              bool greyOthers);
    /// A card's skill lines as the card stands, grey while a slot is locked.
    static void ShowCardSkills(const Ref<ItemManager>& item, int personIndex, bool expert);
    /// A new person's skill lines at their base values, the later slots dimmed (plain grey with `greyLater`).
    static void ShowBaseSkills(const Ref<ItemManager>& item, int personId, bool greyLater = false);
};

}  // namespace fm
