/*
 * Checks small helpers: making, finding and parenting nodes, reading table cells, weighted draws,
 * short number texts, delayed calls, clicks on the scene and ready-made tweens. Animations are
 * watched by running the engine frame by frame, at 30 frames a second, and looking at values in
 * between. Some failures give an empty result, logged or not, and others throw a Fault. The error
 * count adds up over a test, so its value also tells which earlier calls stayed silent.
 */
#include <cmath>

#include "app/GameComponents.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Pointers.h"
#include "foundation/names/PathUtil.h"
#include "foundation/names/PrefabPath.h"
#include "foundation/util/ConfigUtil.h"
#include "foundation/util/EasyCode.h"
#include "foundation/util/EventUtil.h"
#include "foundation/util/GOUtil.h"
#include "foundation/util/SpriteUtil.h"
#include "foundation/util/TweenUtil.h"
#include "scene/camera/CameraActionMgr.h"
#include "state/config/GameDataManager.h"
#include "support/EngineTest.h"
#include "traffic/vehicles/CarInfo.h"

namespace fm {
namespace {

class UtilTest : public EngineTest {
protected:
    UtilTest() { RegisterGameComponents(); }

    /// Runs until `done`, and gives the seconds that took.
    float SecondsUntil(const std::function<bool()>& done) {
        for (int frame = 1; frame <= 300; ++frame) {
            RunFrames();
            if (done()) return static_cast<float>(frame) / 30;
        }
        // The limit of 300 frames is 10 s. Infinity is near no expected time, so a wait that never
        // ends fails its check and does not hang.
        return INFINITY;
    }

