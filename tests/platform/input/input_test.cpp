/*
 * Feeds made-up fingers, keys and window events to the input layer and checks what it reports
 * frame by frame. Injected input waits until engine.frame runs, so a test injects first, then runs
 * frames and reads the touches, keys or flags of each. Keys reach the game as fingers placed on
 * named targets or on the right half of the screen, unless developer keys are on. Positions are
 * pixels from the bottom left of a screen that the fixture sets to 1280 by 720.
 */
#include "platform/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/engine.h"

namespace zub {
namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    // Ties the input to this test's own engine, so that engine.frame moves it on.
    input().attach(engine);
    // There is no window to ask, so the size is given by hand; injected fingers are scaled by it.
    input().set_screen_size({1280, 720});
    // The stick lies at the bottom left, 200 px across.
    input().targets().add("stick", [] { return std::optional<TouchTarget>({{200, 200}, {200, 200}}); });
  }

  // Runs frames and keeps every touch seen, frame by frame.
  std::vector<std::vector<Touch>> run(int n) {
    // The touches are copied for each frame, because the list that input() holds changes with the
    // next one.
    std::vector<std::vector<Touch>> seen;
    for (int i = 0; i < n; ++i) {
      engine.frame(false);
      seen.push_back(input().touches());
    }
    return seen;
  }

  // Down and up arrive before any frame has run. The input must still spread the gesture over
  // several frames.
  void press(const char* key) {
    input().inject_key(key, true);
    input().inject_key(key, false);
  }

  Engine engine;
};

TEST_F(InputTest, InjectedFingerIsMeasuredFromTheBottomLeftAndATapLastsAFrame) {
  // Fingers are injected as fractions of the screen: 0.25 * 1280 = 320 and 0.1 * 720 = 72. Both
  // events wait for the first frame, but the lift is held back to the second, so that code looking
  // once per frame sees the touch begin and end.
  input().inject_finger(7, FingerEvent::Kind::down, {0.25f, 0.1f});
  input().inject_finger(7, FingerEvent::Kind::up, {0.25f, 0.1f});
  const auto seen = run(3);
  ASSERT_EQ(seen[0].size(), 1u);
  EXPECT_EQ(seen[0][0].phase, TouchPhase::began);
  EXPECT_EQ(seen[0][0].position, glm::vec2(320, 72));
  ASSERT_EQ(seen[1].size(), 1u);
  EXPECT_EQ(seen[1][0].phase, TouchPhase::ended);
  EXPECT_TRUE(seen[2].empty());
}

// Each key makes one finger on the right half; the gesture is read from where it began to where it
// last moved, as the fight reads it.
TEST_F(InputTest, KeysMakeTheGesturesOfASecondHand) {
  struct Case {
    const char* key;
    glm::vec2 direction;  // zero: a tap
  };
  // A drag must cover a twentieth of the screen's height, 36 px here, to count as a swipe.
  // Anything shorter is a tap.
  const float shortest = 720.0f / 20;
  for (const Case& c : {Case{"J", {0, 0}}, Case{"L", {1, 0}}, Case{"I", {0, 1}}, Case{"K", {0, -1}}}) {
    SCOPED_TRACE(c.key);
    press(c.key);
    // Starts off the screen, so the position checks below fail if no touch ever began.
    glm::vec2 start{-1}, last{-1};
    bool ended = false;
    for (auto& frame : run(6))
      for (auto& t : frame) {
        if (t.phase == TouchPhase::began) start = last = t.position;
        if (t.phase == TouchPhase::moved) last = t.position;
        if (t.ended()) ended = true;
      }
    ASSERT_TRUE(ended);
    EXPECT_GE(start.x, 640);
    EXPECT_GE(start.y, 0.275f * 720);
    const glm::vec2 d = last - start;
    if (c.direction == glm::vec2(0)) {
      EXPECT_LT(glm::length(d), shortest);
    } else {
      EXPECT_GT(glm::dot(d, c.direction), shortest);
      // Both vectors have length 1, so more than 0.95 means within about 18 degrees of the wanted
      // direction.
      EXPECT_GT(glm::dot(glm::normalize(d), c.direction), 0.95f);
    }
  }
}

TEST_F(InputTest, SpaceHoldsTheStickAndASecondFinger) {
  input().inject_key("Space", true);
  auto seen = run(3);
  // The order matters to the checks below: the stick's finger comes first and the second hand's
  // after it.
  ASSERT_EQ(seen[2].size(), 2u);
  EXPECT_EQ(seen[2][0].position, glm::vec2(200, 200));  // the stick, held at its centre
  EXPECT_GE(seen[2][1].position.x, 640);
  input().inject_key("Space", false);
  seen = run(2);
  // Letting go ends both fingers in the same frame, and the frame after has none.
  for (auto& t : seen[0]) EXPECT_TRUE(t.ended());
  EXPECT_TRUE(seen[1].empty());
}

