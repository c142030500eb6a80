/*
 * Reads named scene nodes into cached way point lists and answers requests for roads and positions
 * from them. The first request for a car, bike or gate list fills it together with the list for
 * the other direction, and both stay until an Init call reads them again or OnCloseGame drops
 * them. A vehicle's road is cut from these lists and flattened to one height; an empty road means
 * that none could be made. Customer queries use the gate lists, the points that IdlePoint left
 * behind, and the farm points registered here.
 */
#include "traffic/paths/NavPathMgr.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Node.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "scene/hub/ObjMgr.h"
#include "state/Data.h"
#include "state/config/builtin/GameConst.h"
#include "traffic/parking/Space.h"
#include "traffic/parking/SpaceCheckPoint.h"
#include "traffic/paths/IdlePoint.h"

namespace fm {
namespace {

constexpr std::string_view kStartPoint = "startPoint";
constexpr std::string_view kEndPoint = "endPoint";

constexpr Vec3 kMeshSize{200, 5, 200};
constexpr float kMeshGrain = 0.1f;
constexpr float kAgentRadius = 0.01f;
constexpr float kVoxelSize = 0.001f;

/// A waiting spot lies up to this far to either side of its channel, and further back the further it is to the side.
constexpr float kWaitingSpread = 0.1f;
constexpr float kWaitingBack = 0.4f;
constexpr float kWaitingSlant = 0.5f;

// "The car's way points are empty", "the bike's", and "the way points are empty".
constexpr std::string_view kNoCarWay = "汽车路径点为空！！！";
constexpr std::string_view kNoBikeWay = "自行车路径点为空！！！";
constexpr std::string_view kNoWayOut = "路径点为空！！！";

// A null entry never matches, so searches by name step over it.
bool Named(const Ref<Node>& point, std::string_view name) {
    return point && point->Name() == name;
}

Vec3 OnRoad(const Ref<Node>& point) {
    const Vec3 at = point->Position();
    return {at.x, NavPathMgr::kRoadHeight, at.z};
}

// A missing parent gives an empty list, not an error. The caches hold that empty list as a
// finished reading, so the scene is not searched again until an Init call or the next world.
NavPathMgr::WayPoints ChildrenOf(std::string_view name, bool reversed = false) {
    const Ref<Node> parent = Node::Find(name);
    NavPathMgr::WayPoints points = parent ? parent->Children() : NavPathMgr::WayPoints{};
    if (reversed) std::ranges::reverse(points);
    return points;
}

bool IsVehicle(CarType type) {
    return type == CarType::car || type == CarType::bycicle;
}

/// The way point whose children the place is.
Ref<Node> WayPointOf(const Space& space) {
    return space.spaceTrans ? space.spaceTrans->Parent() : nullptr;
}

/// The multiple of `grain` at or below each coordinate.
Vec3 Quantize(Vec3 value, Vec3 grain) {
    // Floor rounds down, not towards zero: with a grain of 20, 25 becomes 20 and -5 becomes -20.
    return grain * glm::floor(value / grain);
}

/// The node that a farm's grid sits on, or null while it is not built.
Ref<Node> FarmGridNode(int gridId) {
    const Ref<FarmGrid> grid = FarmGridMgr::Instance().GetFarmGridById(gridId);
    return grid ? grid->node : nullptr;
}

}  // namespace

NavSettings NavPathMgr::MeshSettings() {
    return {
        .center = Quantize(Vec3{}, kMeshGrain * kMeshSize),
        .size = kMeshSize,
        .agentRadius = kAgentRadius,
        .voxelSize = kVoxelSize,
    };
}

// Vehicles.

Road NavPathMgr::GetEnterParkNavWPLst(const Space& space) {
    // Other types must stop here, because WayIn and WayOut treat whatever is not a car as a bike.
    if (!IsVehicle(space.carType)) return {};
    const WayPoints* points = WayIn(space.carType);
    if (!points) return {};
    const Ref<Node> wayPoint = WayPointOf(space);
    // The place belongs to the road through its parent node. If it has no parent, or the parent is
    // not on this road, the index is -1 and the road stays empty.
    const int last = wayPoint ? points->IndexOf(wayPoint) : -1;
    if (last < 0 || !space.spaceInTrans) return {};

    // A car comes in from the nearest start before its place; a bike from the very first point.
    int first = 0;
    if (space.carType == CarType::car) {
        // With the points startPoint, a, startPoint, b and a place under b, the walk goes back
        // from 3 and stops at 2, so the first two are left out. If no start is found it ends at 0
        // and the road begins there.
        for (first = last; first > 0 && !Named((*points)[first], kStartPoint);) --first;
    }
    Road road;
    for (int i = first; i <= last; ++i) road.push_back(OnRoad((*points)[i]));
    road.push_back(OnRoad(space.spaceTrans));
    road.push_back(OnRoad(space.spaceInTrans));
    return road;
}

Road NavPathMgr::GetQuitParkNavWPLst(const Space& space) {
    if (!IsVehicle(space.carType)) return {};
    const std::optional<WayPoints> points = WayOut(space.carType);
    if (!points) return {};
    const Ref<Node> wayPoint = WayPointOf(space);
    const Ref<SpaceCheckPoint> check = wayPoint ? wayPoint->Get<SpaceCheckPoint>() : nullptr;
    // The way point beside the place names, in its SpaceCheckPoint, the point of the road out at
    // which the vehicle joins. The index counts in driving order, since WayOut has already turned
    // the list round.
    const int first = check && check->outPoint ? points->IndexOf(check->outPoint) : -1;
    if (first < 0 || !space.spaceInTrans) return {};

    // It backs out from where it stands to the aisle, and joins the road out.
    Road road{OnRoad(space.spaceInTrans), OnRoad(space.spaceTrans)};
    // The index is valid here, so at least one point is added and the road has the three that
    // Car::BackOut needs for its turn. A car stops at the first endPoint from there; a bike, or a
    // car that meets no endPoint, takes the rest of the list.
    for (int i = first; i < points->Count(); ++i) {
        road.push_back(OnRoad((*points)[i]));
        if (space.carType == CarType::car && Named((*points)[i], kEndPoint)) break;
    }
    return road;
}

// A car gets a single point, the first startPoint of the road. A bike gets each point up to and
// including the first with a SpaceCheckPoint, or the whole list if none has one.
Road NavPathMgr::GetPartrolNavWPLst(CarType type) {
    if (!IsVehicle(type)) return {};
    const WayPoints* points = WayIn(type);
    if (!points) return {};
    if (type == CarType::car) {
        const auto start = std::ranges::find_if(*points, [](const Ref<Node>& p) { return Named(p, kStartPoint); });
        return start == points->end() ? Road{} : Road{OnRoad(*start)};
    }
    Road road;
    for (const Ref<Node>& point : *points) {
        road.push_back(OnRoad(point));
        if (point->Get<SpaceCheckPoint>()) break;
    }
    return road;
}

Road NavPathMgr::GetLeaveNavWPLst(CarType type) {
    if (!IsVehicle(type)) return {};
    const std::optional<WayPoints> points = WayOut(type);
    if (!points) return {};
    if (type == CarType::car) {
        // The search runs from the back, so with several end points the car heads straight for the
        // last one in driving order.
        const auto end = std::ranges::find_if(points->rbegin(), points->rend(),
                                              [](const Ref<Node>& p) { return Named(p, kEndPoint); });
        return end == points->rend() ? Road{} : Road{OnRoad(*end)};
    }
    Road road;
    for (const Ref<Node>& point : *points) road.push_back(OnRoad(point));
    return road;
}

// The result points into the cached list, so use it at once: the next reading replaces the
// contents and OnCloseGame destroys the list.
const NavPathMgr::WayPoints* NavPathMgr::WayIn(CarType type) {
    const bool isCar = type == CarType::car;
    const WayPoints& points = isCar ? carEnterWayPoints() : bikeEnterWayPoints();
    if (!points.empty()) return &points;
    Log::Error("{}", isCar ? kNoCarWay : kNoBikeWay);
    return nullptr;
}

std::optional<NavPathMgr::WayPoints> NavPathMgr::WayOut(CarType type) {
    const bool isCar = type == CarType::car;
    // This has to be a copy. The cached quit lists are kept last point first, and turning one
    // round in place would flip the order for later callers.
    WayPoints points = isCar ? carQuitWayPoints() : bikeQuitWayPoints();
    if (points.empty()) {
        Log::Error("{}", isCar ? kNoWayOut : kNoBikeWay);
        return std::nullopt;
    }
    std::ranges::reverse(points);
    return points;
}

// Customers.

Vec3 NavPathMgr::GetGateEnterPointByIdx(int channelIdx, int queueIdx) {
    const WayPoints& points = gateEnterPoints();
    if (!points.HasIndex(channelIdx) || !points[channelIdx]) {
        // "The index lies beyond the gate's list of channels".
        Log::Error("参数索引超出了大门进入通道列表的索引，channelIdx为：{}", channelIdx);
        return {};
    }
    const Vec3 along{0, 0, -1};
    // Place 0 is the channel's own point, and place 3 lies three intervals from it along z.
    return points[channelIdx]->Position() + along * GameConst::channelCustomerInterval * static_cast<float>(queueIdx);
}

Vec3 NavPathMgr::GetGateEnterPatrolPoint(int channelIndex) {
    const WayPoints& points = gateEnterPoints();
    if (!points.HasIndex(channelIndex) || !points[channelIndex]) return {};
    const float side = Random::Game().Range(-kWaitingSpread, kWaitingSpread);
    // The spots form a slanted line, not a box: a side of 0.1 gives a z offset of 0.45, and -0.1
    // gives 0.35.
    return points[channelIndex]->Position() + Vec3{side, 0, kWaitingSlant * side + kWaitingBack};
}

Vec3 NavPathMgr::GetGateQuitPoint(Vec3 customerPos) {
    Ref<Node> nearest;
    float nearestDistance = INFINITY;
    for (const Ref<Node>& point : gateQuitPoints()) {
        if (!point) continue;
        // Squared lengths rank the points just as distances do, without taking roots.
        const float distance = SqrLength(point->Position() - customerPos);
        if (distance >= nearestDistance) continue;
        nearest = point;
        nearestDistance = distance;
    }
    return nearest ? nearest->Position() : Vec3{};
}

Vec3 NavPathMgr::GetFarmGridCheckPoint(int gridId, int idleIndex) const {
    // Farms in space are settled first and ignore the index, since their customers go to the hub's
    // pad and not to a stand point.
    if (Data::isSpaceFarmGrid(gridId)) {
        const Ref<ObjMgr> hub = ObjMgr::Current();
        return hub && hub->spaceEnter ? hub->spaceEnter->Position() : Vec3{};
    }
    const auto points = IdlePoint::idlePoint.Find(gridId);
    if (!points || points->empty()) return {};
    // With four points, -1 becomes 3, the last one. An index of 4 is out of range and gives zero,
    // without a log.
    const int index = idleIndex < 0 ? points->Count() - 1 : idleIndex;
    return points->HasIndex(index) ? (*points)[index] : Vec3{};
}

Vec3 NavPathMgr::GetFarmGridEnterPoint(int gridId, int /*queueIdx*/, int length) const {
    const auto points = IdlePoint::idlePoint.Find(gridId);
    // The length serves directly as an index: a farm with three points takes 0 to 2, and 3 is
    // logged and gives zero.
    if (!points || !points->HasIndex(length)) {
        // "Something went wrong": the farm has too few stand points for its queue.
        Log::Error("出错了");
        return {};
    }
    return (*points)[length];
}

Ptr<const OrderedMap<int, Ref<Node>>> NavPathMgr::farmGridEnterPoints() const {
    if (hasFarmGridEnterPoints_) return &farmGridEnterPoints_;
    // "The farm grids' trade points are empty".
    Log::Error("农场格子进入点字典为空！");
    return nullptr;
}

void NavPathMgr::RefreshFarmGridEnterPoint(int gridId) {
    const Ref<Node> grid = FarmGridNode(gridId);
    if (!grid) return;
    // Set before the trade point is looked up, so a farm without one still makes
    // farmGridEnterPoints return a map, possibly empty, and not null.
    hasFarmGridEnterPoints_ = true;
    const Ref<Node> point = grid->Child("FarmGridEnterPoint");
    if (!point) {
        // "No trade point was found for this farm".
        Log::Error("没有找到该农场的交易点， gridId为：{}", gridId);
        return;
    }
    // Registering a farm again replaces its entry, so repeat the call when its node has been
    // rebuilt.
    farmGridEnterPoints_[gridId] = point;
}

Ref<Node> NavPathMgr::GetBalanceStationEnterTrans(int gridId) const {
    const auto station = balanceStationEnterPoints.Find(gridId);
    return station ? *station : nullptr;
}

void NavPathMgr::SetBalanceStationEnterPoint(int gridId, Ref<Node> enterPoint) {
    balanceStationEnterPoints[gridId] = enterPoint;
}

Ref<Node> NavPathMgr::balanceGetOffPoint() {
    // Only a successful search is kept; while the node is absent, each call searches the scene
    // again.
    if (!balanceGetOffPoint_) balanceGetOffPoint_ = Node::Find("BalanceGetOffNode");
    return balanceGetOffPoint_;
}

// Upkeep.

void NavPathMgr::RefreshNavMesh(bool /*asyncUpdate*/) {
    NavMesh::Rebuild(MeshSettings());
}

void NavPathMgr::InitGateWayPoint() {
    gateEnter_ = ChildrenOf("GateEnterWayPoint");
    gateQuit_ = ChildrenOf("GateOutWayPoint");
}

void NavPathMgr::InitCarWayPointLst() {
    carEnter_ = ChildrenOf("EnterWayPoint");
    // The scene holds the road out in driving order. It is stored reversed, and WayOut undoes that
    // for the vehicles.
    carQuit_ = ChildrenOf("OutWayPoint", true);
}

void NavPathMgr::InitBikeWayPointLst() {
    bikeEnter_ = ChildrenOf("BikeEnterWayPoint");
    bikeQuit_ = ChildrenOf("BikeOutWayPoint", true);
}

void NavPathMgr::OnChangeParkingLot() {
    InitCarWayPointLst();
    InitBikeWayPointLst();
}

void NavPathMgr::OnCloseGame() {
    // Resetting differs from emptying: the getters read the scene only when a list has no value,
    // so an empty one would pass for already read in the next world.
    carEnter_.reset();
    carQuit_.reset();
    bikeEnter_.reset();
    bikeQuit_.reset();
    gateEnter_.reset();
    gateQuit_.reset();
    hasFarmGridEnterPoints_ = false;
    farmGridEnterPoints_ = {};
    balanceStationEnterPoints = {};
    balanceGetOffPoint_ = nullptr;
}

const NavPathMgr::WayPoints& NavPathMgr::carEnterWayPoints() {
    // The Init call gives both the enter and the quit list a value, even when the scene has no
    // such node, so the dereference below always finds one. The other getters rely on the same
    // rule.
    if (!carEnter_) InitCarWayPointLst();
    return *carEnter_;
}

const NavPathMgr::WayPoints& NavPathMgr::carQuitWayPoints() {
    if (!carQuit_) InitCarWayPointLst();
    return *carQuit_;
}

const NavPathMgr::WayPoints& NavPathMgr::bikeEnterWayPoints() {
    if (!bikeEnter_) InitBikeWayPointLst();
    return *bikeEnter_;
}

const NavPathMgr::WayPoints& NavPathMgr::bikeQuitWayPoints() {
    if (!bikeQuit_) InitBikeWayPointLst();
    return *bikeQuit_;
}

const NavPathMgr::WayPoints& NavPathMgr::gateEnterPoints() {
    if (!gateEnter_) InitGateWayPoint();
    return *gateEnter_;
}

const NavPathMgr::WayPoints& NavPathMgr::gateQuitPoints() {
    if (!gateQuit_) InitGateWayPoint();
    return *gateQuit_;
}

}  // namespace fm