    /// The scales that a node passes through, one a frame, for that long.
    List<float> ScalesOver(Ref<Node> node, float seconds) {
        List<float> scales;
        for (int frame = 0; frame < RoundToInt(seconds * 30); ++frame) {
            RunFrames();
            scales.push_back(node->LocalScale().x);
        }
        return scales;
    }
};

bool Passes(const List<float>& values, float value) {
    return std::ranges::any_of(values, [&](float seen) { return std::abs(seen - value) < 0.02f; });
}

TEST_F(UtilTest, ObjectsComeFromThePoolOrFromTheirPathUnderTheRightParent) {
    WriteAsset("Things/crate.xml", R"(<node pos="0.5 0 0.5"/>)");
    WriteAsset("Things/broken.xml", "<node><NoSuchPart/></node>");
    WriteAsset("Prefabs/UI/ViewUI/FarmNameUI.xml", R"(<node pos="0 2 0"/>)");
    Build(R"(<node><Pool name="Game" folders="Things"/></node>)");
    const Ref<Node> shelf = Node::Create("Shelf");
    shelf->SetPosition({3, 0, 0});

    const Ref<Node> spawned = GOUtil::CreateGO("crate", "Shelf", true);
    EXPECT_EQ(spawned->Parent(), shelf);
    // The crate's own position of 0.5 0 0.5 gives way to zero here, while the label loaded by its
    // path below keeps its 0 2 0.
    EXPECT_EQ(spawned->LocalPosition(), Vec3{});
    EXPECT_EQ(spawned->Name().find("(Clone)"), std::string::npos);

    const Ref<Node> placed = GOUtil::CreateGO("crate", shelf, {1, 2, 3}, Quat{}, true);
    // The position given is in the world: with the shelf at x = 3, a local one would end at (4, 2,
    // 3).
    EXPECT_EQ(placed->Position(), Vec3(1, 2, 3));

    const Ref<Node> label = GOUtil::CreateGO(PrefabPath::FarmNameUI, "Labels", false);
    // No node called Labels exists yet, so one is made at the origin, and the next call with that
    // name finds it again.
    EXPECT_EQ(label->Path(), "Labels/FarmNameUI");
    EXPECT_EQ(label->LocalPosition(), Vec3(0, 2, 0));
    const Ref<Node> labels = label->Parent();
    EXPECT_EQ(labels->Position(), Vec3{});
    EXPECT_EQ(GOUtil::CreateGO(PrefabPath::FarmNameUI, "Labels", {1, 1, 1}, Quat{}, false)->Parent(), labels);
    // For a copy loaded by path, the suffix stays when the parent is given as a node, and is
    // dropped when it is given by name or left out.
    EXPECT_EQ(GOUtil::CreateGO(PrefabPath::FarmNameUI, shelf, false)->Name(), "FarmNameUI(Clone)");
    EXPECT_EQ(GOUtil::CreateGO(PrefabPath::FarmNameUI, false)->Path(), "FarmNameUI");

    EXPECT_EQ(PathUtil::GetFarmPrefabPath(""), "");
    EXPECT_FALSE(GOUtil::CreateGO(PathUtil::GetFarmPrefabPath(""), "Labels", false));
    EXPECT_EQ(Log::ErrorCount(), 0);
    // An empty parent name is an error, unlike the empty path above, which quietly gives nothing.
    EXPECT_FALSE(GOUtil::CreateGO(PrefabPath::FarmNameUI, "", {1, 1, 1}, Quat{}, false));
    EXPECT_FALSE(GOUtil::CreateGO("barrel", shelf, true));
    EXPECT_FALSE(GOUtil::CreateGO("Things/broken", shelf, false));
    EXPECT_EQ(Log::ErrorCount(), 3);
}

TEST_F(UtilTest, AChildIsFoundDepthFirstAndNeverTheParentItself) {
    const Ref<Node> root = Build(R"(<node name="post">
        <node name="a"><node name="b"><node name="post" tag="deep"/></node></node>
        <node name="post" tag="second"/>
      </node>)");
    // The search goes down through a and b before it looks at the root's second child, so the deep
    // one wins though it lies lower.
    EXPECT_EQ(GOUtil::GetChildByName(root, "post")->Tag(), "deep");
    EXPECT_FALSE(GOUtil::GetChildByName(root, "none"));
    EXPECT_FALSE(GOUtil::GetChildByName(nullptr, "post"));

    const Ref<Node> loose = Node::Create("loose");
    loose->SetPosition({1, 2, 3});
    root->SetPosition({5, 0, 0});
    GOUtil::SetParent(loose, "post");
    EXPECT_EQ(loose->Parent(), root);
    // With the root at x = 5, keeping the place in the world takes a local position of (-4, 2, 3).
    EXPECT_EQ(loose->Position(), Vec3(1, 2, 3));
    GOUtil::SetParent(loose, "");
    GOUtil::SetParent(nullptr, "post");
    EXPECT_EQ(loose->Parent(), root);
    EXPECT_FALSE(GOUtil::GetOrCreateComponent<BoxCollider>(nullptr));
    EXPECT_EQ(GOUtil::GetOrCreateComponent<BoxCollider>(loose), GOUtil::GetOrCreateComponent<BoxCollider>(loose));
}

TEST_F(UtilTest, SpritesAreLookedUpInTheirFolderAndMissesAreLogged) {
    EXPECT_FALSE(SpriteUtil::GetSpriteByName(""));
    EXPECT_FALSE(SpriteUtil::GetSpriteByName("no-such-picture"));
    EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST_F(UtilTest, TableCellsBecomeNumbers) {
    EXPECT_EQ(ConfigUtil::VecStrToVec3("3,0,-7"), Vec3(3, 0, -7));
    EXPECT_EQ(ConfigUtil::IntStrToIntArray("4,15"), (List<int>{4, 15}));
    EXPECT_EQ(EasyCode::GetInts("1,2,3", ','), (List<int>{1, 2, 3}));
    EXPECT_EQ(EasyCode::GetInts("10_20", '_'), (List<int>{10, 20}));
    EXPECT_EQ(EasyCode::GetLong("5000000000", ','), List<std::int64_t>{5'000'000'000});
    EXPECT_EQ(EasyCode::GetFloat("0.5,2", ','), (List<float>{0.5f, 2}));
    EXPECT_EQ(EasyCode::GetString("a,,b", ','), (List<std::string>{"a", "", "b"}));
    EXPECT_EQ(Log::ErrorCount(), 0);

    // An empty cell is logged and gives a default, while a filled one that cannot be read throws,
    // as 2.5 does where whole numbers are wanted.
    EXPECT_EQ(ConfigUtil::VecStrToVec3(""), Vec3{});
    EXPECT_TRUE(ConfigUtil::IntStrToIntArray("").empty());
    EXPECT_EQ(Log::ErrorCount(), 2);
    for (const char* malformed : {"1,,2", "1,2,", "1,x"}) EXPECT_THROW(EasyCode::GetInts(malformed, ','), Fault);
    EXPECT_THROW(ConfigUtil::VecStrToVec3("1,2.5,3"), Fault);
}

TEST_F(UtilTest, EveryKindOfVehicleIsListedByIdWithItsModel) {
    GameDataManager::Instance().Init();
    const auto& rows = GameDataManager::Instance().GetAllCarConfigs();
    const OrderedMap<int, CarInfo> cars = ConfigUtil::GetAllCarInfoConfigs();
    ASSERT_GT(rows.Count(), 0);
    // Equal counts also show that no two rows share an id, as the map would hold one entry for
    // both.
    EXPECT_EQ(cars.Count(), rows.Count());
    for (const CarConfig& row : rows) {
        EXPECT_EQ(cars.At(row.id).carId, row.id);
        EXPECT_EQ(cars.At(row.id).modelName, row.modelName);
        EXPECT_EQ(cars.At(row.id).loadCount, 0);
    }
}

TEST_F(UtilTest, WeightedDrawsFollowTheirWeights) {
    int ones = 0;
    for (int i = 0; i < 2000; ++i) {
        // The result is an index, 0 or 1, so the sum counts how often the second was drawn.
        ones += EasyCode::GetWeight({1, 1});
        EXPECT_EQ(EasyCode::GetWeight({0, 0, 0}), 0);
    }
    // For 2000 even draws the standard deviation is about 22, so 100 leaves over four of them to
    // chance.
    EXPECT_NEAR(ones, 1000, 100);

    // Once nothing left weighs anything, the first of what is left comes next.
    EXPECT_EQ(EasyCode::GetWeight({0, 0, 5}, 3, false), (List<int>{2, 0, 1}));
    // With true the drawn indices come back in rising order, whatever order they were drawn in.
    EXPECT_EQ(EasyCode::GetWeight({3, 1, 6}, 3, true), (List<int>{0, 1, 2}));

    // Three out of three is refused, and so are three out of 4, 4, 4, 5, which holds two different
    // values.
    EXPECT_FALSE(EasyCode::RandomCount({1, 2, 3}, 3));
    List<int> drawn = EasyCode::RandomCount({7, 8, 9, 10}, 3).value();
    std::ranges::sort(drawn);
    // unique compares neighbours, hence the sort; an empty leftover range means that no value came
    // twice.
    EXPECT_EQ(std::ranges::unique(drawn).begin(), drawn.end());
    EXPECT_EQ(drawn.Count(), 3);
    EXPECT_FALSE(EasyCode::RandomCount({4, 4, 4, 5}, 3));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(UtilTest, NumbersAndColoursHaveShortTexts) {
    // The short form starts at 1000 itself. In a colour, 0.5 * 255 is 127.5, rounded up to 128,
    // which is 80 in hex, and alpha comes last.
    const std::pair<std::string, const char*> texts[] = {
        {EasyCode::GetLongString(999), "999"},
        {EasyCode::GetLongString(1000), "1.0K"},
        {EasyCode::GetLongString(1500), "1.5K"},
        {EasyCode::GetLongString(1'500'000), "1.5M"},
        {EasyCode::GetLongString(1'000'000'000), "1.0B"},
        {EasyCode::ColorToHex({1, 0.5f, 0, 1}), "FF8000FF"},
        {EasyCode::ColorToHex(EasyCode::HexToColor("3FA9F580")), "3FA9F580"},
    };
    for (const auto& [got, wanted] : texts) EXPECT_EQ(got, wanted);
    EXPECT_EQ(EasyCode::HtmlStringRGB("#5FBF3F"), Color::FromHex(0x5FBF3F));
    EXPECT_EQ(EasyCode::HtmlStringRGB("not a colour"), (Color{0, 0, 0, 0}));
    EXPECT_THROW(EasyCode::HexToColor("FFF"), Fault);
    EXPECT_DOUBLE_EQ(EasyCode::GeTruncate(3.14159, 2), 3.14);
    // Digits are cut towards zero; rounding down would give -2.6.
    EXPECT_DOUBLE_EQ(EasyCode::GeTruncate(-2.567, 1), -2.5);
}

TEST_F(UtilTest, ADelayedCallRunsOnceUnlessItsComponentIsSwitchedOffFirst) {
    const Ref<Node> kept = Node::Create("kept");
    const Ref<Node> hidden = Node::Create("hidden");
    std::string ran;
    EasyCode::DelayInvoke([&] { ran += "kept "; }, 0.5f).StartOn(kept->Add<BoxCollider>().Get());
    EasyCode::DelayInvoke([&] { ran += "hidden"; }, 0.5f).StartOn(hidden->Add<BoxCollider>().Get());
    RunSeconds(0.4f);
    EXPECT_EQ(ran, "");
    // Switched off at 0.4 s, before the call is due, and on again at 0.6 s: the lost call must not
    // come back.
    hidden->SetActive(false);
    RunSeconds(0.2f);
    hidden->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(ran, "kept ");
}

TEST_F(UtilTest, ATapOnTheSceneIsIgnoredWhileTheCameraGlides) {
    const Ref<CameraActionMgr> rig = Node::Create("rig")->Add<CameraActionMgr>();
    const Ref<Node> farm = Node::Create("farm");
    int taps = 0;
    EventUtil::Instance().AddClickEvent(farm, {farm, [&](const PointerEvent&) { ++taps; }});
    // Ten against one tells the two handlers apart: 11 means that both ran once, and that the
    // click sent during the glide was dropped, not saved up.
    EventUtil::Instance().AddTapEvent(farm, {farm, [&] { taps += 10; }});
    EXPECT_TRUE(farm->Get<BoxCollider>());

    rig->isMove = true;
    Pointers::Send(farm, PointerKind::Click);
    EXPECT_EQ(taps, 0);
    rig->isMove = false;
    Pointers::Send(farm, PointerKind::Click);
    EXPECT_EQ(taps, 11);

    EventUtil::Instance().RemoveClickEvent(farm);
    Pointers::Send(farm, PointerKind::Click);
    EXPECT_EQ(taps, 11);

    const Ref<Node> bare = Node::Create("bare");
    EventUtil::Instance().RemoveClickEvent(bare);
    // Even a removal leaves a trigger on the node.
    EXPECT_TRUE(bare->Get<PointerTrigger>());
}

TEST_F(UtilTest, ReadyMadeTweensTakeTheirTimeAndEndAtRest) {
    const Ref<Node> node = Node::Create("bouncer");
    struct Case {
        std::function<Tween()> start;
        float seconds;
        List<float> passing;
    };
    const Case cases[] = {
        {[&] { return TweenUtil::TweenBedRoom(node); }, 0.45f, {1.2f, 0.8f, 1.1f}},
        {[&] { return TweenUtil::TwenBoard(node); }, 0.215f, {}},
        {[&] { return TweenUtil::TweenBack(node, 1.5f, 0.1f); }, 0.2f, {1.5f}},
    };
    for (const Case& each : cases) {
        each.start();
        const List<float> scales = ScalesOver(node, each.seconds + 0.05f);
        for (const float value : each.passing) EXPECT_TRUE(Passes(scales, value)) << value;
        EXPECT_EQ(scales.back(), 1);
        // For 0.45 s, 13.5 frames round up to 14, and entry 12 is the 13th frame, at 0.433 s: just
        // before its end the tween must not be at rest yet.
        EXPECT_NE(scales[CeilToInt(each.seconds * 30) - 2], 1) << each.seconds;
    }

    TweenUtil::TweenYazi(node);
    RunSeconds(0.1f);
    EXPECT_NEAR(node->LocalEuler().z, 15, 3);
    RunSeconds(0.43f);
    EXPECT_EQ(node->LocalEuler().z, 0);
}

TEST_F(UtilTest, ACountUpShowsShortMoneyTexts) {
    const Ref<Text> text = Node::Create("count")->Add<Text>();
    std::string ends;
    List<std::string> shown;
    TweenUtil::TextNum(
        text, 0, 2500, 1, [&] { ends += "start "; }, [&] { ends += "end"; }, " coins");
    for (int frame = 0; frame < 32; ++frame) {
        RunFrames();
        shown.push_back(text->Content());
    }
    EXPECT_EQ(ends, "start end");
    EXPECT_EQ(shown.back(), "2.5K coins");
    // At an even pace 500 is reached on frame 6, as 2500 * 6 / 30, and below 1000 no K is used.
    EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& t) { return t == "500 coins"; }));
    EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& t) { return t.ends_with("K coins"); }));
}

TEST_F(UtilTest, ImagesFadeFillAndFly) {
    const Ref<Node> canvas = Node::Create("canvas");
    const Ref<Image> image = canvas->Add<Image>();
    EXPECT_FALSE(TweenUtil::ImageFillAmount(image, 0.5f, 0.2f, {}));
    image->fill = ImageFill::Right;
    bool filled = false;
    TweenUtil::ImageFillAmount(image, 0.5f, 0.2f, [&] { filled = true; });
    TweenUtil::TweenColorBack(image, 0.4f, 0.1f);
    RunSeconds(0.1f);
    // This is the turning point: the colour takes 0.1 s to darken and as long to come back, so it
    // is white again by 0.25 s.
    EXPECT_NEAR(image->color.r, 0.4f, 0.05f);
    RunSeconds(0.15f);
    EXPECT_TRUE(filled);
    EXPECT_EQ(image->fillAmount, 0.5f);
    EXPECT_EQ(image->color, kWhite);
    TweenUtil::TweenAlpha(image, 0.1f, 0.25f);
    RunSeconds(0.15f);
    EXPECT_EQ(image->color, kWhite.WithAlpha(0.25f));

    // An empty callback must be accepted when the delay ends, which happens during the wait below.
    TweenUtil::Delay(canvas, 0.1f, {});
    TweenUtil::CreateGoldIcon({0, 0, 0}, {300, 300, 0}, canvas, {}, 2);
    const Ref<Node> icon = canvas->Child(0);
    EXPECT_EQ(icon->LocalScale(), Vec3(2));
    // The reference turns empty when the icon is destroyed; 0.07 s is about two frames either way.
    EXPECT_NEAR(SecondsUntil([&] { return !icon; }), 0.45f, 0.07f);
}

}  // namespace
}  // namespace fm
