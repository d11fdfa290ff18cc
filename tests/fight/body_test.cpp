// The fighters' bodies in the physics world: a limb's volume landing on the other body's volume takes
// life through the life model; facing and distance; the ring's count of fighters inside.
#include "fight/fix_rotation_on_key_frame.h"
#include "fight/idle_generator.h"
#include "fight/mid_position.h"
#include "platform/physics/collider.h"
#include "ring_fixture.h"

namespace zub {
namespace {

using testing::Ring;

// A strike's limb as the hit chain arms it: moves forward each step, hits the other side's body once.
struct ArmedLimb : Component {
  // The blow itself lives on the victim's HealthScript: this limb hands over no damage, so whoever
  // arms it must fill the victim's fields before the volumes meet.
  HealthScript* victim = nullptr;
  glm::vec3 per_step{0};
  bool armed = true;
  int hits = 0;
  void FixedUpdate() override { object().translate(per_step); }
  void OnTriggerEnter(Collider& other) override {
    // The hand overlaps volumes on its own side as well, and the tag filter lets those pass
    // without using up the strike. Disarming comes before the life model is called, so a later
    // contact with the same body finds the limb spent.
    if (!armed || other.object().tag() != "BodyP2") return;
    armed = false;
    ++hits;
    victim->GetLife2();
  }
};

// Adds to the standard ring one body volume per fighter and a moving hand on the player's side.
// The tags BodyP1 and BodyP2 are what tells the two bodies apart.
class BodyVolumes : public Ring {
 protected:
  void extra(Scene& scene) override {
    Object* body = scene.create("Spine", computer.root);
    body->set_tag("BodyP2");
    auto* capsule = body->add<CapsuleCollider>();
    capsule->radius = 0.2f;
    capsule->height = 1.2f;
    capsule->set_trigger(true);
    Object* own_body = scene.create("Spine", player.root);
    own_body->set_tag("BodyP1");
    own_body->add<CapsuleCollider>()->set_trigger(true);

    Object* hand = scene.create("R Hand", player.root);
    hand->set_local_position({0.3f, 0.5f, 0});
    auto* sphere = hand->add<SphereCollider>();
    sphere->radius = 0.06f;
    sphere->set_trigger(true);
    limb = hand->add<ArmedLimb>();
    limb->victim = computer.health;
    // The step is applied once per physics step, so twenty of them carry the hand 2.4 forward and
    // 0.2 sideways.
    limb->per_step = {-0.01f, 0, 0.12f};  // a fast straight punch, 7 m/s
  }
  ArmedLimb* limb = nullptr;
};

TEST_F(BodyVolumes, ALimbLandingOnTheBodyTakesLifeOnce) {
  load();
  // GetLife2 takes no arguments, so the test writes the pending blow here. The loss is 100 * 1.1 +
  // 15 = 125, which leaves 875 of 1000.
  computer.health->LifeFloat = -100;
  computer.health->KOInt = computer.health->KOInteger = 4;
  frames(20);  // through the body and out again
  EXPECT_EQ(limb->hits, 1);
  EXPECT_FLOAT_EQ(computer.health->life, 875);
  EXPECT_FLOAT_EQ(player.health->life, 1000);
  EXPECT_EQ(player.tally.RoundHits, 1);
}

using Facing = Ring;

TEST_F(Facing, TurnsFullyOnEveryThirdStepAndMeasuresTheDistance) {
  load();
  computer.root->set_position({1.2f, 1, 0.6f});
  // The player starts facing -x, 135 degrees away from the computer, so the final check cannot
  // pass on the starting pose.
  player.root->set_rotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
  computer.look->TimerFloat = 0;
  glm::quat kept = computer.root->rotation();
  frames(3);
  EXPECT_NEAR(player.look->Distance, glm::distance(glm::vec3(0, 1, -0.6f), glm::vec3(1.2f, 1, 0.6f)), 1e-4);
  // Height is left out of the facing direction. From z -0.6 to z 0.6 and from x 0 to x 1.2 gives
  // equal parts of x and z, a heading of 45 degrees.
  glm::vec3 toward = glm::normalize(glm::vec3(1.2f, 0, 1.2f));
  EXPECT_NEAR(glm::dot(player.root->forward(), toward), 1, 1e-4);
  // With its timer set to 0 the computer must keep its rotation through the same three frames.
  EXPECT_NEAR(glm::dot(computer.root->rotation(), kept), 1, 1e-6);
}

TEST_F(Facing, ASmoothTurnEndsAfterTwoSeconds) {
  load();
  player.look->ResetSmooth();
  EXPECT_FLOAT_EQ(player.look->TimerFloat, 0.25f);
  // The flag is still set after 1.6 s and cleared after 2.1 s, when the timer rests at exactly 2
  // instead of running on.
  seconds_of_game(1.6f);
  EXPECT_TRUE(player.look->FacingSmmoth);
  EXPECT_GE(player.look->TimerFloat, 1);
  seconds_of_game(0.5f);
  EXPECT_FALSE(player.look->FacingSmmoth);
  EXPECT_FLOAT_EQ(player.look->TimerFloat, 2);
}

class RingCount : public Ring {
 protected:
  void extra(Scene& scene) override {
    Object* ring = scene.create("MidPosition");
    auto* volume = ring->add<BoxCollider>();
    // Half of 6 is 3, so the x positions 20 and 30 used below lie far outside the volume.
    volume->size = {6, 2, 6};
    volume->set_trigger(true);
    mid = ring->add<MidPosition>();
    for (Object* root : {player.root, computer.root}) root->add<SphereCollider>()->set_trigger(true);
    stray = scene.create("Stray");
    // A third body with a fighter's tag, there to push the count past two.
    stray->set_tag("Player1");
    stray->set_position({20, 0, 0});
    stray->add<SphereCollider>()->set_trigger(true);
  }
  MidPosition* mid = nullptr;
  Object* stray = nullptr;
};

TEST_F(RingCount, CountsBothFightersAndNeverMoreOrLess) {
  load();
  frames(2);
  EXPECT_EQ(mid->PlayersInTheRing, 2);
  EXPECT_TRUE(mid->Player1InsideBool);
  stray->set_position({0, 1, 0});
  frames(2);
  EXPECT_EQ(mid->PlayersInTheRing, 2);
  // Three bodies leave while the count stands at 2, so this also shows that it stops at 0.
  for (Object* o : {player.root, computer.root, stray}) o->set_position({30, 0, 0});
  frames(2);
  EXPECT_EQ(mid->PlayersInTheRing, 0);
  EXPECT_FALSE(mid->Player1InsideBool);
}

TEST_F(RingCount, AResetCountsTheFightersInsideAfresh) {
  load();
  frames(2);
  // A wrong count is planted first. Starting the routine must clear it at once, before any frame
  // runs, and the recount follows within 0.4 s.
  mid->PlayersInTheRing = 1;
  mid->start_routine(mid->ResetFunc());
  EXPECT_EQ(mid->PlayersInTheRing, 0);
  seconds_of_game(0.4f);
  EXPECT_EQ(mid->PlayersInTheRing, 2);
}

}  // namespace
}  // namespace zub

