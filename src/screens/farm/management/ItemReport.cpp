/*
 * Takes the player from a farm's report row to the farm itself, and tells whether one of the
 * farm's lines is too long.
 */
#include "screens/farm/management/ItemReport.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"

namespace fm {

void ItemReport::Describe(Schema& schema) {
    schema.Field("icon", &ItemReport::icon);
    schema.Field("farmName", &ItemReport::farmName);
    schema.Field("level", &ItemReport::level);
    schema.Field("price", &ItemReport::price);
    schema.Field("saleMiniSingle", &ItemReport::saleMiniSingle);
    schema.Field("saleCustomer", &ItemReport::saleCustomer);
    schema.Field("state", &ItemReport::state);
    schema.Field("farmId", &ItemReport::farmId);
    schema.Method("GotoFarm", &ItemReport::GotoFarm);
}

// `farmId` doubles as the child index under the hub's `arrowPosFarm`, so the order of those
// anchors has to match the farm ids.
void ItemReport::GotoFarm() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnCloseBuildInfo();
    const Ref<ObjMgr> hub = ObjMgr::Current();
    const Ref<Node> anchors = hub ? hub->arrowPosFarm : nullptr;
    // The window is already closed by now; without an anchor for the farm the camera just stays
    // put.
    if (!anchors || farmId < 0 || farmId >= anchors->ChildCount()) return;
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) {
        camera->FocusCameraOnTarget(anchors->Child(farmId), 0);
    }
}

// One line over the limit is enough, and the lines aren't added up: two lines of 4 are not long, a
// single line of 6 is. A farm without queue data has no long queue.
bool ItemReport::HasLongQueue(int farmId) {
    const Ptr<FarmQueueInfo> queues = FarmGridMgr::Instance().GetFarmQueueInfoByGridId(farmId);
    if (!queues) return false;
    for (const auto& [line, customers] : queues->queueDic) {
        // Exactly kLongQueueLength customers, 5, still passes as short.
        if (customers.Count() > kLongQueueLength) return true;
    }
    return false;
}

}  // namespace fm
