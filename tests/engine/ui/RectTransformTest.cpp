/*
 * Places rectangles by anchor, inset and pivot and checks where they end up on the canvas. The
 * later tests change the screen, the parent or the component at run time and look at what is kept:
 * the anchors or the place.
 */
#include "UiTest.h"

namespace fm {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, TemplatesPlaceRectangles) {
    // A named anchor brings its own pivot unless one is given: bottom-right with pivot 0.5 puts
    // the centre, not the corner, at (530, -950). Four insets go left, top, right, bottom, so 10
    // 20 30 40 gives x from -530 to 510 and y from -920 to 940.
    const std::pair<std::string, Rect> cases[] = {
        {"at='10 20' size='200 100'", {{-90, -30}, {110, 70}}},
        {"anchor='top-left' inset='24'", {{-516, 836}, {-416, 936}}},
        {"anchor='bottom-right' at='-10 10' pivot='0.5'", {{480, -1000}, {580, -900}}},
        {"anchor='fill' inset='10 20 30 40' pivot='0 1'", {{-530, -920}, {510, 940}}},
        {"anchor='top-fill' size='120' inset='40 10'", {{-500, 830}, {500, 950}}},
        {"anchor='0 0 0.5 0.25'", {{-540, -960}, {0, -480}}},
    };
    for (const auto& [attributes, expected] : cases) {
        Show("<rect name='a' " + attributes + "/>");
        EXPECT_TRUE(IsAt("a", expected)) << attributes;
    }
    // The error for an unknown anchor has to name the valid ones.
    EXPECT_NE(AssetErrorOf([&] { Show("<rect anchor='upper'/>"); }).find("top-left"), std::string::npos);
}

TEST_F(RectTransformTest, FollowsTheScreenFromWhereverItWasMovedTo) {
    Show("<rect name='page' anchor='fill'><rect name='a' anchor='top-right'/></rect>");
    Get("a").node->SetPosition(Canvas::ScreenToUi(Pixels({440, 860})));
    EXPECT_LT(glm::distance(Get("a").AnchoredPosition(), Vec2(-100)), 0.01f);

    // The canvas keeps at least 1080 x 1920 and grows along one axis: 900 x 2100 gives 1080 x
    // 2520, and 768 x 1024 gives 1440 x 1920. The offset of -100 from the top right corner holds
    // in both.
    engine->SetScreenSize({900, 2100});
    RunFrames();
    EXPECT_TRUE(IsAt("a", {{340, 1060}, {440, 1160}}));
    engine->SetScreenSize({768, 1024});
    RunFrames();
    EXPECT_TRUE(IsAt("a", {{520, 760}, {620, 860}}));
    EXPECT_NEAR(Get("page").WorldRect().max.y, 5, 0.001f);
    EXPECT_NEAR(Get("page").ScreenRect().max.x, 768, 0.01f);
}

TEST_F(RectTransformTest, ClonesAndReparentedNodesTakeToTheirNewParent) {
    Show(R"(<rect name='sample' anchor='top-fill' at='0 -10' active='false'><rect name='dot' anchor='right'/></rect>
            <rect name='box' size='400' at='100 0'/>)");
    const Ref<Node> copy = Get("sample").node->Clone(Get("box").node);
    // Renamed so that a lookup of "dot" finds the original alone.
    copy->Child("dot")->SetName("copiedDot");
    EXPECT_TRUE(IsAt("copiedDot", {{200, 90}, {300, 190}}));

    Get("copiedDot").node->SetParent(canvas);
    EXPECT_TRUE(IsAt("copiedDot", {{200, 90}, {300, 190}}));
    // With false the anchors are kept and not the place, so the dot moves to the right edge of the
    // box.
    Get("dot").node->SetParent(Get("box").node, false);
    EXPECT_TRUE(IsAt("dot", {{200, -50}, {300, 50}}));
}

TEST_F(RectTransformTest, OneAddedAtRunTimeStaysWhereItsNodeIs) {
    Show("<rect name='box' anchor='bottom-left' size='400'/>");
    const Ref<Node> added = Node::Create("added", Get("box").node);
    added->SetActive(false);
    // The node starts at the box's pivot, its lower left corner, which is 200 left of and below
    // the centre that the new rectangle is anchored to.
    EXPECT_EQ(added->Add<RectTransform>()->AnchoredPosition(), Vec2(-200));
    Get("added").Fill();
    Get("box").SetWidth(540);
    EXPECT_TRUE(IsAt("added", {{-540, -960}, {0, -560}}));
}

}  // namespace
}  // namespace fm
