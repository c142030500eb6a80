#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "foundation/names/NodeName.h"
#include "shop/vip/VipAdInfo.h"
#include "state/config/records/WorldConfigs.h"

namespace fm {

class Ship;
class VipNpc;

/// What the VIP visitor's visit stands on: every world's row, the current world's copy, the ship and the visitor of
/// the visit under way, and the five places in the scene. It lives for the whole run, and so do the places once read.
class VipMgr : public Singleton<VipMgr> {
public:
    /// A fresh copy of the current world's row; an empty one when it has none.
    void InitVipAdInfo();
    void InitVipAdConfigs();
    /// The current world's row; null, and logged, when there is none.
    Ptr<const VipAdConfig> GetVipAdConfig() const;
    /// Made when missing.
    const VipAdInfo& GetVipAdInfo();

    Ref<VipNpc> GetVipNpc() const { return _vipNpc; }
    void SetVipNpc(Ref<VipNpc> npc) { _vipNpc = npc; }
    Ref<Ship> GetShip() const { return _ship; }
    void SetShip(Ref<Ship> ship) { _ship = ship; }

    // The scene's places, read on first use and kept. Zero while the scene has no such object.
    Vec3 vipNpcStartPoint() { return PointOf(_vipNpcStartPoint, NodeName::vipNpcStartPoint); }
    Vec3 vipNpcEndPoint() { return PointOf(_vipNpcEndPoint, NodeName::vipNpcEndPoint); }
    Vec3 shipStartPoint() { return PointOf(_shipStartPoint, NodeName::shipStartPoint); }
    Vec3 shipEndPoint() { return PointOf(_shipEndPoint, NodeName::shipEndPoint); }
    Vec3 shipExitPoint() { return PointOf(_shipExitPoint, NodeName::shipExitPoint); }

private:
    friend Singleton;
    VipMgr() { InitVipAdConfigs(); }

    static Vec3 PointOf(Vec3& cached, std::string_view name);

    Ref<VipNpc> _vipNpc;
    Ref<Ship> _ship;
    std::optional<VipAdInfo> _vipAdInfo;
    OrderedMap<int, VipAdConfig> _vipAdConfigs;
    Vec3 _vipNpcStartPoint{};
    Vec3 _vipNpcEndPoint{};
    Vec3 _shipStartPoint{};
    Vec3 _shipEndPoint{};
    Vec3 _shipExitPoint{};
};

}  // namespace fm
