/*
 * Checks the shop's banner carousel by stepping frames and reading where its pictures stand and
 * which banner each one shows. Three pictures stand side by side, one width apart, and are used
 * again after each slide, so the places look the same at rest and only the banners tell that a
 * slide took place. One test lets the timer start the slide, the other calls the moves itself.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/util/SpriteMgr.h"
#include "shop/boxes/LoopAD.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class LoopADTest : public GameTest {
protected:
    LoopAD& Carousel() {
        // Looked up anew on each call. A missing carousel throws, since a reference cannot stand
        // for nothing.
        const Ref<LoopAD> carousel = Node::FindComponent<LoopAD>();
        if (!carousel) throw Fault("the shop has no carousel");
        return *carousel;
    }
    /// The banner of each picture from left to right, as a place among the banners; -1 for another picture.
    List<int> Shown() {
        const List<Sprite>& banners = SpriteMgr::Current()->loopsSpr;
        List<int> shown;
        for (const Ref<Image>& image : Carousel().loops) {
            // Sprites are compared by identity with the banner list, so the result follows the
            // order of that list.
            const auto found = std::find(banners.begin(), banners.end(), image->GetSprite());
            shown.push_back(found == banners.end() ? -1 : static_cast<int>(found - banners.begin()));
        }
        return shown;
    }
    List<float> Places() {
        List<float> places;
        for (const Ref<Image>& image : Carousel().loops) places.push_back(image->node->LocalPosition().x);
        return places;
    }
};

TEST_F(LoopADTest, ItSlidesOnlyAfterMoreThanSixSecondsAndTakesHalfASecond) {
    Do("ready\ntap shopBtn");
    RunFrames(1);
    const float w = Carousel().sizeDelta.x;
    ASSERT_GT(w, 0);
    EXPECT_EQ(Places(), (List<float>{0, w, 2 * w}));

    // Sets the timer to a known start. The 180 frames are exactly six seconds at 30 frames a
    // second, which is not yet enough; the next frame starts the slide. Seven more are about half
    // of its 15 frames, and the last ten carry it past the end.
    Carousel().tick = 0;
    RunFrames(180);
    EXPECT_EQ(Places(), (List<float>{0, w, 2 * w}));
    RunFrames(1);
    RunFrames(7);
    const float midway = Carousel().loops[1]->node->LocalPosition().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, w);
    RunFrames(10);
    EXPECT_EQ(Places(), (List<float>{0, w, 2 * w}));
}

TEST_F(LoopADTest, EachSlideBringsTheNextBannerAndWrapsRound) {
    Do("ready");
    // A fourth banner shows the wrap apart from the three pictures.
    List<Sprite>& banners = SpriteMgr::Current()->loopsSpr;
    ASSERT_EQ(banners.Count(), 3);
    // Any sprite that is not yet a banner will do; it becomes place 3. The list is the carousel's
    // own source, so it is extended before the shop opens.
    banners.push_back(SpriteMgr::Current()->coinType[0]);
    Do("tap shopBtn");
    RunFrames(1);
    EXPECT_EQ(Shown(), (List<int>{0, 1, 2}));

    const List<int> afterEachSlide[] = {{1, 2, 3}, {2, 3, 0}, {3, 0, 1}, {0, 1, 2}, {1, 2, 3}};
    for (const List<int>& expected : afterEachSlide) {
        // Each slide takes half a second and gets 0.6. All seven moves of this test take 4.2
        // seconds, below the six after which the carousel would slide by itself and upset the
        // order.
        Carousel().MoveToNext();
        RunSeconds(0.6);
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(Carousel().showIndex, expected[0]);
    }
    Carousel().MoveToPrevious();
    RunSeconds(0.6);
    EXPECT_EQ(Shown(), (List<int>{0, 1, 2}));

    // Stepping back, the banner before comes in from the left as the shown one leaves on the right.
    const float w = Carousel().sizeDelta.x;
    Carousel().MoveToPrevious();
    RunSeconds(0.25);
    // On a step back the incoming picture is already the first in the list while it moves, with
    // the old one right behind it at one width's distance.
    const float incoming = Carousel().loops[0]->node->LocalPosition().x;
    EXPECT_GT(incoming, -w);
    EXPECT_LT(incoming, 0);
    EXPECT_NEAR(Carousel().loops[1]->node->LocalPosition().x, incoming + w, 0.01);
    RunSeconds(0.35);
    EXPECT_EQ(Shown(), (List<int>{3, 0, 1}));
    EXPECT_EQ(Carousel().showIndex, 3);
    EXPECT_EQ(Places(), (List<float>{0, w, 2 * w}));
}

}  // namespace
}  // namespace fm
