#pragma once

#include <string>

#include "state/config/records/ConfigEnums.h"

namespace fm {

/// A task of the task list, done when an attribute reaches a value. Its id is its row number.
struct TaskConfig {
    int id = 0;
    int sortId = 0;
    std::string nameId;
    /// Takes the target; unless `buildId` is 99, the name of the building and then the target.
    std::string desId;
    TaskType taskType{};
    BuildType buildType{};
    int buildId = 0;
    AttributeType attrType{};
    double targetValue = 0;
    int awardItem1 = 0;
    double awardNum1 = 0;
};

/// An order. The table is empty.
struct OrderConfig {
    int id = 0;
    int sortId = 0;
    std::string desId;
    int buildId = 0;
    double targetValue = 0;
    double orderCropNum = 0;
    int awardItem1 = 0;
    double awardNum1 = 0;
    float costTime = 0;
};

/// A tutorial. The table is empty.
struct GuideConfig {
    int id = 0;
    std::string guideName;
    int conditionId = 0;
    int conditionValue = 0;
    int sortNum = 0;
    bool isRedo = false;
};

/// A step of a tutorial. The table is empty.
struct GuideStepConfig {
    int id = 0;
    int stepId = 0;
    std::string stepName;
    int totalStepId = 0;
    float delay = 0;
    StepActionType actionType{};
    bool isUI = false;
    bool needFocus = false;
    bool needFollowTarget = false;
    std::string parentTransName;
    std::string targetTransName;
    std::string followEffect;
    std::string tipId;
    std::string tipPos;
    float holeWidth = 0;
    float holeHeight = 0;
};

}  // namespace fm
