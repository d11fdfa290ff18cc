// The touch control: the gesture rules, one gesture per finger, the stick's dodge and the block.
#include "fight/touch_gestures.h"
#include "platform/animation/animator.h"
#include "strike_fixture.h"

namespace zub {
namespace {

constexpr glm::vec2 screen{1280, 720};
constexpr glm::vec2 min_length{36, 36};

TEST(TouchGestures, ClassifiesByStartDirectionAndLength) {
  struct Case {
    const char* what;
    glm::vec2 start, end;
    const StrikeZone* zone;
    Punch punch;
  };
  // y grows upwards, so a swipe up raises it. The tap moves by (5, 2), under 36 on both axes, and
  // is a jab; a move of exactly 36 is neither tap nor swipe. The diagonal (70, 70) is long enough
  // but has no clear direction. A start at x = 500 lies in the left half of 1280.
  const Case cases[] = {
      {"tap", {900, 400}, {905, 402}, &fight_zone, Punch::jab},
      {"swipe right", {900, 400}, {1000, 420}, &fight_zone, Punch::hook},
      {"swipe up", {900, 400}, {910, 500}, &fight_zone, Punch::uppercut},
      {"swipe down", {900, 400}, {905, 300}, &fight_zone, Punch::body},
      {"swipe left", {900, 400}, {800, 400}, &fight_zone, Punch::none},
      {"diagonal", {900, 400}, {970, 470}, &fight_zone, Punch::none},
      {"exactly the minimum", {900, 400}, {936, 400}, &fight_zone, Punch::none},
      {"left half", {500, 400}, {505, 400}, &fight_zone, Punch::none},
      {"below the zone", {900, 180}, {900, 180}, &fight_zone, Punch::none},
      {"lesson zone lower", {900, 180}, {900, 180}, &lesson_zone, Punch::jab},
      {"lesson uppercut is looser", {900, 400}, {960, 480}, &lesson_zone, Punch::uppercut},
  };
  for (const Case& c : cases)
    EXPECT_EQ(classify_gesture(finish_gesture(c.start, c.end), *c.zone, screen, min_length), c.punch)
        << c.what;
}

TEST(TouchGestures, BigStepBackwardNeedsALevelStick) {
  // The tilted stick (-0.87, 0.5) asks for nothing when the second argument is true and for
  // StepBackward when it is false. With both flags true, a level pull back gives Injured and a
  // push forward gives nothing.
  EXPECT_TRUE(step_request({-0.87f, 0.5f}, true, false).bools.empty());
  EXPECT_EQ(step_request({-0.87f, 0.5f}, false, false).bools, std::vector<std::string_view>{"StepBackward"});
  EXPECT_EQ(step_request({-1, 0}, true, true).bools, std::vector<std::string_view>{"Injured"});
  EXPECT_TRUE(step_request({1, 0}, true, true).bools.empty());
}

// The controls on the fight object, fed frame by frame with chosen fingers.
class TouchControl : public testing::StrikeRing {
 protected:
  void SetUp() override {
    StrikeRing::SetUp();
    load();
    // Full energy keeps stamina from blocking a jab in the tests that are about something else.
    player.health->energy = 100;
  }
  // A finger's phase at a position; owner tells what lies under each start.
  static Touch finger(int id, TouchPhase phase, glm::vec2 at) { return {id, at, at, {0, 0}, phase}; }
  void frame(const StickReading& s, std::vector<Touch> touches, float dt = 1.0f / 60) {
    touch->step(
        s, touches,
        [](glm::vec2 at) {
          // The order settles the corner: a start left of 300 belongs to the stick even when it is
          // above 650.
          if (at.x < 300) return TouchOwner::stick;
          if (at.y > 650) return TouchOwner::button;
          return TouchOwner::screen;
        },
        screen, dt);
  }
  static constexpr glm::vec2 stick_at{150, 150}, right_half{900, 400}, button_at{1000, 700};
  StickReading held{{1, 0}, 0.4f, true};
};

TEST_F(TouchControl, AThumbMovingOnTheStickNeitherSwallowsATapNorThrowsItsOwnPunch) {
  frame(held, {finger(1, TouchPhase::began, stick_at)});
  frame(held, {finger(1, TouchPhase::moved, stick_at + glm::vec2(40, 0)),
               finger(2, TouchPhase::began, right_half)});
  // The thumb is now 60 from its start, past the minimum of 36, so length alone would not rule out
  // a punch when it lifts.
  frame(held, {finger(1, TouchPhase::moved, stick_at + glm::vec2(60, 0)),
               finger(2, TouchPhase::ended, right_half)});
  EXPECT_EQ(attack(), 1) << "the tap is a jab";
  player.animator->set_integer("Attack", 0);
  frame({}, {finger(1, TouchPhase::ended, stick_at + glm::vec2(60, 0))});
  EXPECT_EQ(attack(), 0) << "lifting the thumb throws nothing";
}

TEST_F(TouchControl, ATouchOnAButtonIsNoPunchAndNoBlockingFinger) {
  // button_at lies in the right half, where a free finger would punch or block, so its owner is
  // what keeps this touch out of both.
  frame(held, {finger(1, TouchPhase::began, stick_at), finger(3, TouchPhase::began, button_at)});
  EXPECT_FALSE(player.animator->get_bool("BlockUp"));
  frame(held, {finger(1, TouchPhase::stationary, stick_at), finger(3, TouchPhase::ended, button_at)});
  EXPECT_EQ(attack(), 0);
  frame(held, {finger(1, TouchPhase::stationary, stick_at), finger(2, TouchPhase::began, right_half)});
  EXPECT_TRUE(player.animator->get_bool("BlockUp")) << "stick and a free finger block";
  // A counter above 0 makes it visible that lifting the finger clears it together with the block.
  player.health->BlockCounter = 2;
  frame(held, {finger(1, TouchPhase::stationary, stick_at), finger(2, TouchPhase::ended, right_half)});
  EXPECT_FALSE(player.animator->get_bool("BlockUp"));
  EXPECT_EQ(player.health->BlockCounter, 0);
}

TEST_F(TouchControl, StaminaGatesTheJab) {
  // The limit is strict: 20 throws nothing, 20.5 throws the jab. Attack is cleared in each round
  // so that an earlier punch cannot count.
  for (float energy : {20.0f, 20.5f}) {
    player.animator->set_integer("Attack", 0);
    player.health->energy = energy;
    frame({}, {finger(2, TouchPhase::began, right_half)});
    frame({}, {finger(2, TouchPhase::ended, right_half)});
    EXPECT_EQ(attack() != 0, energy > 20) << energy;
  }
}

TEST_F(TouchControl, AStickHeldUnmovedAndReleasedDodgesOnlyAfterAFifthOfASecond) {
  StickReading centre{{0, 0}, 0, true};
  for (float hold : {0.1f, 0.3f}) {
    p.input->DodgeChance = 0;
    // Steps of 0.05 add up to the hold, two of them for 0.1 seconds, and the empty reading after
    // the loop is the release. The short hold stays under 0.2 and leaves 0; the long one passes it
    // and gives 100.
    for (float t = 0; t < hold; t += 0.05f) frame(centre, {}, 0.05f);
    frame({}, {});
    EXPECT_EQ(p.input->DodgeChance, hold > 0.2f ? 100 : 0) << hold;
  }
}

}  // namespace
}  // namespace zub
