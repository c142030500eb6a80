#pragma once

#include <string>

namespace fm {

/// Reads back what `IGame` keeps of cards, output and customer levels and building materials. Each stored value is
/// checked: one out of its range is logged and replaced by its default, and the others are kept.
struct CardStore {
    /// The level and experience of every card.
    static void LoadCards();
    /// Cards from the remote save: levels and experience, each a list of numbers between "_". A text that is no such
    /// list changes nothing.
    static void RestoreCards(const std::string& levels, const std::string& experience);
    /// Needs `IGame::InitOutputTroops` first.
    static void LoadOutputTroops();
    static void LoadBuildNeed();

    static std::string LevelKey(int index) { return "Game_UpgradeLv_" + std::to_string(index); }
    static std::string ExperienceKey(int index) { return "Game_UpgradeExp_" + std::to_string(index); }
};

}  // namespace fm
