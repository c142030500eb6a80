/*
 * Fills a sign's price and name through Init and switches its arrow on request; nothing here
 * polls, so the arrow is only as fresh as the last UpdateArrow call.
 */
#include "scene/hub/UnlockObj.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyText.h"
#include "state/Data.h"

namespace fm {
namespace {

constexpr int kPriceDecimals = 2;

}  // namespace

void UnlockObj::Describe(Schema& schema) {
    schema.Field("coin", &UnlockObj::coin);
    schema.Field("farmName", &UnlockObj::farmName);
    schema.Field("arrow", &UnlockObj::arrow);
}

void UnlockObj::Init(double price, const std::string& nameId) {
    coin->SetContent(UnitUtils::ConvertToUnit(price, kPriceDecimals));
    // An empty id is written as plain empty content instead of being passed on as a text id.
    if (nameId.empty()) {
        farmName->SetContent("");
    } else {
        farmName->SetText(nameId);
    }
}

void UnlockObj::UpdateArrow() {
    arrow->SetActive(node->IsActiveInHierarchy() && Data::CanUpgradeNextFarm());
}

}  // namespace fm
