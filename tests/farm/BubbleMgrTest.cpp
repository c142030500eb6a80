/*
 * Runs the bubble manager with the game's own templates and follows its pooled views from being
 * handed out to being free again. A view has two separate signs: isShow says that it is taken,
 * while the active state of its node says whether it can be seen. Views are placed under the main
 * screen's bubble root and track a node in the world. The tests advance the clock to points
 * shortly before and after each expected change, so timings in the views and the figures here have
 * to be changed together.
 */
#include "app/GameComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/bubbles/CustomerBubbleUI.h"
#include "farm/bubbles/MoneyBubbleUI.h"
#include "farm/bubbles/TimerUIView.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

/// A camera, a customer under it, the main screen's bubble root and the manager with the game's templates.
class BubbleMgrTest : public EngineTest {
protected:
    BubbleMgrTest() {
        // The components must be registered before Build, which creates them by name from the
        // markup.
        RegisterGameComponents();
        world = Build(R"(<node>
            <node pos="0 0 -10"><Camera/></node>
            <node name="person"/>
            <node layer="UI"><Canvas/><rect name="bubbleRoot" anchor="fill"/></node>
            <node name="bubbles">
              <BubbleMgr bubble="Prefabs/UI/ViewUI/CustomerBubbleUI" timer="Prefabs/UI/ViewUI/Timer"
                         money="Prefabs/UI/ViewUI/MoneyBubbleUI"/>
            </node>
          </node>)");
        person = world->Child("person");
        root = world->Descendant("bubbleRoot");
        // The manager puts its views under the root that this panel names; without one it hands
        // out nothing.
        world->Add<UIMainMenuPanel>()->rootBubble = root;
        RunFrames();
    }

    static BubbleMgr& Bubbles() { return BubbleMgr::Instance(); }
    Ref<CustomerBubbleUI> Show(bubbleType type, const std::string& text = "") {
        return Bubbles().ShowBubble(type, person, {0, 100, 0}, text);
    }
    static bool Seen(const Ref<CustomerBubbleUI>& bubble, std::string_view part) {
        const auto found = bubble->node->Descendant(part);
        // The scale counts as well, since the pictures are shown and hidden by scaling and may be
        // active while too small to see.
        return found && found->IsActiveInHierarchy() && found->LocalScale().x > 0.5f;
    }

    Ref<Node> world;
    Ref<Node> person;
    Ref<Node> root;
};

TEST_F(BubbleMgrTest, EachMoodPlaysItsPicturesAndThenFreesItself) {
    // Both times are seconds from the call of Show; freeAt is when the view returns to the pool.
    struct Case {
        bubbleType type;
        const char* picture;
        float seenAt;
        float freeAt;
    };
    const Case cases[] = {
        {bubbleType::goodHand, "goodHandImg", 1.0f, 2.3f},
        {bubbleType::goodSmile, "goodSmile", 1.0f, 2.3f},
        {bubbleType::badFade, "badFaceImg", 2.5f, 4.4f},
        {bubbleType::badParkingLot, "badParkingLotImg", 3.0f, 4.35f},
    };
    // The view must still be taken 0.15 s before its time and be free 0.15 s after it. For
    // goodHand, due at 2.3 s, that means checks at 2.15 s and 2.45 s.
    constexpr float kSlack = 0.15f;
    for (const Case& kind : cases) {
        const auto bubble = Show(kind.type);
        ASSERT_TRUE(bubble);
        EXPECT_EQ(bubble->node->Parent(), root);
        EXPECT_TRUE(bubble->isShow);
        RunSeconds(kind.seenAt);
        EXPECT_TRUE(Seen(bubble, kind.picture)) << kind.picture;
        // The time already run for the picture is taken off, so that the check falls at freeAt -
        // kSlack.
        RunSeconds(kind.freeAt - kind.seenAt - kSlack);
        EXPECT_TRUE(bubble->isShow) << kind.picture;
        RunSeconds(2 * kSlack);
        EXPECT_FALSE(bubble->isShow) << kind.picture;
        EXPECT_FALSE(bubble->node->IsActive());
    }
}

