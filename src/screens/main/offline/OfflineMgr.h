#pragma once

#include <memory>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "screens/main/offline/OfflineConst.h"

namespace fm {

struct FarmInfo;
class OfflineUIData;

/// What one absence pays, before anything is claimed.
struct OfflineAward {
    /// Minutes that the plain claim pays for, and that the agent's cap would allow.
    int awardMinutes = 0;
    int agentMinutes = 0;
    double awardNum = 0;
    double agentAwardNum = 0;
};

/// The earnings made while the game was closed, measured from the stamp that every save renews. It lasts for the run.
class OfflineMgr : public Singleton<OfflineMgr> {
public:
    /// The bonus rows that lengthen the caps and raise the earnings.
    static constexpr int kCapBonusIndex = 33;
    static constexpr int kIncomeBonusIndex = 1;

    ~OfflineMgr() override;

    /// Whole minutes since the stamp, below 0 when the clock was set back; 0 without a stamp.
    int GetOfflineTimeMinutes() const;
    /// Whether the earnings page should be offered now. It measures the absence into the record when it gets that far.
    bool NeedShowOfflinePanel();
    /// Works out the record's earnings from the world's income now; nothing without farms.
    void UpdateAwardNum(const List<Ref<FarmInfo>>& farmInfos);
    /// Carries out a claim whose price has been paid. `pos` is where the coins of the gem claim start.
    void DoGetOfflineAward(GetAwardType type, Vec3 pos);
    /// Owns the agent from now on.
    void OnBuyOfflineAgent();
    /// Renews the stamp and re-arms the check.
    void SaveData();
    /// Whether the offline agent has been bought.
    bool GetHasOfflineAgent() const;
    OfflineUIData* GetData() const { return data.get(); }

    /// The earnings of `minutesAway`: `capBonus` lengthens both caps and `incomeBonus` raises the income, each as a
    /// fraction; `decay` is the share of the income that an absence earns.
    static OfflineAward Figure(int minutesAway, bool hasAgent, float capBonus, double saleMin, float incomeBonus,
                               float decay);

private:
    friend Singleton;
    OfflineMgr();

    std::unique_ptr<OfflineUIData> data;
};

}  // namespace fm
