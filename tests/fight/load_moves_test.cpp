// Equipping a fighter from the move catalogue: damage tables, specials, ground moves and icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fight/health_script.h"
#include "fight/load_moves.h"
#include "fight/move_damage.h"
#include "fighter/fighter_stats.h"
#include "fighter/store_keys.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

Moves move(std::string name, float damage, int id = 0) {
  Moves m;
  // The copy has to come before the move in the next line, which leaves the parameter without a
  // usable value.
  m.template_name = name;
  m.Name = std::move(name);
  m.BaseDamage = damage;
  m.Attack_Int = id;
  return m;
}

// A catalogue small enough to work out by hand: kicks 13 to 15, punches 100 and 101, a clinch, and
// six ground moves in one style.
MoveCatalogue small_catalogue() {
  MoveCatalogue c;
  c.MovesPrefab = {move("K1", 100, 13),  move("K2", 200, 14), move("K3", 300, 15),
                   move("P1", 100, 100), move("P2", 50, 101), move("Clinch", 0, 200)};
  auto flagged = [](Moves m, bool Moves::*flag) {
    m.*flag = true;
    return m;
  };
  // The kinds are deliberately interleaved, so a loader that fills its lists by kind can be told
  // from one that keeps catalogue order.
  c.GroundPrefabs = {flagged(move("Guitine", 660), &Moves::SubmissionBool),
                     flagged(move("Slam Takedown", 150), &Moves::TakeDownBool),
                     flagged(move("Left Hammer", 110), &Moves::GroundPunchesBool),
                     flagged(move("Armbar", 600), &Moves::SubmissionBool),
                     flagged(move("Trip Takedown", 100), &Moves::TakeDownBool),
                     flagged(move("Kneebar", 540), &Moves::SubmissionBool)};
  Fighting_Styles style;
  style.FightingStyle = "KICKBOXING";
  // P2, at index 4, is left out of the style. A fighter gets it only by naming id 101 in his own
  // list.
  style.Standup_List = {c.MovesPrefab[0], c.MovesPrefab[1], c.MovesPrefab[2], c.MovesPrefab[3],
                        c.MovesPrefab[5]};
  style.Ground_List = c.GroundPrefabs;
  c.styles = {style};
  return c;
}

// Gives each test an empty in-memory store, so moves have no saved level unless level() writes
// one, and points the loader at a catalogue the test may still change.
class Equip : public ::testing::Test {
 protected:
  void SetUp() override {
    stores_ = memory_stores();
    set_stores(stores_.get());
    loader.catalogue = &catalogue;
  }
  // The global pointer is cleared while stores_ still owns the object, so nothing is left pointing
  // at a destroyed store.
  void TearDown() override { set_stores(nullptr); }

  // A roster fighter whose five attributes sum to 3500 (attribute factor 1.5).
  static FighterStats roster() {
    FighterStats f;
    f.Name = "Rook";
    f.Health = f.Power = f.Speed = f.Stamina = f.Defense = 700;
    f.SuperKicksList = {13, 14, 15};
    f.SuperPunchesList = {100};
    return f;
  }
  static FighterStats own() {
    FighterStats f = roster();
    f.Name = "My_LW_Fighter";
    // Fills in the style's name from the chosen style; it must run again whenever fightingStyle
    // changes.
    f.Fighting_Style();
    return f;
  }
  // Saves a level under the fighter's name and the move's name. The loader reads it while
  // equipping, so call this first.
  void level(const FighterStats& f, const std::string& move, int value) {
    stores().saves().save(tag_path(files::move_levels(f.Name), move), value);
  }
  float dm() const { return damage_multiplier(700, 700); }

  MoveCatalogue catalogue = small_catalogue();
  Load_Moves loader;
  FighterMoveSet out;
  std::unique_ptr<Stores> stores_;
};

