#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <glm/gtc/packing.hpp>
#include <glm/gtx/component_wise.hpp>

#include "engine/model/ModelView.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteSource.h"
#include "engine/ui/Image.h"
#include "host/render/OffscreenContext.h"
#include "host/render/Renderer.h"
#include "host/render/pictures/Atlas.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class RendererTest : public EngineTest, public testing::WithParamInterface<RenderQuality> {
protected:
    void Shoot() {
        RunFrames();
        picture = renderer.Capture(BuildDrawList());
    }

    Vec3 ColorAt(Vec2 pixel) const {
        return Vec3(glm::unpackUnorm4x8(picture.At(ToInt(pixel.x), picture.height - 1 - ToInt(pixel.y))));
    }
    Vec3 ColorInWorld(Vec3 point) const { return ColorAt(Vec2(Camera::Main()->WorldToScreen(point))); }
    Vec3 ColorOnCanvas(float x, float y) const { return ColorAt(Vec2(270 + x / 2, 480 + y / 2)); }

    OffscreenContext context;
    Renderer renderer{GetParam()};
    Bitmap picture;
};

testing::AssertionResult Looks(Vec3 color, Vec3 expected) {
    if (Distance(color, expected) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << color.r << " " << color.g << " " << color.b;
}

TEST_P(RendererTest, MeshesAndShadowsFollowTheSceneWhetherMergedOrLoose) {
    const Ref<Node> world = Build(R"(<node>
      <node name="camera" pos="0 5 -5" rot="45 0 0"><Camera size="1"/><Lighting sunDirection="1 -1 0"/></node>
      <node><ModelView><plane size="30" cells="10" color="#808080"/></ModelView></node>
      <node name="post"><ModelView><box size="0.1 0.3 0.1" color="#FF0000" top="#0000FF"/></ModelView></node>
    </node>)");
    const Ref<Node> post = world->Child("post");
    const auto isShaded = [&](Vec3 place) { return ColorInWorld(place + Vec3(0.2f, 0, 0)).g < 0.45f; };
    const auto showsPost = [&](Vec3 place) { return ColorInWorld(place + Vec3(0, 0.3f, 0)).b > 0.8f; };
    const auto expectPost = [&](Vec3 place, bool there) {
        EXPECT_EQ(showsPost(place), there) << place.x << " " << place.z;
        EXPECT_EQ(isShaded(place), there) << place.x << " " << place.z;
    };

    Shoot();
    expectPost({0, 0, 0}, true);

    post->SetPosition({0, 0, -0.6f});
    post->SetLocalScale({-1, 1, 1});
    Shoot();
    expectPost({0, 0, 0}, false);
    expectPost({0, 0, -0.6f}, true);

    post->SetPosition({6, 0, 0});
    world->Child("camera")->SetPosition({6, 5, -5});
    Shoot();
    expectPost({6, 0, 0}, true);

    // Once it has stood for long enough it is merged again, and needs no call of its own for its shadow.
    const int looseCalls = renderer.Stats().drawCalls;
    engine->SetScreenSize({27, 48});
    for (int i = 0; i < 400; ++i) renderer.DrawOffscreen(BuildDrawList());
    EXPECT_LT(renderer.Stats().drawCalls, looseCalls);
    engine->SetScreenSize({540, 960});
    Shoot();
    expectPost({6, 0, 0}, true);

    post->DestroyNow();
    Shoot();
    expectPost({6, 0, 0}, false);
}

/// How many pixels of two pictures of a size differ by more than `least` in a channel.
int DifferingPixels(const Bitmap& a, const Bitmap& b, float least) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Vec4 difference = glm::unpackUnorm4x8(a.pixels[i]) - glm::unpackUnorm4x8(b.pixels[i]);
        count += glm::compMax(glm::abs(difference)) > least;
    }
    return count;
}