TEST_F(BubbleMgrTest, TheFrownPondersWithItsDotsFirst) {
    const auto bubble = Show(bubbleType::badFade);
    // The third dot is there at 1.4 s, and the first begins to go at 1.55 s.
    RunSeconds(1.5f);
    for (const auto& dot : bubble->node->Descendant("ellipsisImgs")->Children()) {
        EXPECT_TRUE(dot->IsActiveInHierarchy());
        EXPECT_NEAR(dot->LocalScale().x, 1, 0.2f);
    }
    EXPECT_FALSE(Seen(bubble, "badFaceImg"));
}

TEST_F(BubbleMgrTest, PoolsGrowOnlyWhenNoneIsFreeAndAreReusedInOrder) {
    List<Ref<CustomerBubbleUI>> first;
    for (int i = 0; i < 3; ++i) first.push_back(Show(bubbleType::goodHand));
    EXPECT_EQ(root->ChildCount(), 3);
    // Longer than the 2.3 s that this mood lasts, so the three views are free again.
    RunSeconds(2.5f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Show(bubbleType::goodSmile), first[i]) << i;
    EXPECT_EQ(root->ChildCount(), 3);

    Bubbles().Clear();
    // Clear forgets the views without destroying them. The old one is free and would otherwise be
    // handed out again.
    EXPECT_NE(Show(bubbleType::goodSmile), first[0]) << "a cleared pool starts over";
    EXPECT_TRUE(first[0]) << "and leaves the views where they are";
}

TEST_F(BubbleMgrTest, SpeechStaysUntilItIsHiddenAndDotsUntilTheyAreStopped) {
    const auto speech = Show(bubbleType::sayText, "1640");
    const auto dots = Show(bubbleType::say);
    // Longer than the moods above last, so neither view ends by a time limit of that kind.
    RunSeconds(5);
    EXPECT_TRUE(speech->isShow);
    EXPECT_TRUE(speech->isSayText);
    // The speech text is shown at twice its size.
    EXPECT_NEAR(speech->node->Descendant("sayNode")->LocalScale().x, 2, 0.01f);
    EXPECT_FALSE(Seen(speech, "bg"));

    dots->ShowSayTextHidden();
    RunSeconds(0.5f);
    EXPECT_TRUE(dots->isShow) << "only a speech text is hidden so";

    // The dots come back once a second.
    const auto firstDot = dots->node->Descendant("ellipsisImgs")->Child(0);
    int restarts = 0;
    float last = firstDot->LocalScale().x;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // A drop of more than half the size within one frame marks a restart, as opposed to the
        // gradual changes of the animation. Sixty frames are two seconds, which gives two
        // restarts.
        if (firstDot->LocalScale().x < last - 0.5f) ++restarts;
        last = firstDot->LocalScale().x;
    }
    EXPECT_EQ(restarts, 2);

    speech->ShowSayTextHidden();
    // A second call while the text is already going must change nothing.
    speech->ShowSayTextHidden();
    EXPECT_FALSE(speech->isSayText);
    RunSeconds(0.4f);
    EXPECT_FALSE(speech->isShow);
    EXPECT_NEAR(speech->node->Descendant("sayNode")->LocalScale().x, 0, 0.01f);

    // SayNo frees the view at once, without a frame. The wait afterwards shows that no animation
    // left over from the dots takes it again.
    dots->SayNo();
    EXPECT_FALSE(dots->isShow);
    EXPECT_FALSE(dots->node->IsActive());
    RunSeconds(2);
    EXPECT_FALSE(dots->isShow) << "and it stays free";
}

TEST_F(BubbleMgrTest, ABubbleFollowsItsNodeAndEndsWhenTheNodeIsGone) {
    const auto bubble = Show(bubbleType::say);
    RunFrames();
    const Vec3 before = bubble->node->LocalPosition();
    person->SetPosition({1, 0, 0});
    RunFrames();
    const Vec3 after = bubble->node->LocalPosition();
    // One unit in the world is many units on the canvas, so even a small step of the customer
    // moves the bubble by more than 10.
    EXPECT_GT(after.x, before.x + 10);
    EXPECT_NEAR(after.y, before.y, 0.01f);
    EXPECT_TRUE(bubble->Follows(person));

    // The number tells one use of a pooled view from the next. The reference alone cannot, because
    // the same view comes back for a later bubble.
    const int showing = bubble->Showing();
    person->SetActive(false);
    RunFrames();
    EXPECT_FALSE(bubble->isShow) << "a customer put back in its pool takes its bubble along";
    EXPECT_FALSE(bubble->Follows(person));

    person->SetActive(true);
    const auto again = Show(bubbleType::say);
    EXPECT_EQ(again, bubble);
    EXPECT_NE(again->Showing(), showing) << "whoever kept the old showing can tell it is not theirs";
    person->Destroy();
    RunFrames(2);
    EXPECT_FALSE(again->isShow);
}

