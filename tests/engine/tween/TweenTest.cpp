/*
 * Checks the easing curves, single tweens and sequences by stepping frames and comparing values
 * with what the elapsed time demands. The numbers rest on frames of 1/30 s, so 0.1 s is three
 * frames. Callbacks add letters to a shared string, which shows both which of them ran and in what
 * order. MoveX uses linear easing, so positions can be worked out by counting frames; other tweens
 * keep the default ease unless they set one.
 */
#include "engine/render/WorldSprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

constexpr float kTolerance = 1e-3f;

class TweenTest : public EngineTest {
protected:
    Tween MoveX(float to, float seconds) { return Tween::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
    float X() const { return node->LocalPosition().x; }
    Tween::Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Ref<Node> node = Node::Create("thing");
    std::string notes;
};

TEST(EaseTest, CurvesHaveTheirShapeAndExactEnds) {
    // At a quarter, InQuad gives 0.25 squared, 0.0625, and OutQuad gives 1 minus 0.75 squared,
    // 0.4375. InBack first dips below 0.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},      {Ease::InQuad, 0.0625f},   {Ease::OutQuad, 0.4375f},
        {Ease::InOutSine, 0.1464f}, {Ease::InQuint, 0.00098f}, {Ease::InOutQuint, 0.0156f},
        {Ease::InCirc, 0.0318f},    {Ease::InBack, -0.0641f},  {Ease::OutBack, 0.8174f},
    };
    for (const auto& [ease, value] : atAQuarter) {
        EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-4f);
        // Catches a curve that misses its end and would jump there in the last step.
        EXPECT_NEAR(Eased(ease, 0.999999f), 1, 0.01f);
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = Tween::LocalMoveX(node, 0.7f, 0.2f).SetDelay(0.1f).OnStart(Note('s')).OnComplete(Note('c'));
    RunFrames(2);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(notes, "");
    // Moved during the three frames of delay, so the tween must start from 0.3 and leave y at 5.
    // It also keeps running on an inactive node.
    node->SetLocalPosition({0.3f, 5, 0});
    node->SetActive(false);
    RunFrames(4);
    // Three frames of delay and three of the six frames of movement have passed. The default ease
    // has then covered three quarters: 0.3 + 0.75 * 0.4 = 0.6.
    EXPECT_NEAR(X(), 0.6f, kTolerance);
    RunFrames(2);
    EXPECT_EQ(notes, "s");
    RunFrames();
    EXPECT_EQ(notes, "sc");
    EXPECT_EQ(node->LocalPosition(), Vec3(0.7f, 5, 0));
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, OneOfNoLengthFinishesInItsFirstStepAndChainsAFrameAtATime) {
    // A negative length counts as none, and endless loops do not keep such a tween from
    // completing.
    MoveX(1, -0.5f).SetLoops(Tween::kForever).OnComplete(Note('c'));
    std::function<void()> again = [&] {
        notes += 'a';
        // A tween made in a callback waits for the next frame, otherwise this chain would never
        // let the frame end. Two frames give two letters.
        Tween::Delay(node, 0, again);
    };
    Tween::Delay(node, 0, again);
    EXPECT_EQ(notes, "");
    RunFrames(2);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(notes, "caa");
}

TEST_F(TweenTest, KillStopsDeadAndFinishCompletesOnce) {
    const Tween killed = MoveX(3, 1).OnComplete(Note('k'));
    RunFrames(10);
    killed.Kill();
    RunSeconds(1);
    EXPECT_NEAR(X(), 1, kTolerance);

    const Tween finished = MoveX(5, 1).SetDelay(1).KeepWhenDone().OnStart(Note('s')).OnComplete(Note('f'));
    // Finish skips the delay but still runs OnStart and OnComplete. It ends the tween even though
    // KeepWhenDone was set, so the Restart below does nothing.
    finished.Finish();
    EXPECT_EQ(X(), 5);
    for (const Tween& gone : {killed, finished, Tween{}, Tween::Scale(nullptr, 1, 1)}) {
        gone.OnComplete(Note('x')).Restart();
        gone.Finish();
        EXPECT_FALSE(gone.IsPlaying());
    }
    RunSeconds(3);
    EXPECT_EQ(notes, "sf");
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetOrOwnerEvenInsideItsOwnCallback) {
    const Ref<Node> owner = Node::Create("owner");
    const Ref<Node> other = Node::Create("other");
    // Destroying the node in mid-update must silence this tween's completion and also the next
    // tween, which has the same target.
    MoveX(1, 0).OnUpdate([&] { node->DestroyNow(); }).OnComplete(Note('a'));
    MoveX(1, 0).OnComplete(Note('b'));
    Tween::Scale(other, 2, 0.5f).SetOwner(owner).OnComplete(Note('c'));
    RunFrames();
    owner->DestroyNow();
    RunSeconds(1);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, TheLaterOfTwoOnAPropertyWinsAndBothComplete) {
    MoveX(10, 1).OnComplete(Note('a'));
    Tween::LocalMoveY(node, 4, 1);
    RunFrames(3);
    // Takes over x after three frames and ends first, so b comes before a. The older tween runs
    // out its time without touching x again, while the one on y is undisturbed.
    MoveX(-1, 0.2f).OnComplete(Note('b'));
    RunSeconds(1);
    EXPECT_EQ(node->LocalPosition(), Vec3(-1, 4, 0));
    EXPECT_EQ(notes, "ba");
}

