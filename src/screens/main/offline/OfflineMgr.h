#pragma once

#include "foundation/Singleton.h"

namespace fm {

/// The earnings made while the game was closed, measured from the stamp that every save renews.
class OfflineMgr : public Singleton<OfflineMgr> {
public:
    /// Renews the stamp and re-arms the check.
    void SaveData();
    /// Whether the offline agent has been bought.
    bool GetHasOfflineAgent() const;
    /// Owns the agent from now on.
    void OnBuyOfflineAgent();

private:
    friend Singleton;
    OfflineMgr();
};

}  // namespace fm
