#include "scene/hub/ObjMgr.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"

namespace fm {

const List<Vec3> ObjMgr::unlockPos = {
    {1.24f, 0, -3.5f},   {-0.82f, 0, -3.22f},     {1.08f, 0, -6.22f},       {-1.05f, 0, -5.27f},
    {-1.18f, 0, -7.67f}, {-0.24f, 0, -10.22f},    {1.78f, 0.1f, -8.5f},     {0.46f, 0, -12.15f},
    {6, 0, -7.91f},      {-4.65f, 0.09f, -9.09f}, {-5.05f, 0.035f, -4.09f},
};

void ObjMgr::Describe(Schema& schema) {
    schema.Field("isTempCanvas", &ObjMgr::isTempCanvas);
    schema.Field("isMoney", &ObjMgr::isMoney);
    schema.Field("isGod", &ObjMgr::isGod);
    schema.Field("isBoxTest", &ObjMgr::isBoxTest);
    schema.Field("tempCanvas", &ObjMgr::tempCanvas);
    schema.Field("debugger", &ObjMgr::debugger);
    schema.Field("godCar", &ObjMgr::godCar);

    schema.Field("trainEndPos", &ObjMgr::trainEndPos);
    schema.Field("buildPos", &ObjMgr::buildPos);
    schema.Field("arrowPos", &ObjMgr::arrowPos);
    schema.Field("arrowPosFarm", &ObjMgr::arrowPosFarm);
    schema.Field("spaceEnter", &ObjMgr::spaceEnter);
    schema.Field("spaceLeave", &ObjMgr::spaceLeave);
    schema.Field("spaceLeave2", &ObjMgr::spaceLeave2);
    schema.Field("spaceLeave3", &ObjMgr::spaceLeave3);
    schema.Field("powerTipPos", &ObjMgr::powerTipPos);
    schema.Field("powerFarmPos", &ObjMgr::powerFarmPos);
    schema.Field("effectLot", &ObjMgr::effectLot);
    schema.Field("effectGate", &ObjMgr::effectGate);
    schema.Field("managerPath", &ObjMgr::managerPath);
    schema.Field("airplaneCome0", &ObjMgr::airplaneCome0);
    schema.Field("airplaneCome1", &ObjMgr::airplaneCome1);
    schema.Field("airplaneCome2", &ObjMgr::airplaneCome2);

    schema.Field("unloclObj", &ObjMgr::unloclObj);
    schema.Field("itemMoney", &ObjMgr::itemMoney);
    schema.Field("itemPower", &ObjMgr::itemPower);
    schema.Field("itemEffectBoxOpen", &ObjMgr::itemEffectBoxOpen);
    schema.OptionalField("unlockObjAnim", &ObjMgr::unlockObjAnim);
    schema.OptionalField("audioEnter", &ObjMgr::audioEnter);
    schema.OptionalField("audioLeave", &ObjMgr::audioLeave);
    schema.OptionalField("audioLeave2", &ObjMgr::audioLeave2);
    schema.OptionalField("audioLeave3", &ObjMgr::audioLeave3);
    schema.OptionalField("effectFarmUp", &ObjMgr::effectFarmUp);
}

void ObjMgr::OnCreate() {
    SceneSingleton::OnCreate();
    tempCanvas->SetActive(true);
    // TODO(box): move `boxController` to child 0 of its `boxPos`.
}

void ObjMgr::OnStart() {
    if (isTempCanvas) debugger->SetActive(true);
    if (isGod) {
        godCar->SetActive(true);
    } else {
        godCar->DestroyNow();
    }
}

Ref<Node> ObjMgr::GetArrowChild(int index) const {
    return arrowPos->Child(index);
}

}  // namespace fm