TEST_F(TweenTest, LoopsPauseAndRestartFromTheFirstStartValue) {
    const Tween hop = MoveX(3, 0.1f).SetYoyo();
    RunFrames(4);
    EXPECT_NEAR(X(), 2, kTolerance);
    hop.Pause();
    RunFrames(5);
    EXPECT_FALSE(hop.IsPlaying());
    hop.Resume();
    RunFrames();
    EXPECT_NEAR(X(), 1, kTolerance);
    hop.Pause();
    // Restart also ends the pause, as the frames below move the node again.
    hop.Restart();
    EXPECT_EQ(X(), 0);
    // Out and back takes six frames, and 6002 is 1000 * 6 + 2, so the node is two frames out, at
    // 2. The wider tolerance leaves room for rounding that builds up.
    RunFrames(6002);
    EXPECT_NEAR(X(), 2, 0.01f);
    hop.Kill();

    node->SetLocalPosition({});
    // Four passes of three frames end at 0 after 12 frames. KeepWhenDone lets the finished tween
    // be restarted.
    const Tween peck = MoveX(3, 0.1f).SetYoyo(4).KeepWhenDone().OnComplete(Note('c'));
    RunFrames(12);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(peck.IsPlaying());
    RunFrames(5);
    peck.Restart();
    RunFrames(12);
    EXPECT_EQ(notes, "cc");
}

TEST_F(TweenTest, MayRestartOrFinishItselfFromItsCallbacks) {
    // Declared ahead of its assignment because the callbacks capture it by reference and use it
    // while frames run.
    Tween tween;
    tween = MoveX(1, 0.1f).OnComplete([&] {
        notes += 'c';
        if (notes.size() < 3) tween.Restart();
    });
    RunSeconds(1);
    tween = MoveX(2, 5).OnStart([&] { tween.Finish(); }).OnComplete(Note('f'));
    RunFrames(2);
    EXPECT_EQ(notes, "cccf");
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, AFaultIsContainedAndAFaultySetterIsNotCalledAgain) {
    Tween::Delay(node, 0, [] {
        Ref<Node> {
            } -> Destroy();
    });
    Tween::Value(node, 0, 1, 1, [](int) {
        Ref<Node> {
            } -> Destroy();
    });
    MoveX(1, 0.1f);
    RunFrames(3);
    // One fault comes from the delay and one from the setter. A setter called again in each of the
    // three frames would make four.
    EXPECT_EQ(TakeFaults(), 2);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, RotatesTheShortWayAndSpinsTheLongWay) {
    node->SetLocalEuler({0, 0, 20});
    // The short way from 20 to 300 is -80, so halfway the node is at -20, which reads as 340.
    Tween::LocalRotate(node, {0, 0, 300}, 0.2f).SetEase(Ease::Linear);
    RunFrames(3);
    EXPECT_NEAR(node->LocalEuler().z, 340, 0.1f);
    RunFrames(3);

    // The target is an absolute angle: from 300 to -1800 is -2100, or -35 a frame. Steps under 180
    // let DeltaAngle be summed without mistaking the direction.
    Tween::Spin(node, {0, 0, -1800}, 2).SetEase(Ease::Linear);
    float turned = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = node->LocalEuler().z;
        RunFrames();
        turned += DeltaAngle(before, node->LocalEuler().z);
        EXPECT_NEAR(node->Forward().z, 1, kTolerance);
    }
    EXPECT_NEAR(turned, -2100, 0.1f);

    Tween::LookAt(node, {-3, 0, 0}, 0.1f);
    RunFrames(3);
    EXPECT_NEAR(node->Forward().x, -1, kTolerance);
}

TEST_F(TweenTest, JumpArcsAndPunchSwingsBothWaysAndComesBack) {
    Tween::Jump(node, {2, 0, 0}, 0.5f, 1);
    RunFrames(15);
    EXPECT_LT(Distance(node->Position(), {1, 0.5f, 0}), kTolerance);

    Tween::PunchScale(node, {0, 0.5f, 0}, 1, 6);
    Tween::PunchRotation(node, {0, 0, 15}, 1, 7);
    Bounds scales;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        scales.Include(node->LocalScale());
    }
    EXPECT_NEAR(scales.max.y, 1.5f, kTolerance);
    EXPECT_LT(scales.min.y, 0.7f);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    EXPECT_EQ(node->LocalRotation(), Quat{});
    EXPECT_EQ(node->Position(), Vec3(2, 0, 0));
}