TEST_P(RendererTest, ShadowsThatFollowAPanningCameraAreThoseOfAFreshView) {
    const Ref<Node> camera = Build(R"(<node>
      <node name="camera" pos="0 5 -5" rot="45 0 0"><Camera size="1"/></node>
      <node><ModelView><plane size="30" cells="10" color="#808080"/></ModelView></node>
      <repeat count="400">
        <node pos="${i % 20 * 0.4 - 4} 0 ${i / 20 * 0.4 - 4}" rot="0 ${i * 37} 0">
          <ModelView><box size="0.1 ${0.1 + i % 7 * 0.05} 0.2" color="#FFFFFF"/></ModelView>
        </node>
      </repeat>
    </node>)")
                                 ->Child("camera");
    // Each step leaves the margin of the map, in one direction and then in another.
    for (const Vec3& step : {Vec3(0.8f, 0, 0), Vec3(0.8f, 0, 0.6f), Vec3(0, 0, -1), Vec3(-1.2f, 0, -0.4f)}) {
        camera->SetPosition(camera->Position() + step);
        Shoot();
        Renderer fresh{GetParam()};
        const Bitmap expected = fresh.Capture(BuildDrawList());
        // The odd pixel may differ by as little as rounding makes.
        EXPECT_EQ(DifferingPixels(picture, expected, 1.5f / 255), 0)
            << camera->Position().x << " " << camera->Position().z;
    }
}

TEST_P(RendererTest, AViewThatStaysDrawsAsAFreshOneWhateverMovesOrChangesInIt) {
    const Ref<Node> world = Build(R"(<node>
      <node name="camera" pos="0 5 -5" rot="45 0 0"><Camera size="1"/><Lighting sunDirection="1 -1 0.3"/></node>
      <node><ModelView><plane size="30" cells="10" color="#A0A0A0"/></ModelView></node>
      <repeat count="300">
        <node pos="${i % 20 * 0.15 - 1.5} 0 ${floor(i / 20) * 0.15 - 1.2}" rot="0 ${i * 37} 0">
          <ModelView><box size="0.04 ${0.02 + i % 5 * 0.01} 0.04" color="#C0E0C0"/></ModelView>
        </node>
      </repeat>
      <node name="wall" pos="0.5 0 0.2"><ModelView><box size="0.5 0.3 0.1" color="#E0E0E0"/></ModelView></node>
      <node name="sign" pos="-0.5 0 0"><ModelView><box size="0.1 0.6 0.1" color="#FF0000"/></ModelView></node>
      <node name="stump" pos="9 0 9"><ModelView><box size="0.2 0.1 0.2" color="#0000FF"/></ModelView></node>
      <node name="walker" pos="0 0 -0.3">
        <ModelView><part name="body" spin="0 1 0"><box size="0.2 0.4 0.2" color="#FFFFFF"/></part></ModelView>
      </node>
    </node>)");
    const Ref<Node> camera = world->Child("camera");
    const Ref<Node> walker = world->Child("walker");
    const Ref<Node> sign = world->Child("sign");
    // Each step is drawn as it changes, as the picture of the scenery is kept, and once more from that picture.
    const auto expectFresh = [&](const char* step) {
        Shoot();
        Shoot();
        Shoot();
        Renderer fresh{GetParam()};
        const Bitmap expected = fresh.Capture(BuildDrawList());
        // A kept picture is shaded anew from what it kept, in eight bits: the odd pixel at a shadow's edge may differ
        // a little, none by much.
        EXPECT_LE(DifferingPixels(picture, expected, 3.5f / 255), 40) << step;
        EXPECT_EQ(DifferingPixels(picture, expected, 0.1f), 0) << step;
        if (GetParam() == RenderQuality::Thrifty) {
            EXPECT_LT(renderer.Stats().triangles * 10, fresh.Stats().triangles) << step << ": the scenery was kept";
        }
    };

    expectFresh("at the start");
    // The walker's shadow falls on the ground, then on the wall, and leaves each behind.
    walker->SetPosition({0.1f, 0, -0.1f});
    expectFresh("walking");
    walker->SetPosition({0.3f, 0, 0.1f});
    expectFresh("by the wall");
    // Within the shadow map's margin, and then beyond it.
    camera->SetPosition(camera->Position() + Vec3(0.04f, 0, 0));
    expectFresh("with the view moved a little");
    camera->SetPosition(camera->Position() + Vec3(0.3f, 0, 0.2f));
    expectFresh("with the view moved");
    world->Child("wall")->DestroyNow();
    expectFresh("with the wall gone");
    // As a level bought does, the sign gets another model: a stump, which is lower.
    sign->Get<ModelView>()->SetModel(world->Child("stump")->Get<ModelView>()->GetModel());
    expectFresh("with the sign changed");
    EXPECT_LT(ColorInWorld(sign->Position() + Vec3(0, 0.5f, 0)).r, 0.8f) << "the old sign stays away";
}