TEST_F(BubbleMgrTest, MoneyRisesFadesAndIsFreeAfterASecond) {
    // The last argument decides whether the mark for a doubled amount is shown.
    Bubbles().ShowMoney(1234.5, {}, true);
    ASSERT_EQ(root->ChildCount(), 1);
    const Ref<Node> view = root->Child(0);
    const auto money = view->Get<MoneyBubbleUI>();
    const auto content = view->Child("moneyContent");
    const auto alpha = content->Get<AlphaGroup>();
    EXPECT_TRUE(money->isShow);
    EXPECT_TRUE(view->Child("moneyContent/doubleImg")->IsActive());
    // A single frame after the start the text is still low and almost transparent; by the middle
    // it has reached 0 and is opaque.
    RunFrames();
    EXPECT_LT(content->LocalPosition().y, -25);
    EXPECT_LT(alpha->alpha, 0.15f);
    RunSeconds(0.5f);
    EXPECT_NEAR(content->LocalPosition().y, 0, 3);
    EXPECT_GT(alpha->alpha, 0.9f);
    // About 0.98 s have passed here, just before the end. The next step goes to 1.13 s, past it.
    RunSeconds(0.45f);
    EXPECT_GT(content->LocalPosition().y, 25);
    EXPECT_LT(alpha->alpha, 0.15f);
    RunSeconds(0.15f);
    EXPECT_FALSE(money->isShow);
    EXPECT_FALSE(view->IsActive());

    Bubbles().ShowMoney(5, {}, false);
    EXPECT_EQ(root->ChildCount(), 1) << "the free one is reused";
    // The reused view was last shown with the mark, so it has to be set on each showing and not
    // just switched on.
    EXPECT_FALSE(view->Child("moneyContent/doubleImg")->IsActive());
}

TEST_F(BubbleMgrTest, ATimerIsHandedOutEmptyAndHiddenUntilItsOwnerShowsIt) {
    const auto timer = Bubbles().ShowTimerUI(person, {0, 100, 0});
    ASSERT_TRUE(timer);
    // Taken but not visible: the owner activates the node when it has something to show.
    EXPECT_TRUE(timer->isShow);
    EXPECT_FALSE(timer->node->IsActive());
    EXPECT_EQ(timer->fillImg->fillAmount, 0);
    timer->node->SetActive(true);
    timer->UpdateProgress(0.4f);
    RunFrames();
    EXPECT_EQ(timer->fillImg->fillAmount, 0.4f);
    EXPECT_TRUE(timer->Follows(person));
    timer->ResetBubble();
    // The owner gives the timer back itself; in contrast to the moods it has no end of its own.
    EXPECT_FALSE(timer->isShow);
    EXPECT_EQ(Bubbles().ShowTimerUI(person, {}), timer);
    // It went back with 0.4 filled.
    EXPECT_EQ(timer->fillImg->fillAmount, 0) << "a reused timer starts empty";
}

TEST_F(BubbleMgrTest, WithoutAMainScreenThereIsNoBubbleAndNoFault) {
    UIMainMenuPanel::Instance().rootBubble = nullptr;
    Log::ResetErrorCount();
    EXPECT_FALSE(Show(bubbleType::goodHand));
    EXPECT_FALSE(Bubbles().ShowTimerUI(person, {}));
    Bubbles().ShowMoney(1, {}, false);
    // One error for each of the three refused calls, and no null view is touched on the way.
    EXPECT_EQ(Log::ErrorCount(), 3);
    RunFrames();
}

}  // namespace
}  // namespace fm