TEST_F(Equip, SpecialDamageByLevelAndAttributes) {
  FighterStats r = roster();
  level(r, "K2", 2);
  loader.Load_CustomFighter(r, out, nullptr);
  EXPECT_NEAR(out.AttackListDmg[13], -1.5f * dm() * 100, 1e-3);
  // A saved level changes the factor: K2 at level 2 uses 1.30 where K1 and P1 without a level use
  // 1.5. The table holds negative numbers because life is reduced by adding them.
  EXPECT_NEAR(out.AttackListDmg[14], -1.30f * dm() * 200, 0.02);
  EXPECT_NEAR(out.AttackListDmg[100], -1.5f * dm() * 100, 1e-3);

  FighterMoveSet mine;
  FighterStats o = own();
  level(o, "K3", 10);
  loader.Load_MY_Fighter(o, mine, nullptr);
  // The player's own fighter has no attribute factor. An unlevelled move counts once and level 10
  // counts 2.5 times, so K3 comes to 750 before the multiplier.
  EXPECT_NEAR(mine.AttackListDmg[13], -dm() * 100, 1e-3);
  EXPECT_NEAR(mine.AttackListDmg[15], -2.5f * dm() * 300, 0.1);
}

TEST_F(Equip, GroundMovesAndSubmissionsInKindOrder) {
  FighterStats r = roster();
  level(r, "Left Hammer", 10);  // a roster fighter's ground strikes ignore the level
  loader.Load_CustomFighter(r, out, nullptr);
  // A submission's damage is split by six: 1.5 * 600 / 6 = 150 for the armbar, before the
  // multiplier.
  EXPECT_NEAR(out.ArmbarDmg_P1, dm() * 1.5f * 600 / 6, 1e-3);
  EXPECT_NEAR(out.KneeBarDmg_P1, dm() * 1.5f * 540 / 6, 1e-3);
  EXPECT_EQ(out.SubmissionList, (std::vector<int>{1, 2, 3}));
  EXPECT_NEAR(out.Damage_LeftGroundHammer, dm() * 1.5f * 110, 1e-3);
  EXPECT_NEAR(out.TakeDownDamageF[0], dm() * 1.5f * 150, 1e-3);
  EXPECT_NEAR(out.TakeDownDamageF[2], dm() * 1.5f * 100, 1e-3);
  EXPECT_FLOAT_EQ(out.TakeDownDamageF[1], 0);
  // The list holds the slot number plus one: the slam in slot 0 becomes 1 and the trip in slot 2
  // becomes 3. Slot 1 has no move here, so its damage stays 0 and 2 is absent.
  EXPECT_EQ(out.TakeDownList, (std::vector<int>{1, 3}));

  FighterMoveSet mine;
  FighterStats o = own();
  level(o, "Left Hammer", 10);
  loader.Load_MY_Fighter(o, mine, nullptr);
  EXPECT_NEAR(mine.Damage_LeftGroundHammer, dm() * level_factor(10) * 110, 1e-3);
}

TEST_F(Equip, EachSpecialComesTwiceInTwoDrawnOrdersWithItsIcon) {
  Engine engine;
  Scene scene("Icons");
  auto* opponent = scene.create("Player2")->add<HealthScript>();
  loader.Load_CustomFighter(roster(), out, opponent);
  ASSERT_EQ(out.SuperKicksF.size(), 6u);
  for (int pass = 0; pass < 2; ++pass) {
    // The order is random but each half must hold every kick once, so the halves are sorted
    // separately. Sorting all six together would also accept a kick drawn twice in one half.
    std::vector<int> ids(out.SuperKicksF.begin() + 3 * pass, out.SuperKicksF.begin() + 3 * pass + 3);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{13, 14, 15}));
  }
  EXPECT_EQ(out.SuperPunchesF, (std::vector<int>{100, 100}));
  // The icons go to the opponent's HealthScript, one for each entry of the doubled lists. The two
  // ground icons match the two takedowns; the hammer adds none.
  EXPECT_EQ(opponent->KickImage.size(), 6u);
  EXPECT_EQ(opponent->PunchImage.size(), 2u);
  EXPECT_EQ(opponent->GroundImage.size(), 2u);
  EXPECT_EQ(opponent->SubmissionImage.size(), 3u);
}