TEST_P(RendererTest, ManyKindsOfMovingFigureCostACallAndKeepTheirPlacesTintsAndShadows) {
    // Each kind is a mesh of its own, as the parts of figures that differ in colour are.
    constexpr int kKinds = 10;
    const Ref<Node> world = Build(fmt::format(R"(<node>
      <node name="camera" pos="0 5 -5" rot="45 0 0"><Camera size="1"/><Lighting sunDirection="1 -1 0"/></node>
      <node><ModelView><plane size="30" cells="10" color="#808080"/></ModelView></node>
      <repeat count="{}">
        <node name="figure${{i}}" pos="${{i % 5 * 0.2 - 0.4}} 0 ${{floor(i / 5) * 0.6 - 0.3}}">
          <ModelView tint="${{i % 2 ? '#FF0000' : '#FFFFFF'}}"><part name="body" spin="0 1 0">
            <box size="0.1 0.3 0.1" color="#${{i}}0${{i}}0FF" top="#0000FF"/></part></ModelView>
        </node>
      </repeat>
    </node>)",
                                              kKinds));
    const auto blueAt = [&](Vec3 place) { return ColorInWorld(place + Vec3(0, 0.3f, 0)).b; };
    // The second frame of a view that stays draws a picture of the scenery to keep, which costs calls of its own once;
    // the third draws from it.
    Shoot();
    Shoot();
    Shoot();
    const int calls = renderer.Stats().drawCalls;
    for (int i = 0; i < kKinds; ++i) {
        const Ref<Node> figure = world->Child(fmt::format("figure{}", i));
        // The red tint takes all the blue away.
        if (i % 2) {
            EXPECT_LT(blueAt(figure->Position()), 0.2f) << "the top of " << i;
        } else {
            EXPECT_GT(blueAt(figure->Position()), 0.8f) << "the top of " << i;
        }
        EXPECT_LT(ColorInWorld(figure->Position() + Vec3(0.1f, 0, 0)).g, 0.45f) << "the shadow of " << i;
    }

    // One that walks off is drawn where it went, and leaves no trace where it was.
    const Ref<Node> walker = world->Child("figure0");
    const Vec3 from = walker->Position();
    walker->SetPosition(from + Vec3(0, 0, -0.5f));
    walker->SetLocalScale({-1, 1, 1});
    Shoot();
    EXPECT_GT(blueAt(walker->Position()), 0.8f);
    EXPECT_LT(blueAt(from), 0.6f);
    EXPECT_LE(renderer.Stats().drawCalls, calls);
    // Drawn kind by kind, they would cost two calls each: one for the shadow and one in view.
    EXPECT_LT(calls, kKinds);
}

