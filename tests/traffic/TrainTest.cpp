#include <cmath>

#include "engine/scene/Node.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/GameEvent.h"
#include "state/Data.h"
#include "state/config/builtin/GameConst.h"
#include "support/GameTest.h"
#include "traffic/vehicles/CarMgr.h"

namespace fm {
namespace {

/// A booted first world, into which the test calls the train.
class TrainTest : public GameTest {
protected:
    TrainTest() { Do("ready"); }

    /// The train's node below the vehicles, active or not; null before it was first called.
    static Ref<Node> Train() {
        const Ref<Node> cars = Node::Find("CarNode");
        if (!cars) return {};
        for (const Ref<Node>& child : cars->Children()) {
            if (child->Name().starts_with(Data::GetTrainName())) return child;
        }
        return {};
    }

    static int Riders() {
        int count = 0;
        for (const auto& [id, customer] : CustomerMgr::Instance()._customerDicByGUID) {
            if (customer && CustomerMgr::Instance().GetSpaceIdByCustomer(customer) == GameConst::trainSpaceId) ++count;
        }
        return count;
    }

    static float Distance(Vec3 a, Vec3 b) {
        const Vec3 d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
};

TEST_F(TrainTest, TheCalledTrainStopsLetsItsRidersOutAndLeaves) {
    constexpr int kRiders = 4;
    int arrivals = 0;
    int brought = 0;
    const Ref<Node> probe = Node::Create("probe");
    GameEvent::onVipCarArrive.Add(probe, [&](int count, const List<CustomerInfo>&) {
        ++arrivals;
        brought = count;
    });
    ASSERT_EQ(Riders(), 0);

    GameEvent::doSpawnVipCarEvent.Raise(kRiders);
    const Ref<Node> train = Train();
    ASSERT_TRUE(train);
    EXPECT_TRUE(train->IsActiveInHierarchy());
    EXPECT_TRUE(CarMgr::Instance().hasTrain);
    // A second call while it is out brings no second train.
    GameEvent::doSpawnVipCarEvent.Raise(kRiders);

    RunSeconds(4);
    EXPECT_EQ(arrivals, 0) << "it is still on its way";
    RunSeconds(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(brought, kRiders);
    EXPECT_LT(Distance(train->Position(), CarMgr::Instance().vipCarStatePoint()), 0.5f);

    // The riders step out one after another, and the last sends the train away.
    RunSeconds(2);
    EXPECT_EQ(Riders(), kRiders);
    RunSeconds(7);
    EXPECT_FALSE(train->IsActiveInHierarchy());
    EXPECT_FALSE(CarMgr::Instance().hasTrain);
    EXPECT_EQ(arrivals, 1);
    probe->DestroyNow();

    // Once gone, it can be called again.
    GameEvent::doSpawnVipCarEvent.Raise(1);
    EXPECT_TRUE(train->IsActiveInHierarchy());
    EXPECT_LT(Distance(train->Position(), CarMgr::Instance().vipCarSpawnPoint()), 0.5f);
}

}  // namespace
}  // namespace fm
