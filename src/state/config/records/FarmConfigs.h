#pragma once

#include <string>

#include "state/config/records/ConfigEnums.h"

namespace fm {

/// The place of a farm in the world. Its id is its row number.
struct FarmGridConfig {
    int id = 0;
    std::string nodeName;
};

/// A farm. Its id is its row number, and also its grid's id.
struct FarmBaseConfig {
    int id = 0;
    std::string nameId;
    std::string iconName;
    int gridId = 0;
    /// The worlds that have it, between commas.
    std::string worldIds;
    CropType farmType{};
    /// "x,y,z" in whole numbers.
    std::string position;
    /// Unused: the model comes from the grade.
    std::string modelName;
    int buyCostId = 0;
    double buyCostNum = 0;
    std::string des;
    int conditionId = 0;
    int maxQueueLenght = 0;
    /// Seconds of building.
    float farmtime = 0;
};

/// A grade of produce, which covers a run of price levels. Its id is `FarmLevelKey(farmId, grade)`.
struct FarmPriceGradeConfig {
    int id = 0;
    /// The farm while it has this grade.
    std::string modelName;
    int farmId = 0;
    int grade = 0;
    /// Multiplies the sale price.
    double mutiple = 0;
    /// Its last price level.
    int curGradeMaxLv = 0;
    /// The multiplier that is shown, as a fraction.
    float mutipleshow = 0;
    std::string icon;
    std::string name;
    std::string des;
    /// Its first price level.
    int level = 0;
    /// The first world in which levels can be bought inside it.
    int shapan = 0;
};

/// A crop or an animal. A pen uses `seedlingModel` for the animal and `matureModel` for its product.
struct CropConfig {
    int id = 0;
    std::string nameId;
    CropType cropType{};
    AnimalType animalType{};
    std::string seedModel;
    std::string seedlingModel;
    std::string immatureModel;
    std::string matureModel;
    std::string flyIcon;
};

/// A kind of worker. Speeds are factors.
struct FarmerConfig {
    int id = 0;
    std::string modelName;
    CropType job{};
    float moveSpeed = 0;
    float animSpeed = 0;
};

/// A kind of customer. Speeds are factors.
struct CustomerConfig {
    int id = 0;
    std::string modelName;
    float moveSpeed = 0;
    float animSpeed = 0;
};

/// How many farms a customer visits while `farmNum` are built. Its id equals `farmNum`.
struct CustomerBuyCountConfig {
    int id = 0;
    int farmNum = 0;
    int buyCount = 0;
};

}  // namespace fm