TEST_P(RendererTest, TheUiIsSlicedClippedGreyedAndKeepsItsOrderRoundModels) {
    WriteAsset("T/frame.svg", R"(<svg width="60" height="60" data-slice="20">
      <rect width="60" height="16" fill="#FF0000"/><rect y="16" width="60" height="44" fill="#00FF00"/></svg>)");
    WriteAsset("T/cube.xml", R"(<model><box size="1" anchor="center" color="#0000FF" surface="unlit"/></model>)");
    WriteAsset("T/icon.xml", R"(<icon model="T/cube"/>)");
    Build(R"(<rect><Canvas/>
      <rect anchor="fill"><Image/></rect>
      <rect at="-300 600" size="400"><Image sprite="T/frame"/></rect>
      <rect at="300 600" size="200"><Clip/><rect size="400"><Image sprite="T/frame" grey="true"/></rect></rect>
      <node scale="300"><ModelView src="T/cube"/></node>
      <rect size="100"><Image color="#FF0000"/></rect>
      <rect at="-300 -600" size="300"><Image sprite="T/icon"/></rect>
      <rect at="300 -600" size="300"><Image color="#000000" holeRadius="80"/></rect>
      <rect at="0 -300" size="600 200"><HollowMask color="#000000"/><rect name="target" size="400 100"/></rect>
    </rect>)");
    Shoot();

    const std::tuple<const char*, Vec2, Vec3> expected[] = {
        {"in the border", {-300, 790}, {1, 0, 0}},
        {"below the border", {-300, 770}, {0, 1, 0}},
        {"grey", {300, 690}, Vec3(0.59f)},
        {"clipped", {300, 710}, Vec3(1)},
        {"the model", {100, 0}, {0, 0, 1}},
        {"over the model", {0, 0}, {1, 0, 0}},
        {"beside the model", {154, 0}, Vec3(1)},
        {"the icon", {-300, -600}, {0, 0, 1}},
        {"the icon's corner", {-445, -455}, Vec3(1)},
        {"in the hole", {300, -600}, Vec3(1)},
        {"beside the hole", {400, -600}, Vec3(0)},
        {"in the mask's hole", {190, -300}, Vec3(1)},
        {"in the rounded corner", {198, -348}, Vec3(0)},
        {"beside the mask's hole", {250, -300}, Vec3(0)},
    };
    for (const auto& [what, point, color] : expected) {
        EXPECT_TRUE(Looks(ColorOnCanvas(point.x, point.y), color)) << what;
    }
}

TEST_P(RendererTest, PicturesHaveNoDarkFringeAndSurviveAFullAtlas) {
    constexpr int kPictures = 14;
    for (int i = 0; i < kPictures; ++i) {
        WriteAsset(fmt::format("T/{}.svg", i), R"(<svg width="32" height="32">
          <circle cx="16" cy="16" r="8" fill="#FFFFFF"/><circle cx="16" cy="16" r="1" fill="#FF0000"/></svg>)");
    }
    const Ref<Node> canvas = Build(R"(<rect><Canvas/>
      <rect anchor="fill"><Image/></rect><rect name="large" size="1700"><Image/></rect></rect>)");
    for (int i = 0; i < kPictures; ++i) {
        canvas->Child("large")->Get<Image>()->SetSprite(Sprite::Find(fmt::format("T/{}", i)));
        Shoot();
        EXPECT_TRUE(Looks(ColorOnCanvas(0, 0), {1, 0, 0})) << i;
        EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](std::uint32_t pixel) { return (pixel & 0xFF) > 250; })) << i;
    }
}

class AtlasTest : public EngineTest {
protected:
    OffscreenContext context;
};