TEST_F(TweenTest, ReachesWidgetsSpritesAndLargeNumbers) {
    const Ref<RectTransform> rect = node->Add<RectTransform>();
    const Ref<Image> image = node->Add<Image>();
    const Ref<AlphaGroup> group = node->Add<AlphaGroup>();
    const Ref<Slider> slider = node->Add<Slider>();
    const Ref<WorldSprite> sprite = node->Add<WorldSprite>();
    // Needs 61 bits, more than the 53 of a double, so it arrives intact only if the end value does
    // not pass through floating point.
    constexpr std::int64_t kHuge = (std::int64_t{1} << 60) + 1;
    std::int64_t number = 0;
    Tween::AnchoredMove(rect, {0, 250}, 0.2f);
    Tween::Tint(image, kBlack, 0.2f);
    // Runs along with the tint on the same image: the tint must leave alpha alone for both to
    // reach their ends.
    Tween::Fade(image, 0.5f, 0.2f);
    Tween::Fill(image, 0.25f, 0.2f);
    // OutBack overshoots before it settles, which would take alpha below 0 if nothing held it.
    Tween::Fade(group, 0, 0.2f).SetEase(Ease::OutBack).OnUpdate([&] { EXPECT_GE(group->alpha, 0); });
    Tween::Fade(sprite, 0.75f, 0.2f);
    Tween::Slide(slider, 0.5f, 0.2f);
    Tween::Value(node, number, kHuge, 0.2f, [&](std::int64_t value) { number = value; });
    RunFrames(6);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(0, 250));
    EXPECT_EQ(image->color, kBlack.WithAlpha(0.5f));
    EXPECT_EQ(image->fillAmount, 0.25f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(sprite->color.a, 0.75f);
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(number, kHuge);
}

TEST_F(TweenTest, SequencePlaysInOrderAlsoWithinOneLongFrame) {
    // The joined scale spends 0.1 s on its delay and ends at 0.2 s, the interval ends at 0.3 s and
    // the last move at 0.4 s: frames 6, 9 and 12.
    const auto make = [&] {
        return Sequence::Create(node)
            .Append(MoveX(3, 0.1f).OnComplete(Note('a')))
            .Join(Tween::Scale(node, 2, 0.1f).SetDelay(0.1f).OnComplete(Note('b')))
            .AppendInterval(0.1f)
            .AppendCallback(Note('c'))
            .Append(MoveX(0, 0.1f).OnComplete(Note('d')))
            .OnComplete(Note('e'));
    };
    make();
    RunFrames(8);
    EXPECT_EQ(notes, "ab");
    RunFrames(2);
    EXPECT_NEAR(X(), 2, kTolerance);
    RunFrames(2);
    EXPECT_EQ(notes, "abcde");

    // Runs the whole sequence in one call, with the callbacks in the same order as when played.
    make().Finish();
    EXPECT_EQ(notes, "abcdeabcde");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, SequenceLoopsAndRunsBackwards) {
    const auto make = [&] {
        // The first move starts from wherever the node is, so it is put back to 0 before each
        // sequence.
        node->SetLocalPosition({});
        return Sequence::Create(node).Append(MoveX(3, 0.1f)).AppendCallback(Note('m')).Append(MoveX(9, 0.1f));
    };
    const auto expectSteps = [&](std::initializer_list<float> places) {
        for (const float x : places) {
            RunFrames(2);
            EXPECT_NEAR(X(), x, kTolerance);
        }
    };
    make().SetYoyo(3);
    // Three passes of six frames go up to 9, back to 0 and up to 9, where the node stays. The
    // callback runs on the two forward passes but not on the way back.
    expectSteps({2, 5, 9, 5, 2, 0, 2, 5, 9, 9});
    EXPECT_EQ(notes, "mm");

    const Tween endless = make().SetLoops(Tween::kForever);
    RunFrames();
    // Samples fall on frames 3, 5 and 7. Frame 7 is the first of the second loop, which starts
    // from 0 again and so reads 1.
    expectSteps({3, 7, 1, 3, 7, 1});
    endless.Restart();
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, SequenceLosesMembersWithTheirTargetsAndStopsWhenKilled) {
    const Ref<Node> doomed = Node::Create("doomed");
    const Ref<Node> page = Node::Create("page");
    // Belongs to page, so it outlives doomed and the KillAll on node, which take away its first
    // two members.
    const Sequence sequence = Sequence::Create(page);
    sequence.Append(Tween::Scale(doomed, 2, 0.1f).OnComplete(Note('x')))
        .Join(MoveX(1, 0.1f).OnComplete(Note('x')))
        .AppendCallback(Note('a'))
        .AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Note('x'))
        .OnComplete(Note('x'));
    Tween::Scale(node, 2, 0.1f).OnComplete(Note('x'));
    doomed->DestroyNow();
    Tween::KillAll(node);
    RunSeconds(1);
    // A killed sequence takes no new members: this move is not played and x stays at 0.
    sequence.Append(MoveX(1, 0));
    RunFrames();
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(X(), 0);
}

}  // namespace
}  // namespace fm
