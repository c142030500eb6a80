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
        area += glm::length(glm::cross(quad.corners[2] - quad.corners[0], quad.corners[3] - quad.corners[1])) * 2;
    }
    return area;
}

TEST_F(UiDrawingTest, FillsAndMasksCoverTheirShare) {
    const std::pair<std::string, float> cases[] = {
        {"<Image fill='down' fillAmount='0.3'/>", 3000},
        {"<Image fill='right' fillAmount='0'/>", 0},
        {"<Image fill='right' fillAmount='7'/>", 10000},
        {"<Image fill='clockwise' fillAmount='0.625'/>", 6250},
        {"<HollowMask/><rect name='target' at='50 0' size='20' scale='2'/>", 9200},
    };
    for (const auto& [inside, area] : cases) {
        Show("<rect>" + inside + "</rect>");
        EXPECT_NEAR(DrawnArea(), area, 1) << inside;
        canvas->DestroyNow();
    }
}

TEST_F(UiDrawingTest, GroupsClipsAndButtonsColourWhatIsBelowThem) {
    Show(R"(<rect><AlphaGroup alpha='0.5'/><Clip/><Button interactable='false' disabledGrey='true'/>
              <rect size='400'><AlphaGroup alpha='0.5'/><Image/></rect></rect>
            <rect><Image/></rect>)");
    const std::vector<ScreenQuad> quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(quads[0].grey && !quads[1].grey);
    EXPECT_EQ(quads[0].color.a, 0.25f);
    EXPECT_EQ(quads[1].color.a, 1);
    EXPECT_NEAR(quads[0].clip.Size().x, 50, 1);
}

TEST_F(UiDrawingTest, TwoCanvasesShareOneCameraWhicheverIsShown) {
    Show("<rect><Image/></rect>");
    const Ref<Node> first = canvas;
    Show("<rect><Image/></rect>");
    for (const bool shown : {true, false, true}) {
        first->SetActive(shown);
        RunFrames();
        EXPECT_EQ(BuildDrawList().Passes().size(), 1u);
        EXPECT_EQ(Quads().size(), shown ? 2u : 1u);
    }
}

}  // namespace
}  // namespace fm
