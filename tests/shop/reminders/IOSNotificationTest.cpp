#include "engine/storage/Preferences.h"
#include "shop/reminders/IOSNotification.h"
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
    IOSNotification::canNotification = false;
    EXPECT_TRUE(RunApart("ready\naway 60\nexpect pref IGame_Notification == 1\nexpect errors == 0"));
}

}  // namespace
}  // namespace fm
