#include <map>
#include <string>

#include <malloc.h>

#include "engine/core/Strings.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// Sales so far at each open farm, by its id.
std::map<int, int> SalesByFarm(const Json& state) {
    std::map<int, int> sales;
    for (const Json& farm : *Ptr(state.Find("farms"))->As<Json::Items>()) {
        sales[static_cast<int>(*farm.Find("id")->As<std::int64_t>())] =
            static_cast<int>(*farm.Find("sales")->As<std::int64_t>());
    }
    return sales;
}

struct WorldFarms {
    int world;
    /// Farms 0 up to this one, less one, are the world's own.
    int farms;
};

class EveryWorld : public GameTest, public testing::WithParamInterface<WorldFarms> {};

INSTANTIATE_TEST_SUITE_P(NineWorlds, EveryWorld,
                         testing::Values(WorldFarms{1, 3}, WorldFarms{2, 5}, WorldFarms{3, 6}, WorldFarms{4, 7},
                                         WorldFarms{5, 8}, WorldFarms{6, 8}, WorldFarms{7, 9}, WorldFarms{8, 10},
                                         WorldFarms{9, 11}),
                         [](const testing::TestParamInfo<WorldFarms>& info) {
                             return "World" + std::to_string(info.param.world);
                         });

// A player who reaches a world with a fortune buys and builds each of its farms through the farm office and its
// sites, by touches, and every one of them sells.
TEST_P(EveryWorld, BuildsEachOfItsFarmsByTouchAndEachSells) {
    const auto [world, farmCount] = GetParam();
    const std::string level = std::to_string(world);
    Do("put pref Game_WorldLevel " + level + "\nput save worldLevelKey " + level + "\nready");
    ASSERT_EQ(State("world"), world);
    // The fortune stays below the next world's price, or the player would move on before building this one.
    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        if (static_cast<int>(SalesByFarm(Do("state")).size()) >= farmCount) break;
        const double nextWorld = State("nextWorldPrice");
        const double fortune = nextWorld > 0 ? nextWorld * 0.5 : 1e30;
        const double coins = State("coins");
        if (coins < fortune) Do("grant coins " + ToText(fortune - coins));
        Do("play 60");
    }

    const std::map<int, int> before = SalesByFarm(Do("state"));
    ASSERT_EQ(static_cast<int>(before.size()), farmCount);
    Do("wait 300");
    const Json state = Do("state");
    const std::map<int, int> after = SalesByFarm(state);
    for (const auto& [farm, sold] : before) EXPECT_GT(after.at(farm), sold) << "farm " << farm;
    EXPECT_EQ(State("faults"), 0);
    EXPECT_EQ(State("errors"), 0);
}

// A player in any world, with a fortune to spend, who touches whatever comes: no fault, no logged error, no balance
// or price below 0 or not finite, and the bot plays on afterwards and sells.
TEST_P(EveryWorld, TakesTheMonkeyAndPlaysOn) {
    const int world = GetParam().world;
    const std::string level = std::to_string(world);
    Do("put pref Game_WorldLevel " + level + "\nput save worldLevelKey " + level + "\nready");
    const double nextWorld = State("nextWorldPrice");
    Do("grant coins " + ToText(nextWorld > 0 ? nextWorld * 0.2 : 1e30));
    Do("monkey 150 seed " + level);
    const double sold = State("sales");
    Do("play 30");
    EXPECT_GT(State("sales"), sold);
    EXPECT_EQ(State("faults"), 0);
    EXPECT_EQ(State("errors"), 0);
}

/// The address checker holds freed memory back for a while, so the heap tells nothing under it.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kHeapIsMeasured = false;
#else
constexpr bool kHeapIsMeasured = true;
#endif

/// The heap in use, in bytes.
double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Twenty loads in one run, with the three farms that every world has open and a crowd on the map: from the first world
// into each of the others and back, and then twice more. Each return to the first world finds as many nodes as the
// start did, and once every world has been seen the objects and the heap stay where they were.
TEST_F(EveryWorld, TwentyLoadsLeaveNodesObjectsAndTheHeapFlat) {
    Do(R"(put save farmInfoSaveDataKey [{"isBuy":true},{"isBuy":true},{"isBuy":true}])"
       "\nready");
    EXPECT_NE(ErrorOf("world 10"), "") << "there are nine";
    const double firstNodes = State("nodes");
    Do("wait 20");
    constexpr int kVisits[] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 9};
    constexpr int kEveryWorldSeen = 8;
    constexpr double kOneVehicle = 12;
    /// A vehicle's components count as well as its nodes.
    constexpr double kOneVehicleObjects = 30;
    double heapOnceAllSeen = 0;
    double objectsOnceAllSeen = 0;
    for (int visit = 0; visit < std::ssize(kVisits); ++visit) {
        Do("world " + std::to_string(kVisits[visit]) + "\nready\nwait 20\nworld 1\nready");
        // Which vehicle waits at the tunnel is chance: a car with its wheels or a bike with its rider.
        EXPECT_NEAR(State("nodes"), firstNodes, kOneVehicle) << "back from world " << kVisits[visit];
        // Each world leaves a few things of its own made once, such as its scenery's models, so objects are counted
        // from when every world has been seen.
        if (visit + 1 == kEveryWorldSeen) objectsOnceAllSeen = State("objects");
        if (visit + 1 > kEveryWorldSeen) {
            EXPECT_NEAR(State("objects"), objectsOnceAllSeen, kOneVehicleObjects)
                << "back from world " << kVisits[visit];
        }
        Do("wait 20");
        if (visit + 1 == kEveryWorldSeen) heapOnceAllSeen = HeapInUse();
    }
    // Each world's models are made once and kept for the rest of the run.
    if (kHeapIsMeasured) {
        EXPECT_LT(HeapInUse(), heapOnceAllSeen * 1.02);
    }
    EXPECT_EQ(State("faults"), 0);
    EXPECT_EQ(State("errors"), 0);
}

}  // namespace
}  // namespace fm
