/*
 * Checks that the reminder switch is stored and read back, and that putting the game away raises
 * no errors, with open farms or with none.
 */
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "shop/reminders/IOSNotification.h"
#include "state/Data.h"
#include "support/GameTest.h"

namespace fm {
namespace {

using IOSNotificationTest = GameTest;

TEST_F(IOSNotificationTest, TheSwitchIsStoredOnceAndReadAtTheStart) {
    Do("ready");
    EXPECT_FALSE(IOSNotification::canNotification);
    IOSNotification::OpenNotification();
    IOSNotification::OpenNotification();
    EXPECT_TRUE(IOSNotification::canNotification);
    Do("expect pref IGame_Notification == 1");

    // Put away, the game writes its reminders from the farms' names, and sends them nowhere.
    Do("away 3600\nexpect errors == 0");
    // Only the flag in memory is cleared; the stored preference stays 1, and the second run must
    // still find it.
    IOSNotification::canNotification = false;
    EXPECT_TRUE(RunApart("ready\naway 60\nexpect pref IGame_Notification == 1\nexpect errors == 0"));
}

TEST_F(IOSNotificationTest, PuttingTheGameAwayWithNoOpenFarmWritesNothing) {
    Do("ready");
    IOSNotification::OpenNotification();
    const auto open = Data::openList;
    Data::openList.Clear();
    // Without this component nothing would react to going away, and the check below would pass for
    // no reason.
    ASSERT_TRUE(Node::FindComponent<IOSNotification>());
    driver->StayAway(60);
    Data::openList = open;
    EXPECT_EQ(TakeFaults(), 0);
}

}  // namespace
}  // namespace fm
