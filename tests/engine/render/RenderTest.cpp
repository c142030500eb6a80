/*
 * Checks the conversions of the camera, the sun's direction, the loading of sprites and the order
 * of draw passes. Expected pixels follow from a screen of 540 by 960, whose height shows twice the
 * camera's size. Sprite files are written first and looked up afterwards, and broken ones have to
 * report their place and problem.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using RenderTest = EngineTest;

TEST_F(RenderTest, CameraConversionsAgree) {
    // An overlay camera that Camera::Main has to pass over, although it is built first.
    Build(R"(<node><Camera overlay="true" depth="-5"/></node>)");
    Build(R"(<node pos="3 7 -7" rot="45 0 0"><Camera size="2"/></node>)");
    const Ref<Camera> camera = Camera::Main();
    ASSERT_FALSE(camera->overlay);

    // From 7 up and 7 back, a tilt of 45 degrees looks straight at (3, 0, 0), which is therefore
    // in the middle of the screen.
    EXPECT_LT(glm::distance(Vec2(camera->WorldToScreen({3, 0, 0})), Vec2(270, 480)), 0.01f);
    const Vec3 point(4, 0.5f, 1);
    const Vec3 onScreen = camera->WorldToScreen(point);
    // With a size of 2 a unit is 960 / 4 = 240 pixels, and the point is one unit to the right.
    EXPECT_NEAR(onScreen.x, 270 + 240, 0.01f);
    EXPECT_GT(onScreen.y, 480);
    EXPECT_LT(Distance(TransformPoint(camera->WorldToScreenMatrix(), point), onScreen), 0.01f);
    // The z of a screen point is its distance along the ray, so the pair leads back to the world
    // point.
    EXPECT_LT(Distance(camera->ScreenRay(Vec2(onScreen)).At(onScreen.z), point), 0.001f);
}

TEST_F(RenderTest, TheSunKeepsItsPlaceOnTheScreen) {
    Build(R"(<node rot="45 90 0"><Camera/><Lighting sunDirection="1 -1 0"/></node>)");
    // The direction is given relative to the camera's turn: x = 1 means to its right. Read as a
    // world direction it would point along the view, since the camera is turned by 90 degrees.
    EXPECT_LT(Distance(Normalized(Flat(Lighting::Current().sunDirection)), Camera::Main()->node->Right()), 0.001f);
}

TEST_F(RenderTest, SpritesGiveTheirSizeAndBordersOrSayWhatIsWrong) {
    // Each file is paired with a piece of the error it must give. In the second, borders of 5 on
    // both sides need 10 of the 8 units there are.
    const std::pair<std::string, std::string> broken[] = {
        {R"(<svg viewBox="0 0 8 8"/>)", ".svg:1:"},
        {R"(<svg width="8" height="8" data-slice="5"/>)", "do not fit"},
        {"<svg width='8' height='8'>\n<g>\n<text>A</text></g></svg>", ".svg:3: <text>"},
        {"<svg width='8' height='8'>\n<g></svg>", ".svg:2:"},
    };
    for (std::size_t i = 0; i < std::size(broken); ++i) WriteAsset(fmt::format("T/bad{}.svg", i), broken[i].first);
    WriteAsset("T/panel.svg", R"(<svg width="90" height="60" data-slice="10 20 30 5"/>)");
    WriteAsset("T/icon.xml", R"(<icon model="T/nothing"/>)");

    EXPECT_EQ(Sprite::Find("T/panel").Size(), Vec2(90, 60));
    // Four different numbers, so that swapped sides would show.
    EXPECT_EQ(Sprite::Find("T/panel").Borders(), (SpriteBorders{10, 20, 30, 5}));
    // A missing file gives an empty sprite, whereas a broken one is an error.
    EXPECT_FALSE(Sprite::Find("T/missing"));
    EXPECT_NE(AssetErrorOf([] { Sprite::Find("T/icon"); }).find("no such model"), std::string::npos);
    for (std::size_t i = 0; i < std::size(broken); ++i) {
        const std::string error = AssetErrorOf([&] { Sprite::Find(fmt::format("T/bad{}", i)); });
        EXPECT_NE(error.find(broken[i].second), std::string::npos) << error;
    }
}

TEST_F(RenderTest, WorldSpritesAreSortedAndCulledAndThoseUnderACanvasJoinTheUi) {
    WriteAsset("T/dot.svg", R"(<svg width="8" height="8"/>)");
    Build(R"(<node>
      <Camera size="1" layerMask="1"/>
      <node><WorldSprite sprite="T/dot" sortOrder="2" color="#FF0000"/></node>
      <node><WorldSprite sprite="T/dot" sortOrder="1" color="#00FF00"/></node>
      <node pos="5 0 0"><WorldSprite sprite="T/dot"/></node>
      <node layer="3"><WorldSprite sprite="T/dot"/></node>
      <node active="false"><WorldSprite sprite="T/dot"/></node>
      <rect><Canvas/><node layer="0"><WorldSprite sprite="T/dot" width="50"/></node></rect>
    </node>)");
    RunFrames();

    const std::vector<DrawPass>& passes = BuildDrawList().Passes();
    ASSERT_EQ(passes.size(), 2u);
    ASSERT_EQ(passes[0].quads.size(), 2u);
    // Red comes first in the markup but has the higher sortOrder, so it is drawn last. The other
    // world sprites drop out for lying outside the view, for a layer not in the mask and for being
    // inactive.
    EXPECT_EQ(passes[0].quads[1].color, Color::FromHex(0xFF0000));
    EXPECT_EQ(passes[1].quads.size(), 1u);
}

}  // namespace
}  // namespace fm
