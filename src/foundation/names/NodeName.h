/*
 * Links code to nodes that are named in the scenes and templates, where the compiler can't check
 * them. A text has to equal the node's name in spelling and case, so either side can change only
 * together with the other. The constant is often not the same as its text, so search the scenes
 * for the text and the code for the constant.
 */
#pragma once

namespace fm {

/// The names by which the game finds the nodes of a world or of a template.
struct NodeName {
    static constexpr const char* farmNode = "farmsRoot";
    // The text is "Famers", as the node is looked up, and does not follow from the constant.
    static constexpr const char* farmerNode = "Famers";
    // Differs from `parkingLotPrefix` only in the case of its first letter, so a search that
    // ignores case would confuse the two.
    static constexpr const char* parkingLotNode = "ParkingLot";
    static constexpr const char* carNode = "CarNode";
    static constexpr const char* customerNode = "CustomerNode";
    static constexpr const char* vipNode = "VipNode";
    static constexpr const char* vendingNode = "VendingNode";
    static constexpr const char* effectNode = "EffectNode";
    static constexpr const char* helicopterNode = "HelicopterNode";
    static constexpr const char* stationNode = "StationNode";
    static constexpr const char* fenceNode = "FenceNode";
    static constexpr const char* rideNode = "rideNode";
    static constexpr const char* farmerSpawnPoint = "farmerSpawnPoint";
    static constexpr const char* cameraFocusPoint = "cameraFocusPoint";
    static constexpr const char* granaryPoint = "granaryPoint";
    static constexpr const char* stateProgressPoint = "stateProgressPoint";
    // The points for cars have no vehicle in their names, while those for bikes and gates begin
    // with "Bike" and "Gate". "EnterWayPoint" is also the end of those longer names, so it must be
    // matched whole.
    static constexpr const char* carEnterWayPoint = "EnterWayPoint";
    // Leaving is "quit" in the constants and "Out" in the texts, here and for the bikes and gates
    // below.
    static constexpr const char* carQuitWayPoint = "OutWayPoint";
    static constexpr const char* bikeEnterWayPoint = "BikeEnterWayPoint";
    static constexpr const char* bikeQuitWayPoint = "BikeOutWayPoint";
    static constexpr const char* gateEnterWayPoint = "GateEnterWayPoint";
    static constexpr const char* gateQuitWayPoint = "GateOutWayPoint";
    static constexpr const char* farmGridEnterPoint = "FarmGridEnterPoint";
    static constexpr const char* vipNpcStartPoint = "vipNpcStartPoint";
    static constexpr const char* vipNpcEndPoint = "vipNpcEndPoint";
    static constexpr const char* shipStartPoint = "shipStartPoint";
    static constexpr const char* shipEndPoint = "shipEndPoint";
    static constexpr const char* shipExitPoint = "shipExitPoint";
    static constexpr const char* vendingSpawnPoint = "vendingSpawnPoint";
    static constexpr const char* libertySpawnPoint = "libertySpawnPoint";
    static constexpr const char* wateringFarmTool = "wateringFarmTool";
    static constexpr const char* mowingFarmTool = "mowingFarmTool";
    static constexpr const char* customerCart = "customerCart";
    static constexpr const char* balanceCar = "balanceCar";
    static constexpr const char* qianlunNode = "qianlun";
    static constexpr const char* houlunNode = "houlun";
    // A very general name: look for it below a known node, since other templates may well have a
    // "root" too.
    static constexpr const char* meshGo = "root";
    static constexpr const char* cropContent = "cropContent";
    static constexpr const char* zoneOffsetPoint = "zoneOffsetPoint";
    static constexpr const char* feedCenterPoint = "feedCenterPoint";
    static constexpr const char* feedOffsetPoint = "feedOffsetPoint";
    static constexpr const char* animalBornPoint = "animalBornPoint";
    // The start of a name, not a whole one. "farmerSpawnPoint" begins with it as well, so a test
    // of the beginning alone also matches that node.
    static constexpr const char* farmerNamePrefix = "farmer";
    static constexpr const char* parkingLotPrefix = "parkingLot";
    static constexpr const char* carPrefix = "car";
    // "customerCart" begins with this prefix too, while "CustomerNode" does not, because of its
    // capital letter.
    static constexpr const char* customerPrefix = "customer";
    // The same text as the tag `GameObjectTag::ClickBox`, but this one is a node's name. The
    // longer names that end in "ClickBox" are other nodes.
    static constexpr const char* ClickBox = "ClickBox";
    static constexpr const char* FarmManagementClickBox = "FarmManagementClickBox";
    static constexpr const char* GateClickBox = "GateClickBox";
    static constexpr const char* GateCameraFocusPoint = "GateCameraFocusPoint";
    static constexpr const char* HelicopterClickBox = "HelicopterClickBox";
    static constexpr const char* AirportCameraFocusPoint = "AirportCameraFocusPoint";
    static constexpr const char* wastelandNode = "wastelandNode";
    static constexpr const char* farmAudioSource = "farmAudioSource";
    static constexpr const char* waiterSpawnPoint = "waiterSpawnPoint";
    static constexpr const char* penquan = "penquan";
    static constexpr const char* HelicopterStationPoint = "HelicopterStationPoint";
    static constexpr const char* HelicopterSpawnPoint = "HelicopterSpawnPoint";
    static constexpr const char* HelicopterExitPoint = "HelicopterExitPoint";
    // Named after the widget `PrefabPath::RemainSpaceUI` with "Node" added. `FarmNameUINode` and
    // `BuildRemainTimeUINode` are formed in the same way, so the names of a widget and its node
    // are best changed together.
    static constexpr const char* RemainSpaceUINode = "RemainSpaceUINode";
    // The constant begins with a capital letter, the node's name with a small one.
    static constexpr const char* AudioTrigger = "audioTrigger";
    static constexpr const char* FarmNameUINode = "FarmNameUINode";
    static constexpr const char* AirportNode = "AirportNode";
    static constexpr const char* BuildingAirportNode = "BuildingAirportNode";
    static constexpr const char* BuildingClickBox = "BuildingClickBox";
    static constexpr const char* AirportClickBox = "AirportClickBox";
    static constexpr const char* BuildRemainTimeUINode = "BuildRemainTimeUINode";
    static constexpr const char* BalanceStationNode = "BalanceStationNode";
    static constexpr const char* BalanceGetOffNode = "BalanceGetOffNode";
};

}  // namespace fm
