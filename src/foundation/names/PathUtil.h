/*
 * Turns the bare name of an asset into its path, with one method for each folder, which pass their
 * work to `In`.
 */
#pragma once

#include <string>
#include <string_view>

namespace fm {

/// Puts the folder of each kind of asset before a name. An empty name gives an empty path.
class PathUtil {
public:
    static std::string GetParkingLotPrefabPath(std::string_view name) { return In("Prefabs/ParkingLot/", name); }
    static std::string GetFarmPrefabPath(std::string_view name) { return In("Prefabs/Farm/", name); }
    static std::string GetFarmerPrefabPath(std::string_view name) { return In("Prefabs/Farmer/", name); }
    static std::string GetCarPrefabPath(std::string_view name) { return In("Prefabs/Car/", name); }
    static std::string GetShipPrefabPath(std::string_view name) { return In("Prefabs/Ship/", name); }
    static std::string GetVendingPrefabPath(std::string_view name) { return In("Prefabs/Vending/", name); }
    static std::string GetVipNpcPrefabPath(std::string_view name) { return In("Prefabs/VipNpc/", name); }
    static std::string GetCustomerPrefabPath(std::string_view name) { return In("Prefabs/Customer/", name); }
    static std::string GetCropPrefabPath(std::string_view name) { return In("Prefabs/Crop/", name); }
    static std::string GetTexturePath(std::string_view name) { return In("Textures/", name); }
    static std::string GetEffectPrefabPath(std::string_view name) { return In("Prefabs/Effects/", name); }

private:
    // `folder` is taken by value, so the name can be appended to it in place. It has to end with a
    // slash, as none is added: "Prefabs/Car/" and "vipTrain" give "Prefabs/Car/vipTrain". The
    // check for an empty name keeps a bare folder from being taken for an asset, and lets callers
    // test the result with `empty()`.
    static std::string In(std::string folder, std::string_view name) { return name.empty() ? "" : folder.append(name); }
};

}  // namespace fm
