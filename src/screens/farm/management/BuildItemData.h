#pragma once

#include <string>

namespace fm {

/// One row of the management page's build list: a farm, what it costs, and whether it can be built now.
class BuildItemData {
public:
    int farmId = 0;
    int priceLv = 0;
    std::string iconName;
    std::string buildNameId;
    std::string desId;
    int costId = 0;
    double costNum = 0;
    std::string conditionDesId;
    /// Empty for a farm of this world; else the name of the first world that has it.
    std::string unlockWorldNameId;
    bool hasBuy = false;
    /// Its condition holds and it belongs to this world.
    bool canBuy = false;
    /// Not bought, and the farm before it is: the one farm that may be built next.
    bool isNextBuild = false;

    void SetFarmId(int value) { farmId = value; }
    void SetPriceLv(int value) { priceLv = value; }
    void SetIconName(std::string value) { iconName = std::move(value); }
    void SetBuildName(std::string value) { buildNameId = std::move(value); }
    void SetDes(std::string value) { desId = std::move(value); }
    void SetCostId(int value) { costId = value; }
    void SetCostNum(double value) { costNum = value; }
    void SetConditionDesId(std::string value) { conditionDesId = std::move(value); }
    void SetHasBuy(bool value) { hasBuy = value; }
    void SetCanBuy(bool value) { canBuy = value; }
    void SetIsNextBuild(bool value) { isNextBuild = value; }
    void SetUnlockWorldNameId(std::string value) { unlockWorldNameId = std::move(value); }
};

}  // namespace fm
