/*
 * Checks how raw pointer, touch and key events, fed in at any moment, become the state that game
 * code reads once a frame. Each test queues events through the feed, runs a frame and then asks
 * for the input. Events that would hide one another in a single frame are spread over several, in
 * order.
 */
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapsWithinOneFrameAreSeenOneStepAtATime) {
    // Both taps are queued before a frame runs. Each then takes two frames: the press alone at y =
    // 0, then the move and release together at y = 2.
    for (const float x : {10.0f, 20.0f}) {
        InputFeed::PointerDown({x, 0});
        InputFeed::PointerMove({x, 1});
        InputFeed::PointerUp({x, 2});
    }
    for (const float x : {10.0f, 20.0f}) {
        RunFrames();
        EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && !Input::PointerUp());
        EXPECT_EQ(Input::PointerPosition(), Vec2(x, 0));
        RunFrames();
        EXPECT_TRUE(!Input::PointerDown() && !Input::PointerHeld() && Input::PointerUp());
        EXPECT_EQ(Input::PointerPosition(), Vec2(x, 2));
    }
    RunFrames();
    EXPECT_FALSE(Input::PointerUp());
}

TEST_F(InputTest, OnlyTheFirstOfTwoFingersDrivesThePointer) {
    InputFeed::TouchDown(7, {10, 10});
    RunFrames();
    InputFeed::TouchMove(7, {15, 10});
    InputFeed::TouchDown(9, {50, 50});
    // Two touches are followed at most, so this third finger is ignored.
    InputFeed::TouchDown(11, {90, 90});
    RunFrames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).delta, Vec2(5, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), Vec2(15, 10));

    InputFeed::TouchUp(7, {15, 10});
    RunFrames();
    // A lifted finger stays listed for one frame as Ended; after that the other finger moves up to
    // index 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::PointerUp());

    InputFeed::TouchMove(9, {60, 60});
    RunFrames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(60, 60));
    // The remaining finger does not take over the pointer.
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, TypingKeepsItsOrderAndARepeatIsNoNewPress) {
    // The typed character ends the composition, and the Backspace after it stays a separate
    // keystroke, so a text field can apply both in order.
    InputFeed::Compose("ni");
    InputFeed::Type("你");
    InputFeed::KeyDown(Key::Backspace);
    RunFrames();
    ASSERT_EQ(Input::Keystrokes().size(), 2u);
    EXPECT_EQ(Input::Keystrokes()[0].text, "你");
    EXPECT_EQ(Input::Composition(), "");
    EXPECT_TRUE(Input::KeyDown(Key::Backspace));

    // The key was not released, so this press is a repeat: it adds a keystroke, which lets a held
    // key go on deleting, but KeyDown stays false.
    InputFeed::KeyDown(Key::Backspace);
    RunFrames();
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
    EXPECT_TRUE(Input::KeyHeld(Key::Backspace) && !Input::KeyDown(Key::Backspace));
}

}  // namespace
}  // namespace fm
