/*
 * Checks the three tables behind the shop: ad campaigns, gem goods and coin goods. For each table
 * the numbering is checked first and then the rows one by one, with every expectation sent to the
 * shared checker together with a source location. A failed expectation does not end the loop, so
 * one run can report several problems.
 */
#include <fmt/core.h>

#include "state/config/checks/ConfigChecker.h"

namespace fm {
namespace {

constexpr int kCampaigns = 4;
/// The shop has this many cells for gem packs, and as many for coin packs.
constexpr int kPacks = 5;
constexpr int kGem = 2;

/// The products that pages ask for by name.
constexpr Array kNamedProducts{"GoddessGift", "EmployAgent", "farm.removeads", "farm.subscription", "growthfarm",
                               "christgift",  "recommend2",  "recommend3",     "newpackage01"};

}  // namespace

void CheckShop(ConfigChecker& check) {
    const AllConfigInfo& all = check.all;
    check.ExpectNumbered(all.adActivityConfigs, 0, kCampaigns);
    for (const AdActivityConfig& row : all.adActivityConfigs) {
        const SourceLocation where = all.adActivityConfigs.Where(row);
        check.ExpectText(row.nameId, where);
        check.ExpectCoins(row.costId, row.costNumCoef, where);
        check.Expect(row.addPassengerRate > 0 && row.addPassengerRate < 100 && row.timeLimit > 0, where,
                     "addPassengerRate must lie between 0 and 100, and timeLimit above 0");
    }

    check.ExpectNumbered(all.gemGoodsConfigs, 0, kPacks);
    for (const GemGoodsConfig& row : all.gemGoodsConfigs) {
        // Ids 0 to 4 are the packs. A row with id 5 or more may have a getNum of 0, as a product
        // need not give gems.
        check.Expect(row.id >= kPacks || row.getNum > 0, all.gemGoodsConfigs.Where(row), "a gem pack must give gems");
        check.Expect(!row.showRMB.empty(), all.gemGoodsConfigs.Where(row), "showRMB is empty");
    }
    for (const char* product : kNamedProducts) {
        // No row and two rows with this productId both fail. The location is the table's, since a
        // missing product has no row to point at.
        check.Expect(std::ranges::count(all.gemGoodsConfigs, product, &GemGoodsConfig::productId) == 1,
                     all.gemGoodsConfigs.Where(), fmt::format("the product \"{}\" needs exactly one row", product));
    }

    check.ExpectNumbered(all.coinGoodsConfigs, 0, kPacks);
    for (const CoinGoodsConfig& row : all.coinGoodsConfigs) {
        check.Expect(row.costItem == kGem && row.costNum > 0 && row.coinCoef > 0, all.coinGoodsConfigs.Where(row),
                     "a coin pack must cost gems and give coins");
    }
}

}  // namespace fm
