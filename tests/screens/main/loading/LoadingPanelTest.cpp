/*
 * Starts the game through the GameTest fixture, drives it with script commands or single frames,
 * and checks the loading page from outside. The tests cover the moment the page lets the loaded
 * scene in, the event of a first start, the picture shown for different loadings, and a start
 * under a template stripped of its parts.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "screens/main/loading/LoadingPanel.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace fm {
namespace {

using LoadingPanelTest = GameTest;

TEST_F(LoadingPanelTest, TheSceneComesInAfter116FramesUnderAHalfRaisedVeil) {
    // The page comes a second after the boot.
    Do("wait 1.05");
    const Ref<LoadingPanel> page = VoUIPage::GetPage<LoadingPanel>();
    ASSERT_TRUE(page);
    const Ref<Image> veil = page->gameObject->Descendant<Image>("white");
    ASSERT_TRUE(veil);
    int frames = 0;
    const Ref<SceneLoad> load = GameManager::Instance().asyncOperation;
    ASSERT_TRUE(load);
    // The limit of 200 turns a load that is not let in into a failed count below instead of an
    // endless loop.
    while (!load->allowActivation && frames < 200) {
        RunFrames(1);
        ++frames;
    }
    // The count begins after the 1.05 s wait, so the frames run before it are not part of the 116.
    EXPECT_NEAR(frames, 116, 2);
    EXPECT_EQ(page->Fill(), 1);
    EXPECT_NEAR(veil->color.a, 0.49f, 0.02f);
}

TEST_F(LoadingPanelTest, TheFirstStartIsReportedOncePerInstallation) {
    Do("ready\nexpect event guide_new\nexpect pref Game_EventQidong == 1");
    const Json answer = Do("events");
    const Json* events = answer.Find("events");
    ASSERT_TRUE(events);
    EXPECT_NE(events->ToString().find(R"({"name":"guide_new","properties":{"btn_guide":"qidong"})"), std::string::npos)
        << events->ToString();
    // The second start has to find the mark the first one stored, or it would report guide_new
    // again.
    EXPECT_TRUE(RunApart("ready\nexpect not event guide_new"));
}

TEST_F(LoadingPanelTest, TheSecondPictureMarksTheFirstLoadingOfAnotherWorld) {
    Do("put pref Game_Loaing 2\nwait 1.05");
    Do("expect visible bg2\nexpect label worldName == Clover Meadow\nexpect label worldMul == 100%\nexpect pref "
       "Game_Loaing == 1");
    Do("ready");
    GameManager::Instance().LoadSceneBySceneName("mainScene1");
    Do("wait 1.5\nexpect visible worldName\nexpect not visible bg2\nready");
}

TEST_F(LoadingPanelTest, AWorldStillLoadsUnderATemplateThatLacksItsParts) {
    WriteAsset("Prefabs/UI/UIPanel/LoadingPanel.xml", R"(<rect anchor="fill"/>)");
    Do("ready");
    // One line for each of the five missing parts, and no fault.
    EXPECT_EQ(State("errors"), 5);
}

}  // namespace
}  // namespace fm
