#pragma once

#include "foundation/Singleton.h"

namespace fm {

/// The state of the check-in boost.
class VipChannelMgr : public Singleton<VipChannelMgr> {
public:
    /// While it runs, every check-in is short.
    bool vipChannelIsOpen = false;  // TODO(boosts)

private:
    friend Singleton;
    VipChannelMgr() = default;
};

}  // namespace fm