TEST_F(Equip, DefaultsCarryTheMultiplierOnlyOnBasicPunches) {
  FighterStats o = own();
  o.PunchDmg = 2, o.SpecialKickDmg = 3, o.SpecialPunchDmg = 5;
  loader.Load_MY_Fighter(o, out, nullptr);
  ASSERT_EQ(out.AttackListDmg.size(), 150u);
  // Slots 0 to 12 start from -50 and take both PunchDmg and the multiplier. Special slots start
  // from -150 with their own factor alone: 3 * -150 = -450 for kicks and 5 * -150 = -750 for
  // punches.
  EXPECT_NEAR(out.AttackListDmg[0], dm() * 2 * -50, 1e-4);
  EXPECT_NEAR(out.AttackListDmg[12], dm() * 2 * -50, 1e-4);
  EXPECT_FLOAT_EQ(out.AttackListDmg[16], -450);
  EXPECT_NEAR(out.AttackListDmg[100], -5 * dm() * 100, 1e-3);  // the style's own special punch
  EXPECT_FLOAT_EQ(out.AttackListDmg[101], -750);
  EXPECT_FLOAT_EQ(out.AttackListDmg[149], -750);
  EXPECT_EQ(out.SuperPunchesF.size(), 2u);  // the clinch of the style is no special

  FighterMoveSet roster_out;
  FighterStats r = roster();
  r.SuperPunchesList = {101};
  loader.Load_CustomFighter(r, roster_out, nullptr);
  EXPECT_FLOAT_EQ(roster_out.AttackListDmg[100], -150);  // id 100 without a move keeps the kick default
}

TEST_F(Equip, ASecondLoadAppendsAndTheTemplatesKeepTheirDamage) {
  loader.Load_CustomFighter(roster(), out, nullptr);
  FighterMoveSet fresh;
  loader.Load_CustomFighter(roster(), fresh, nullptr);
  // Equal tables from two loads show that the first one scaled its own copies and left the
  // catalogue's base damage alone.
  EXPECT_EQ(fresh.AttackListDmg, out.AttackListDmg);
  EXPECT_FLOAT_EQ(catalogue.MovesPrefab[0].BaseDamage, 100);
  loader.Load_CustomFighter(roster(), out, nullptr);
  EXPECT_EQ(out.AttackListDmg.size(), 300u);
  EXPECT_FLOAT_EQ(out.AttackListDmg[150], out.AttackListDmg[0]);
  // Slot 163 is id 13 in the second table (150 + 13). It keeps the plain default because damage is
  // written at index 13, so a fighter needs a fresh FighterMoveSet for correct damage in each
  // table.
  EXPECT_FLOAT_EQ(out.AttackListDmg[163], -150);  // writes by id land in the first table
  EXPECT_EQ(out.SuperKicksF.size(), 12u);
  EXPECT_EQ(out.SubmissionList.size(), 6u);
}

TEST_F(Equip, NoSpecialsGiveTheDefaultsAlone) {
  FighterStats r = roster();
  r.SuperKicksList.clear();
  r.SuperPunchesList.clear();
  // A roster fighter's ground moves come from his style, so emptying the style's list takes away
  // the takedowns too.
  catalogue.styles[0].Ground_List.clear();
  Engine engine;
  Scene scene("Icons");
  auto* opponent = scene.create("Player2")->add<HealthScript>();
  loader.Load_CustomFighter(r, out, opponent);
  EXPECT_EQ(out.AttackListDmg.size(), 150u);
  EXPECT_TRUE(out.SuperKicksF.empty() && out.SuperPunchesF.empty() && out.TakeDownList.empty());
  EXPECT_TRUE(opponent->KickImage.empty() && opponent->PunchImage.empty() && opponent->GroundImage.empty());
}

TEST_F(Equip, TheRealCatalogueEquipsEveryStyle) {
  MoveCatalogue real = load_move_catalogue(std::filesystem::path(ZUB_CONTENT_DIR) / "moves");
  loader.catalogue = &real;
  // Runs through the style values 0 to 7 against the shipped move files, so a style whose name or
  // moves cannot be found shows up here.
  for (int s = 0; s < 8; ++s) {
    FighterStats o = own();
    o.fightingStyle = static_cast<FightingStyle>(s);
    o.Fighting_Style();
    FighterMoveSet set;
    loader.Load_MY_Fighter(o, set, nullptr);
    ASSERT_EQ(set.AttackListDmg.size(), 150u);
    // No levels are saved in this test, so each standing move must come out at its plain base
    // damage times the multiplier.
    const Fighting_Styles* style = real.style(o.FightinStyle_String);
    for (const Moves& m : style->Standup_List)
      EXPECT_NEAR(set.AttackListDmg[m.Attack_Int], -dm() * m.BaseDamage, 1e-2) << m.Name;
    EXPECT_FALSE(set.SubmissionList.empty()) << o.FightinStyle_String;
    EXPECT_GT(set.Damage_LeftElbow, 0);
  }
}

}  // namespace
}  // namespace zub
