#pragma once

#include <string>

namespace fm {

/// A world. Its id is its level, from 1.
struct RebirthConfig {
    int id = 0;
    /// The name of its scene.
    std::string chassisModel;
    /// Its scenery, which numbers its pictures. In sceneries 3 and 4 visitors come by rocket.
    int worldTrue = 0;
    /// Multiplies income from this world on, on top of the earlier worlds.
    float incomeCoefficient = 0;
    /// The whole multiplier, as the player is told it.
    int incomeCoefficientShow = 0;
    int costId = 0;
    /// The price of moving here.
    double costNum = 0;
    std::string nameId;
    std::string description;
    /// The widest zoom.
    float lensheight = 0;
    /// The farms that its information page presents, between commas.
    std::string farm;
    int starNum = 0;
    /// Its picture on the map, from 0.
    int iconId = 0;
    /// Its picture while out of reach, from 1.
    int iconClearId = 0;
};

/// The VIP visitor of the world whose level is the id. Speeds are factors, and each range leaves out its upper end.
struct VipAdConfig {
    int id = 0;
    std::string shipModelName;
    std::string npcModelName;
    float shipMoveSpeed = 0;
    float npcMoveSpeed = 0;
    float npcAnimSpeed = 0;
    float intervalTime = 0;
    /// The chance, 0 to 1, of coins instead of gems.
    float weight = 0;
    /// In minutes of income.
    int coinMin = 0;
    int coinMax = 0;
    int gemMin = 0;
    int gemMax = 0;
};

/// What the player is told about a condition that is not met.
struct ConditionConfig {
    int id = 0;
    /// A note for the designer.
    std::string conditionName;
    std::string conditionDesId;
};

/// A currency: 1 is coins and 2 is gems. Every `costId` is one of these.
struct ItemConfig {
    int id = 0;
    std::string itemNameId;
    std::string iconName;
};

}  // namespace fm