namespace zub {
namespace {

TEST(BodyEvents, KnockoutPosesLayTheBodyAtItsTilt) {
  const RestingPose* stomach = resting_pose("KOStomach 1");
  ASSERT_TRUE(stomach);
  EXPECT_FALSE(stomach->sets_height);  // only the tilt
  for (const char* clip : {"KOFront", "LeftHitKO", "RightHitKO", "AnyKO", "FrontKickKO"}) {
    ASSERT_TRUE(resting_pose(clip)) << clip;
    EXPECT_TRUE(resting_pose(clip)->sets_height) << clip;
  }
  // A clip without a resting pose yields null, so callers have to test the pointer.
  EXPECT_EQ(resting_pose("Victory"), nullptr);
}

TEST(BodyEvents, IdleVariantsOnlyWhenApart) {
  // The first argument picks the variant by whole thousands: 999 gives 0, 3000 gives 3 and 4999
  // gives 4. At a distance of 2 the same 4999 falls back to 0.
  EXPECT_EQ(idle_variant(4999, 2.5f), 4);
  EXPECT_EQ(idle_variant(999, 2.5f), 0);
  EXPECT_EQ(idle_variant(3000, 2.5f), 3);
  EXPECT_EQ(idle_variant(4999, 2), 0);
}

}  // namespace
}  // namespace zub
