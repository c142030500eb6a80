#pragma once

namespace fm {

/// The tags by which the game finds places in a world.
struct GameObjectTag {
    static constexpr const char* CarSpawnPos = "CarSpawnPos";
    static constexpr const char* BikeSpawnPos = "BikeSpawnPos";
    static constexpr const char* Space = "Space";
    static constexpr const char* BikeSpace = "bikeSpace";
    static constexpr const char* ClickBox = "ClickBox";
    static constexpr const char* VipCarSpawnPoint = "VipCarSpawnPoint";
    static constexpr const char* VipCarEndPoint = "VipCarEndPoint";
    static constexpr const char* VipCarStatePoint = "VipCarStatePoint";
    static constexpr const char* VipCarCustomerSpawnPoint = "VipCarCustomerSpawnPoint";
};

}  // namespace fm
