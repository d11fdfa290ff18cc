// The spawn reading the fight setup from the stores and writing both fighters' fight values, on two
// bare fighter roots (no baked bodies: the values are what is checked).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/load_moves.h"
#include "fight/look_at_script.h"
#include "fight/move_catalogue.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "fightflow/spawn_script.h"
#include "fightflow/start_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

const std::filesystem::path content = ZUB_CONTENT_DIR;

// Writes a fight setup into stores kept in memory, loads a scene with the spawn in it and reads
// the values the spawn wrote. The templates and moves come from the real content folder, so the
// expected numbers depend on the records of the fighters named here.
class Spawn : public ::testing::Test {
 protected:
  // Loaded once for the whole suite, as the tests only read the templates and the move catalogue.
  static void SetUpTestSuite() {
    set_templates(load_templates(content));
    set_move_catalogue(load_move_catalogue(content / "moves"));
  }
  void SetUp() override {
    // The stores must be in place before the scene loads, because the spawn reads the setup from
    // them.
    set_stores(store.get());
    Engine::register_scene("Spawn", [this](Scene& scene) {
      Object* logic = scene.create("GameLogic");
      spawn = logic->add<SpawnScript>();
      logic->add<Load_Moves>();
      start = logic->add<StartScript>();
      // Present only for its WarmingUpList, which the spawn shortens; disabled so that it does not
      // run a fight opening of its own.
      start->set_enabled(false);
      start->WarmingUpList = {1, 2, 3, 4, 5};
      spawn->startscript = start;
      spawn->player = rig(scene, "Player1");
      spawn->opponent = rig(scene, "Player2");
    });
  }
  // The global pointer is cleared before the fixture destroys the stores it points to.
  void TearDown() override { set_stores(nullptr); }

  static FighterRig rig(Scene& scene, const char* name) {
    FighterRig r;
    r.root = scene.create(name);
    r.animator = r.root->add<Animator>();
    r.health = r.root->add<HealthScript>();
    r.input = r.root->add<InputScript>();
    r.look = r.root->add<LookAtScript>();
    return r;
  }
  void fight(const char* player, const char* opponent) {
    // Both names have to be stored before the load, since the values are checked right after it
    // with no frame in between.
    protected_prefs().set_string(keys::Player1, player);
    protected_prefs().set_string(keys::Player2, opponent);
    engine.load_scene_now("Spawn");
  }

  std::unique_ptr<Stores> store = memory_stores();
  Engine engine;
  SpawnScript* spawn = nullptr;
  StartScript* start = nullptr;
};

TEST_F(Spawn, BoostsCountInTheFightButNotInTheStrengthAndTheOneFightBoostsAreUsedUp) {
  // Vusk: every attribute 120.
  saves().save(tag_path("Vusk", tags::Boosts), 4);
  protected_prefs().set_int(keys::permanent_boost("Vusk"), 10);
  fight("Vusk", "Amrado");
  const HealthScript& p = *spawn->player.health;
  // A boost of 4 and a permanent one of 10 make 14 percent: 120 * 1.14 = 136.8, so life is 1368
  // and energy 136.8 * 50 / 2000 + 75 = 78.42.
  EXPECT_FLOAT_EQ(p.StartLife, 120 * 1.14f * 10);
  EXPECT_FLOAT_EQ(p.StartEnergy, 120 * 1.14f * 50 / 2000 + 75);
  // Strength starts from the unboosted sum, 5 * 120 = 600, and the permanent boost takes 10
  // percent off, leaving 540. The boost of 4 plays no part in it.
  EXPECT_FLOAT_EQ(spawn->TotalStrengthP1, 600 * 0.9f);
  EXPECT_EQ(saves().load_int(tag_path("Vusk", tags::Boosts)), 0);
  EXPECT_EQ(spawn->Script_Prefab_Player1.Health, 120);  // the record keeps its own values
  // Speed and stamina of the opponent are its template's; its damage table is full.
  EXPECT_FLOAT_EQ(spawn->opponent.health->StartLife, 1200);
  EXPECT_EQ(spawn->opponent.input->AttackListDmg.size(), 150u);
  EXPECT_FLOAT_EQ(spawn->opponent.input->DodgeChance, 13);
  EXPECT_EQ(spawn->player.input->AttackListDmg.size(), 150u);
  // The player evades only inside the window he opens.
  EXPECT_FLOAT_EQ(spawn->player.input->DodgeChance, 0);
  EXPECT_EQ(p.MaxStepsCounter, max_steps_counter(540, 600));
}

TEST_F(Spawn, AHugePermanentBoostNeitherMakesBlowsHealNorTheStrengthVanish) {
  // At 5000 percent the defence would be 120 * 51 = 6120 and the strength far below zero. The
  // floors hold: kMinDefenceValue for the defence, and a tenth of 600, which is 60, for the
  // strength.
  protected_prefs().set_int(keys::permanent_boost("Vusk"), 5000);
  fight("Vusk", "Amrado");
  EXPECT_FLOAT_EQ(spawn->player.health->DefenceValue, kMinDefenceValue);
  EXPECT_FLOAT_EQ(spawn->TotalStrengthP1, 60);
  EXPECT_GT(spawn->player.health->MaxStepsCounter, 10);
}

TEST_F(Spawn, AHeavyweightLosesTwoWarmUpsAndTheBigCelebration) {
  fight("My_HW_Fighter", "Amrado");
  // The list holds five different numbers so that the result shows which ones went: 2 and 4 are
  // taken out and the rest keep their order.
  EXPECT_EQ(start->WarmingUpList, (std::vector<int>{1, 3, 5}));
  EXPECT_FALSE(spawn->BigCelebrationBool);
  // No boosts are stored in this test, so the life is simply ten times a health of 2000.
  EXPECT_FLOAT_EQ(spawn->player.health->StartLife, 20000);
}

TEST_F(Spawn, WithoutAFightSetupTheFirstQuickFightIsFought) {
  // Loads the scene without going through fight(), so neither name is stored and the spawn has to
  // fall back on its own pair.
  engine.load_scene_now("Spawn");
  EXPECT_EQ(spawn->Script_Prefab_Player1.Name, "Vusk");
  EXPECT_EQ(spawn->Script_Prefab_Player2.Name, "Amrado");
  EXPECT_FALSE(spawn->MultiplayerBool);
  EXPECT_TRUE(spawn->BigCelebrationBool);
}

}  // namespace
}  // namespace zub
