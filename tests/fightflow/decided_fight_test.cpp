// Once the cards have decided the fight, a blow still under way neither costs life nor finishes anyone.
#include <gtest/gtest.h>

#include "fight/health_script.h"
#include "fightflow/winning_by_points.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// Both fighters are struck standing and on the ground after the decision. The replaced
// decide_fight only counts, so a finale started by either path would show in finales.
TEST(DecidedFight, BlowsAfterTheDecisionCostNothingAndStartNoSecondFinale) {
  Engine engine;
  WinningByPoints* decision = nullptr;
  HealthScript* fighters[2] = {};
  int finales = 0;
  Engine::register_scene("Decided", [&](Scene& scene) {
    decision = scene.create("GameLogic")->add<WinningByPoints>();
    decision->Player1 = scene.create("Player1");
    decision->Player2 = scene.create("Player2");
    fighters[0] = decision->Player1->add<HealthScript>();
    fighters[1] = decision->Player2->add<HealthScript>();
    fighters[1]->AIBool = true;
    for (HealthScript* h : fighters) h->seams.decide_fight = [&](const FightDecision&) { ++finales; };
  });
  engine.load_scene_now("Decided");
  engine.frame(false);
  // The decision has to fall before the blows, since it is what makes them harmless.
  decision->WinPoints();
  for (HealthScript* h : fighters) {
    const float before = h->life;
    h->LifeFloat = -5000;
    h->KOInt = 3;
    h->GetLife2();
    // The loss is set again so that the ground path gets a full blow of its own, whatever the
    // standing one left in the field.
    h->LifeFloat = -5000;
    h->GetLifeGround(1);
    EXPECT_EQ(h->life, before);
    EXPECT_FALSE(h->knocked_out());
  }
  EXPECT_EQ(finales, 0);
}

}  // namespace
}  // namespace zub
