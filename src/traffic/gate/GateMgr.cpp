#include "traffic/gate/GateMgr.h"

#include "state/config/records/TrafficConfigs.h"

namespace fm {

GateMgr::GateMgr() = default;  // TODO(gate)

Ptr<const ChannelLevelConfig> GateMgr::GetChannelLevelConfig(int /*channelId*/, int /*level*/) const {
    return nullptr;  // TODO(gate)
}

}  // namespace fm
