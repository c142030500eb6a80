#pragma once

#include "state/conditions/ConditionBase.h"

namespace fm {

// The rules, by the id under which the tables name them. A farm is named by its id; "the farm before" is the one whose
// id is one less. A farm that does not exist lets rules 0, 1 and 7 pass, and stops the others.

/// 0: the farm is for sale now, because the one before is bought and it is not.
class FarmCanBuyCondition : public ConditionBase {
public:
    bool MatchRule(int needCheckFarmId) const override;
};

/// 1: the farm is bought.
class ChannelCanBuyCondition : public ConditionBase {
public:
    bool MatchRule(int needCheckFarmId) const override;
};

/// 2: the farm's next worker level exists and is affordable.
class FarmProductCanLvUpCondition : public ConditionBase {
public:
    bool MatchRule(int needCheckFarmId) const override;
};

/// 3: the world exists and the player can pay to move there.
class CanRebirthCondition : public ConditionBase {
public:
    bool MatchRule(int worldLevel) const override;
};

/// 4: just so many vehicles are in the world.
class FirstCarHasSpawnCondition : public ConditionBase {
public:
    bool MatchRule(int carCount) const override;
};

/// 5: just so many vehicles have brought customers since the world began.
class FirstCustomerSpawnCondition : public ConditionBase {
public:
    bool MatchRule(int customerCount) const override;
};

/// 6: a customer has paid, or the player has spent.
class FirstCompleteTradeCondition : public ConditionBase {
public:
    bool MatchRule() const override;
};

/// 7: the farm is for sale now and the player can pay for it.
class CheckCoinCanBuyFarmCondition : public ConditionBase {
public:
    bool MatchRule(int needCheckFarmId) const override;
};

/// 8: more workers are affordable and would help, as the farm produces no more than it sells.
class ProductionWarningCondition : public ConditionBase {
public:
    bool MatchRule(int needCheckFarmId) const override;
};

/// 9: for a receptionist level, the farm's worker level is high enough.
class FarmWaiterLvUpCondition : public ConditionBase {
public:
    bool MatchRule(int farmId, int farmerLv) const override;
};

/// 10: for a production-speed level, the farm's receptionist level is high enough.
class FarmProductSpeedLvUpCondition : public ConditionBase {
public:
    bool MatchRule(int farmId, int waiterLv) const override;
};

/// 11: the farm before is bought, and the first unbought farm from this one on is in this world and affordable.
class CheckOneCanBuyFarmCondition : public ConditionBase {
public:
    bool MatchRule(int needCheckFarmId) const override;
};

/// 12: the free first renaming of the farm has been used.
class CheckFirstChangeNameOverCondition : public ConditionBase {
public:
    bool MatchRule() const override;
};

}  // namespace fm
