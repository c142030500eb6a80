#pragma once

#include <string>

#include "state/config/records/ConfigEnums.h"

namespace fm {

/// An advertising campaign. Its id is its row number.
struct AdActivityConfig {
    int id = 0;
    std::string nameId;
    /// The percentage by which it shortens the time between vehicles.
    float addPassengerRate = 0;
    int costId = 0;
    /// Its price, in minutes of income.
    float costNumCoef = 0;
    /// In minutes.
    float timeLimit = 0;
};

/// A product of the store. Its id is its row number.
struct GemGoodsConfig {
    int id = 0;
    ProductType productType{};
    std::string productId;
    ShopGoodsState state{};
    int getItem = 0;
    /// The gems it gives.
    double getNum = 0;
    /// The price that is shown when the store names none.
    std::string showRMB;
};

/// Coins sold for gems. Its id is its row number.
struct CoinGoodsConfig {
    int id = 0;
    int costItem = 0;
    double costNum = 0;
    /// The coins it gives, in minutes of income.
    float coinCoef = 0;
    ShopGoodsState state{};
};

}  // namespace fm
