// The rage and the random ground button on two bare fighters whose animators carry "Speed".
#include "fightflow/random_rage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/animation/animator.h"
#include "platform/animation/controller_json.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// Parsed once and then shared by both fighters' animators, so a parse error is reported only on
// the first call. The clip lookup returns null because the single state names no clip; just the
// Speed parameter matters, and its default of 1 is the base for the expected speeds below.
std::shared_ptr<const Controller> speed_controller() {
  static std::shared_ptr<const Controller> controller = [] {
    std::string error;
    auto c = parse_controller_json(
        R"({"name": "Rage", "parameters": [{"name": "Speed", "type": "float", "default": 1}],
            "layers": [{"name": "Base", "states": [{"name": "Idle", "loop": true}]}]})",
        [](std::string_view) { return nullptr; }, error);
    EXPECT_TRUE(c) << error;
    return std::shared_ptr<const Controller>(c);
  }();
  return controller;
}

TEST(ChanceRoll, SucceedsAbovePercentageOverThousand) {
  struct Case {
    float percentage;
    int r;
    bool succeeds;
  };
  // A roll succeeds when the percentage is strictly above r / 1000: at 50 percent, 49999 gives
  // 49.999 and succeeds, while 50000 gives exactly 50 and fails. One percent fails even on the
  // lowest draw, and 99.9995 already succeeds on the highest.
  const Case cases[] = {{0, kRollLow, false}, {1, kRollLow, false},        {50, 49999, true},
                        {50, 50000, false},   {99.9995f, kRollHigh, true}, {100, kRollHigh, true}};
  for (const Case& c : cases)
    EXPECT_EQ(roll_succeeds(c.percentage, c.r), c.succeeds) << c.percentage << " " << c.r;
}

class Rage : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::register_scene("RageRing", [this](Scene& scene) {
      player = scene.create("Player1");
      opponent = scene.create("Player2");
      player->add<Animator>(speed_controller());
      opponent->add<Animator>(speed_controller());
      picture = scene.create("RageImage");
      picture->set_active(false);
      Object* logic = scene.create("Rage");
      // The rage object sleeps until a test activates it, so that a test can first set the speeds
      // its start is to record.
      logic->set_active(false);
      rage = logic->add<RandomRage>();
      rage->Player1 = player;
      rage->Player2 = opponent;
      rage->RageImgPlayer = picture;
      // At 100 percent the first roll is certain, so with an interval of one second run(1.1f) is
      // long enough to begin a rage.
      rage->chance.RandomRangePercentage = 100;
      rage->chance.Interval = 1;
      rage->seams.aggression = [this] { return aggression; };
      rage->seams.set_aggression = [this](float a) { aggression = a; };
      rage->seams.camera_rotate_player1 = [this](bool on) { camera_turns = on; };
    });
    engine.load_scene_now("RageRing");
    engine.frame(false);
  }
  float speed(Object* fighter) { return fighter->get<Animator>()->get_float("Speed"); }
  // Counts frames at 60 a second and drops any fraction of a frame; run(0.5f) is 30 frames.
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.frame(false);
  }

  Engine engine;
  Object *player = nullptr, *opponent = nullptr, *picture = nullptr;
  RandomRage* rage = nullptr;
  float aggression = 0;
  bool camera_turns = false;
};

TEST_F(Rage, PlayerRagesOnceAndGetsBackTheSpeedsOfTheStart) {
  player->get<Animator>()->set_float("Speed", 1.2f);  // the speeds recorded when the rage object starts
  rage->object().set_active(true);
  // This frame lets the component start while Speed is still 1.2; the change to 1.5 has to come
  // after it, or the recorded and the current speed could not be told apart.
  engine.frame(false);
  player->get<Animator>()->set_float("Speed", 1.5f);  // changed before the rage: not what comes back
  run(1.1f);
  ASSERT_TRUE(rage->RageBool);
  EXPECT_TRUE(picture->active_self());
  EXPECT_TRUE(camera_turns);
  // The rage multiplies the current speed of 1.5, but its end writes back the recorded 1.2 instead
  // of dividing the factor out again.
  EXPECT_FLOAT_EQ(speed(player), 1.5f * kRageFaster);
  EXPECT_FLOAT_EQ(speed(opponent), kRageSlower);
  run(kRageSeconds + 0.1f);
  EXPECT_FALSE(rage->RageBool);
  EXPECT_TRUE(rage->RageBoolOnce);
  EXPECT_FALSE(picture->active_self());
  EXPECT_FALSE(camera_turns);
  EXPECT_FLOAT_EQ(speed(player), 1.2f);
  EXPECT_FLOAT_EQ(speed(opponent), 1.0f);
  // Five more intervals pass with a certain roll, so only RageBoolOnce can be holding back a
  // second rage.
  run(5);
  EXPECT_FALSE(rage->RageBool) << "one rage a fight";
}

TEST_F(Rage, ComputerRageNeverLowersAggressionAndItsEndRestoresIt) {
  rage->AIBool = true;
  // Two starting values cover both sides of the maximum. MoreDamage and ReduceDamage are called
  // directly, without frames or rolls, and the second pass also shows that the aggression to
  // restore is taken anew for each rage.
  for (float before : {0.2f, 0.8f}) {
    aggression = before;
    rage->MoreDamage();
    EXPECT_FLOAT_EQ(aggression, std::max(before, kRageAggression));
    EXPECT_FLOAT_EQ(speed(opponent), kRageFaster);
    rage->ReduceDamage();
    EXPECT_FLOAT_EQ(aggression, before);
    EXPECT_FLOAT_EQ(speed(opponent), 1.0f);
  }
}

TEST_F(Rage, PauseFreezesTheRollsAndTheRage) {
  rage->object().set_active(true);
  engine.time().time_scale = 0;
  run(3);
  EXPECT_FALSE(rage->RageBool);
  engine.time().time_scale = 1;
  run(1.1f);
  ASSERT_TRUE(rage->RageBool);
  engine.time().time_scale = 0;
  // Tells something only while kRageSeconds is below 20: a rage timed by unscaled time would have
  // ended within this run.
  run(20);
  EXPECT_TRUE(rage->RageBool);
}

TEST_F(Rage, GroundButtonShowsOnlyWhenATakedownCould) {
  Object* button = player->scene().create("GroundButton");
  button->set_active(false);
  auto* ground = player->scene().create("RandomGround")->add<RandomGround>();
  ground->GroundBtnGO = button;
  ground->chance = {100, 0.5f};
  bool could = false;
  // The condition is captured by reference, so changing the local variable later changes the
  // answer. The first two seconds hold several certain rolls, and the button stays hidden because
  // of this condition alone.
  ground->may_show = [&could] { return could; };
  run(2);
  EXPECT_FALSE(button->active_self());
  could = true;
  run(1);
  EXPECT_TRUE(button->active_self());
}

}  // namespace
}  // namespace zub
