/*
 * Feeds made-up key, touch, mouse and text events to Input and checks what the queries report
 * frame by frame. The Feed calls only gather events; BeginFrame turns them into the state that
 * GetKey, GetTouch, touchCount and inputString then show for that frame. That state is static and
 * shared by the tests, so each one starts with Reset.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

using namespace qx;

TEST(Input, KeyDownAndUpLastOneFrameEvenForATapBetweenFrames) {
    Input::Reset();
    Input::FeedKey(KeyCode::Space, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // No event was fed since the last frame, so the down edge expires while the held state stays.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::FeedKey(KeyCode::Space, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // Pressed and released before the frame saw it.
    Input::FeedKey(KeyCode::A, true);
    // Both edges are reported in the same frame although the key ends up not held.
    Input::FeedKey(KeyCode::A, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
}

TEST(Input, TouchPhasesAndTheMouseAsFingerZero) {
    Input::Reset();
    using P = TouchPhase;
    Input::FeedTouch(3, {10, 10}, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Stationary);
    // Same finger id, so this continues the touch: x goes from 10 to 15, which gives the delta of
    // (5, 0).
    Input::FeedTouch(3, {15, 10}, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
    Input::FeedTouch(3, {15, 10}, false);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Ended);
    // An ended touch stays listed for the one frame that reports Ended, then leaves the list.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    // There is no Reset here, so the count of 1 below also relies on finger 3 being gone.
    Input::FeedMouseMove({100, 50});
    Input::FeedMouseButton(0, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 50}));
    Input::FeedMouseMove({110, 50});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Moved);
    Input::FeedMouseButton(0, false);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, TextTypedBetweenFramesIsSeenOnce) {
    Input::Reset();
    Input::FeedText("при");
    Input::FeedText("vet");  // Latin on purpose: two feeds join
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "приvet");
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST(Input, ATapShorterThanAFrameBeginsThenEnds) {
    Input::Reset();
    Input::FeedTouch(1, {5, 5}, true);
    // Unlike a key, a touch has one phase per frame, so the release is kept back and reported as
    // Ended in the next frame.
    Input::FeedTouch(1, {5, 5}, false);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    // A mouse click within one frame is stretched over two frames in the same way.
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}