/// A page of new pictures: the first frame paints them all at their size, but when the painting is spread, it may leave
/// large icons to the worker and show them coarse, never missing, until they are painted.
TEST_F(AtlasTest, ManyNewPicturesArePaintedOverFramesAndNeverMissing) {
    constexpr int kPictures = 60;
    constexpr int kIcons = 4;
    constexpr float kDensity = 6;
    constexpr int kMostFrames = 1000;
    constexpr float kPageWidth = 2048;
    WriteAsset("T/cube.xml", R"(<model><box size="1" anchor="center" color="#0000FF"/></model>)");
    for (int i = 0; i < kPictures + kIcons; ++i) {
        if (i < kPictures) {
            WriteAsset(fmt::format("T/{}.svg", i), R"(<svg width="100" height="100">
              <circle cx="50" cy="50" r="40" fill="#FF0000"/></svg>)");
        } else {
            WriteAsset(fmt::format("T/icon{}.xml", i), fmt::format(R"(<icon model="T/cube" yaw="{}"/>)", i));
        }
    }
    std::vector<ScreenQuad> quads(kPictures + kIcons);
    std::vector<float> widths;
    for (int i = 0; i < kPictures + kIcons; ++i) {
        quads[i].sprite = Sprite::Find(fmt::format("T/{}{}", i < kPictures ? "" : "icon", i)).Source();
        ASSERT_TRUE(quads[i].sprite) << i;
        quads[i].density = i < kPictures ? kDensity : 1;
        widths.push_back(quads[i].sprite->size.x * quads[i].density);
    }
    const auto framesToPaint = [&](bool spread) {
        Atlas atlas;
        atlas.BeginFrame(spread);
        atlas.Find(ScreenQuad{});
        for (int frame = 1; frame <= kMostFrames; ++frame) {
            atlas.BeginFrame(spread);
            for (const ScreenQuad& quad : quads) atlas.Prepare(quad);
            atlas.FinishPreparing();
            bool allAtSize = true;
            for (int i = 0; i < kPictures + kIcons; ++i) {
                const AtlasRegion region = atlas.Find(quads[i]);
                EXPECT_NE(region.texture, 0u);
                const bool atSize = region.extent.x * kPageWidth >= widths[i];
                EXPECT_TRUE(atSize || i >= kPictures) << i;
                allAtSize &= atSize;
            }
            if (allAtSize) return frame;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return kMostFrames + 1;
    };
    EXPECT_EQ(framesToPaint(false), 1);
    EXPECT_LE(framesToPaint(true), kMostFrames);
}

/// A picture as tall as the loading picture, in a large window and in a small one, fills a page of its own, which
/// stays while it is drawn and goes soon after.
TEST_F(AtlasTest, ATallPictureHasAPageOfItsOwnWhileItIsDrawn) {
    WriteAsset("T/small.svg", R"(<svg width="10" height="10"><rect width="10" height="10" fill="#00FF00"/></svg>)");
    ScreenQuad small;
    small.sprite = Sprite::Find("T/small").Source();
    small.density = 1;
    for (const int height : {130, 70}) {
        SCOPED_TRACE(height);
        const std::string name = "T/tall" + std::to_string(height);
        WriteAsset(name + ".svg",
                   fmt::format(R"(<svg width="60" height="{0}"><rect width="60" height="{0}"/></svg>)", height));
        ScreenQuad tall;
        tall.sprite = Sprite::Find(name).Source();
        tall.density = 10;

        Atlas atlas;
        const auto frame = [&](bool withTall) {
            atlas.BeginFrame();
            atlas.Find(small);
            return withTall ? atlas.Find(tall) : AtlasRegion();
        };
        const AtlasRegion first = frame(true);
        EXPECT_GT(first.extent.x, 0.99f);
        EXPECT_GT(-first.extent.y, 0.98f);
        for (int i = 0; i < 200; ++i) EXPECT_EQ(frame(true).texture, first.texture);
        for (int i = 0; i < 100; ++i) frame(false);
        EXPECT_FALSE(glIsTexture(first.texture));
        const AtlasRegion again = frame(true);
        EXPECT_TRUE(glIsTexture(again.texture));
        EXPECT_GT(again.extent.x, 0.99f);
    }
}

INSTANTIATE_TEST_SUITE_P(Qualities, RendererTest, testing::Values(RenderQuality::Thrifty, RenderQuality::Full));

}  // namespace
}  // namespace fm