TEST_F(InputTest, EHoldsTheStickStillLongEnoughToDodgeAndLetsGo) {
  // The key is already up before the first frame, so the time that the stick stays held comes from
  // the input and not from the key.
  press("E");
  int held = 0;
  bool moved = false, released = false;
  for (auto& frame : run(40))
    for (auto& t : frame) {
      if (!t.ended()) ++held;
      moved = moved || t.position != glm::vec2(200, 200);
      released = released || t.ended();
    }
  EXPECT_GT(held * frame_seconds, 0.2f);
  EXPECT_FALSE(moved);
  EXPECT_TRUE(released);
}

TEST_F(InputTest, DirectionKeysPushTheStickToTheRimOrHalfWayWithShift) {
  input().inject_key("D", true);
  // The stick is 200 px wide around (200, 200), so its rim lies 100 px from the centre and D alone
  // reaches x = 300.
  EXPECT_EQ(run(3).back().at(0).position, glm::vec2(300, 200));
  input().inject_key("Left Shift", true);
  input().inject_key("Up", true);
  // D is still down, so Up makes the push diagonal. Its whole length is halved to 50 px, which is
  // why the length is checked and not x or y alone.
  const glm::vec2 half = run(2).back().at(0).position - glm::vec2(200, 200);
  EXPECT_NEAR(glm::length(half), 50, 0.01f);
  EXPECT_GT(half.y, 0);
}

TEST_F(InputTest, DigitsPressTheSpecialButtonsOrElseTheGroundButtons) {
  input().targets().add("ground2", [] { return std::optional<TouchTarget>({{900, 100}, {80, 80}}); });
  const int special = input().targets().add("special2", [] {
    return std::optional<TouchTarget>({{1000, 300}, {80, 80}});
  });
  // Both targets exist now, and the special button is preferred. The finger lands on the target's
  // centre.
  press("2");
  EXPECT_EQ(run(1)[0].at(0).position, glm::vec2(1000, 300));
  input().targets().remove(special);
  // Gives the first tap time to end, so that the touch read next belongs to the second press.
  run(3);
  press("2");
  EXPECT_EQ(run(1)[0].at(0).position, glm::vec2(900, 100));
}

TEST_F(InputTest, BackLastsOneFrameWhateverTheKeyDoes) {
  // The key is never released here, so a second back would show up if the input repeated it while
  // held.
  input().inject_key("Escape", true);
  auto backs = [&] {
    std::vector<bool> out;
    for (int i = 0; i < 3; ++i) {
      engine.frame(false);
      out.push_back(input().back());
    }
    return out;
  };
  EXPECT_EQ(backs(), (std::vector<bool>{true, false, false}));  // held three frames
  input().inject_back();
  EXPECT_EQ(backs(), (std::vector<bool>{true, false, false}));
}

TEST_F(InputTest, DeveloperKeysGiveRawKeysAndNoTouches) {
  input().set_developer_keys(true);
  press("J");
  // The press and the release came in together, yet this frame shows the key as down and held, and
  // key_up follows only in the next. Key names are matched without regard to case.
  engine.frame(false);
  EXPECT_TRUE(input().key_down("j"));
  EXPECT_TRUE(input().key_held("J"));
  EXPECT_TRUE(input().touches().empty());
  engine.frame(false);
  EXPECT_TRUE(input().key_up("J"));
  EXPECT_FALSE(input().key_held("J"));
  // A name that isn't a key is refused by the return value.
  EXPECT_FALSE(input().inject_key("NoSuchKey", true));
}

// The window's own events: the mouse is a finger measured from the bottom left, SDL's mouse copies of
// touches are dropped, and typed text, focus and size reach the frame.
TEST_F(InputTest, WindowEventsBecomeTheFramesInput) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  // SDL copies the event into its queue, so the same variable can be changed and pushed again.
  const auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 20;
  push(e);
  // Only the source and x differ from the first press. If this copy weren't dropped, there would
  // be two touches.
  e.button.which = SDL_TOUCH_MOUSEID;  // a touch's copy
  e.button.x = 900;
  push(e);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "Жа", sizeof(text.text.text));
  push(text);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(focus);
  SDL_Event size{};
  size.type = SDL_WINDOWEVENT;
  size.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  size.window.data1 = 960;
  size.window.data2 = 720;
  push(size);
  engine.frame(false);
  ASSERT_EQ(input().touch_count(), 1);
  // SDL counts y from the top, so 20 becomes 720 - 20 = 700. The new size keeps the height of 720,
  // so the result doesn't depend on whether the press or the resize is handled first.
  EXPECT_EQ(input().touches()[0].position, glm::vec2(100, 700));
  EXPECT_EQ(input().text(), "Жа");
  EXPECT_TRUE(input().focus_lost());
  EXPECT_TRUE(input().resized());
  EXPECT_EQ(input().screen_size(), glm::ivec2(960, 720));
  // Focus loss and typed text belong to a single frame and must be gone in the next.
  engine.frame(false);
  EXPECT_FALSE(input().focus_lost());
  EXPECT_TRUE(input().text().empty());
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace zub
