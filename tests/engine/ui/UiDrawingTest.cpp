/*
 * Builds the draw list without a window and checks the quads of its last pass: their area, colour,
 * clip and the hole that a mask cuts. Corners and holes are in pixels, half the canvas units that
 * the markup uses.
 */
#include "UiTest.h"
#include "engine/render/DrawList.h"

namespace fm {
namespace {

using UiDrawingTest = UiTest;

const std::vector<ScreenQuad>& Quads() {
    return BuildDrawList().Passes().back().quads;
}

/// In canvas units.
float DrawnArea() {
    float area = 0;
    for (const ScreenQuad& quad : Quads()) {
        // The cross product of the diagonals is twice the area in pixels, and a pixel covers four
        // square canvas units, hence the factor of 2.
        area += glm::length(glm::cross(quad.corners[2] - quad.corners[0], quad.corners[3] - quad.corners[1])) * 2;
    }
    return area;
}

TEST_F(UiDrawingTest, FillsAndMasksCoverTheirShare) {
    // Shares of a square of 100 x 100; amounts above 1 count as 1. The clockwise case turns 225
    // degrees, five eighths of the square, where the share of the angle is also that of the area.
    const std::pair<std::string, float> cases[] = {
        {"<Image fill='down' fillAmount='0.3'/>", 3000},
        {"<Image fill='right' fillAmount='0'/>", 0},
        {"<Image fill='right' fillAmount='7'/>", 10000},
        {"<Image fill='clockwise' fillAmount='0.625'/>", 6250},
    };
    for (const auto& [inside, area] : cases) {
        Show("<rect>" + inside + "</rect>");
        EXPECT_NEAR(DrawnArea(), area, 1) << inside;
        canvas->DestroyNow();
    }
}

TEST_F(UiDrawingTest, AMaskCutsTheShapeOfItsTargetOutOfOneQuad) {
    struct Case {
        std::string mask;
        std::string size;
        float radius;
        Vec2 half;
    };
    // In canvas units, and the hole in pixels, half that. The target, being switched off, shows nothing itself.
    const Case cases[] = {
        {"<HollowMask/>", "200 80", 12, {38, 8}},
        {"<HollowMask cornerRadius='60' padding='12'/>", "200 80", 26, {30, 0}},
        {"<HollowMask cornerRadius='0'/>", "200 80", 0.25f, {49.75f, 19.75f}},
        {"<HollowMask round='true'/>", "200 80", 20, {0, 0}},
        {"<HollowMask/>", "200", (76 * std::sqrt(2.0f) + 24) / 2, {0, 0}},
        {"<HollowMask cornerRadius='100' padding='12'/>", "200", 56, {0, 0}},
    };
    for (const auto& [mask, size, radius, half] : cases) {
        Show("<rect anchor='fill'>" + mask + "<rect name='target' at='100 -200' size='" + size +
             "' active='false'/></rect>");
        ASSERT_EQ(Quads().size(), 1u) << mask;
        const ScreenQuad& quad = Quads()[0];
        EXPECT_NEAR(DrawnArea(), 1080 * 1920, 1) << mask;
        // The target's centre: 100 / 2 + 270 and -200 / 2 + 480.
        EXPECT_NEAR(glm::distance(Vec2(quad.hole), Vec2(320, 380)), 0, 0.01f) << mask;
        EXPECT_NEAR(quad.hole.z, radius, 0.01f) << mask << " " << size;
        EXPECT_NEAR(glm::distance(quad.holeHalf, half), 0, 0.01f) << mask << " " << size;
        canvas->DestroyNow();
    }

    Show("<rect anchor='fill'><HollowMask/></rect>");
    // Without a target the mask has no hole, which a radius of 0 stands for.
    EXPECT_EQ(Quads().at(0).hole.z, 0);
}

TEST_F(UiDrawingTest, GroupsClipsAndButtonsColourWhatIsBelowThem) {
    Show(R"(<rect><AlphaGroup alpha='0.5'/><Clip/><Button interactable='false' disabledGrey='true'/>
              <rect size='400'><AlphaGroup alpha='0.5'/><Image/></rect></rect>
            <rect><Image/></rect>)");
    const std::vector<ScreenQuad> quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    // The disabled button greys what is below it and leaves its sibling alone; the nested alphas
    // multiply to 0.25.
    EXPECT_TRUE(quads[0].grey && !quads[1].grey);
    EXPECT_EQ(quads[0].color.a, 0.25f);
    EXPECT_EQ(quads[1].color.a, 1);
    // The inner image is 400 wide, but the clip cuts it to its parent's 100, which is 50 pixels.
    EXPECT_NEAR(quads[0].clip.Size().x, 50, 1);
}

TEST_F(UiDrawingTest, TwoCanvasesShareOneCameraWhicheverIsShown) {
    Show("<rect><Image/></rect>");
    // Show replaces the reference and not the canvas, so both now exist.
    const Ref<Node> first = canvas;
    Show("<rect><Image/></rect>");
    for (const bool shown : {true, false, true}) {
        first->SetActive(shown);
        RunFrames();
        // Hiding the first canvas must not take the shared pass away from the second.
        EXPECT_EQ(BuildDrawList().Passes().size(), 1u);
        EXPECT_EQ(Quads().size(), shown ? 2u : 1u);
    }
}

}  // namespace
}  // namespace fm
