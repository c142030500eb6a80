/*
 * Reads the publisher's settings from two-column files, anew at each call, and opens the pages
 * they name.
 */
#include "state/config/Settings.h"

#include "engine/platform/Platform.h"
#include "foundation/ui/TipUIPanel.h"
#include "state/config/loading/CsvFile.h"

namespace fm {
namespace {

// Indexed by the value of `Address`, so both lists must keep the same order.
constexpr Array kAddressNames{"storePage",         "communityPage",  "privacyPage", "termsPage",
                              "subscriptionsPage", "crossPromotion", "adList"};
constexpr const char* kNoLinkText = "9010";

OrderedMap<std::string, std::string> ReadPairs(CsvFile file) {
    // A name that appears twice keeps its last value.
    OrderedMap<std::string, std::string> pairs;
    while (file.NextRow()) pairs[file.Cell(0)] = file.Cell(1);
    return pairs;
}

}  // namespace

std::string Settings::AddressOf(Address address) {
    return ReadPairs({"settings/addresses.csv", {"name", "address"}})[kAddressNames[static_cast<int>(address)]];
}

void Settings::Open(Address address) {
    const std::string url = AddressOf(address);
    // An unset address never reaches the platform; it and a link that fails to open show the same
    // tip.
    if (url.empty() || !Platform::OpenLink(url)) VoUIPage::ShowPage<TipUIPanel>(kNoLinkText);
}

OrderedMap<std::string, std::string> Settings::AttributionTokens() {
    return ReadPairs({"settings/attribution.csv", {"key", "token"}});
}

}  // namespace fm
