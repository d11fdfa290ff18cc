// The career ladder over a small roster whose roles are plain to see, and over the real content.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "career/career_box.h"
#include "career/career_content.h"
#include "career/career_ladder.h"
#include "platform/random.h"

namespace zub {
namespace {

// Builds small rosters of fighters with chosen strengths, runs the career ladder over them and
// compares the opponents stage by stage with ones worked out by hand. This helper puts the whole
// strength into Health and zeroes the other attributes, so it depends on one number. Roster fills
// a folder with such fighters, and its ladder method passes them through ladder_pool and
// generate_ladder with a fresh random source, so the same seed gives the same ladder. Further
// tests cover a short stored ladder, the loaded content and the reward boxes.
FighterStats fighter(std::string name, float strength, bool named = false, bool outside = false) {
  FighterStats f;
  f.Name = std::move(name);
  f.Health = strength;
  f.Power = f.Speed = f.Stamina = f.Defense = 0;
  f.Avaible_Store = named;
  f.Not_In_Career = outside;
  return f;
}

// The career fighter, `generics` generic and `named` named lightweights (listed strongest first, so the
// sort has work), bosses, champion and dummy outside the pools, and a middleweight who never enters.
struct Roster {
  TemplateFolder<FighterStats> folder{"Fighters"};
  // B0 is the substitute boss: a normal ladder ends with B1 to B4 and then the champion.
  LadderClass closing{{"B0", "B1", "B2", "B3", "B4"}, "Champ", "Dummy"};
  Roster(int generics, int named) {
    FighterStats me = fighter("Me", 500);
    me.Your_Customize_Fighter_LW = true;
    folder.add("Me", me);
    for (int i = 0; i < generics; ++i)
      folder.add("G" + std::to_string(i), fighter("G" + std::to_string(i), 400));
    for (int i = named - 1; i >= 0; --i)
      folder.add("N" + std::to_string(i), fighter("N" + std::to_string(i), 1000 + 10.0f * i, true));
    for (const auto& name : closing.bosses) folder.add(name, fighter(name, 3000, true, true));
    folder.add("Champ", fighter("Champ", 4000, true, true));
    folder.add("Dummy", fighter("Dummy", 1055, false, true));
    FighterStats other = fighter("Other", 900, true);
    // The weight class alone must keep him out: he is named and not marked as outside the career,
    // and at 900 he would sort ahead of N0.
    other.weightclass = WeightClass::Middleweight;
    folder.add("Other", other);
  }
  const FighterStats& get(const std::string& name) const { return *folder.get(name); }
  // Both results are dereferenced unchecked, so call this only with a roster large enough to fill
  // a ladder.
  std::vector<std::string> ladder(const std::string& career, std::uint64_t seed) const {
    Random random(seed);
    LadderCursor cursor;
    const auto pool = ladder_pool(folder, get(career), closing);
    return *generate_ladder(*pool, get(career), closing, folder, random, cursor);
  }
};

std::vector<std::string> names(const std::vector<const FighterStats*>& fighters) {
  std::vector<std::string> out;
  for (const auto* f : fighters) out.push_back(f->Name);
  return out;
}

TEST(CareerLadder, TheStrengthTargetRisesByStageAndJumpsAtEachNamedStage) {
  // The rows fit 420 plus 19.2 a stage plus 384 for each named stage reached: stage 9 gives 420 +
  // 172.8 + 768 = 1360.8.
  const std::pair<int, float> rows[] = {{0, 420},     {3, 477.6f},    {4, 880.8f},
                                        {9, 1360.8f}, {99, 10000.8f}, {129, 12880.8f}};
  for (auto [stage, target] : rows) EXPECT_NEAR(stage_strength_target(stage), target, 0.01f) << stage;
}

TEST(CareerLadder, EqualTruncatedStrengthsKeepTheirOrder) {
  FighterStats a = fighter("A", 1201.9f), b = fighter("B", 1201.2f), c = fighter("C", 1202.0f),
               d = fighter("D", 300);
  // A and B both truncate to 1201, so A stays ahead because it came first; comparing the full
  // values would put B, at 1201.2, before it.
  EXPECT_EQ(names(SortFunction({&c, &a, &b, &d})), (std::vector<std::string>{"D", "A", "B", "C"}));
}

TEST(CareerLadder, TwelveNamedAndTwentyGenericsGiveTheWorkedLadder) {
  const Roster roster(20, 12);
  const std::uint64_t seed = 7;
  const auto ladder = roster.ladder("Me", seed);
  ASSERT_EQ(ladder.size(), 130u);
  // The same draws, made by hand: the first shuffle, then the one before stage 23.
  Random random(seed);
  auto pool = *ladder_pool(roster.folder, roster.get("Me"), roster.closing);
  EXPECT_EQ(names(pool.named).front(), "N0");  // weakest first
  // The copy is shuffled in place. The second shuffle must start from the order the first one
  // left, with the same random source, to match the ladder's own draws.
  auto g = pool.generics;
  RandomizeGenerics(g, random);
  const auto N = [&](int i) { return "N" + std::to_string(i); };
  const std::vector<std::string> first_ten{g[0]->Name, g[1]->Name, g[2]->Name, g[3]->Name, N(7),
                                           g[4]->Name, g[5]->Name, g[6]->Name, g[7]->Name, N(8)};
  EXPECT_EQ(std::vector<std::string>(ladder.begin(), ladder.begin() + 10), first_ten);
  // Stages 0 to 22 hold four named stages (4, 9, 14 and 19), which leaves 19 generic ones: g[0] to
  // g[18]. The twentieth is skipped and stage 23 opens a new pass.
  EXPECT_EQ(ladder[22], g[18]->Name);
  RandomizeGenerics(g, random);
  EXPECT_EQ(ladder[23], g[0]->Name);
  // Named stages climb the sorted pool from N7 at stage 4; N11 is the strongest, so stage 29 wraps
  // round to N0.
  EXPECT_EQ(ladder[24], N(11));
  EXPECT_EQ(ladder[29], N(0));
  // The closing stretch from stage 88: the named fighters in rising strength, round and round.
  for (int s = 88; s < 125; ++s) EXPECT_EQ(ladder[s], N((s - 88) % 12)) << s;
  EXPECT_EQ(std::vector<std::string>(ladder.begin() + 125, ladder.end()),
            (std::vector<std::string>{"B1", "B2", "B3", "B4", "Champ"}));
  for (const auto& name : ladder) EXPECT_NE(name, "Other");
}

TEST(CareerLadder, TheNamedStagesStartWhereTheRosterSizeSays) {
  const std::pair<int, int> rows[] = {{9, 0}, {12, 7}, {16, 0}};
  for (auto [named, first] : rows) {
    const auto ladder = Roster(20, named).ladder("Me", 3);
    EXPECT_EQ(ladder[4], "N" + std::to_string(first)) << named;
  }
}

TEST(CareerLadder, EachPassSkipsTheLastShuffledGenericAndOneGenericFillsEveryGenericStage) {
  // With a single generic, leaving out the last of the pass would leave nobody, so he has to serve
  // every time.
  const auto one = Roster(1, 12).ladder("Me", 5);
  for (int s = 0; s < 88; ++s) {
    if (!is_named_stage(s)) {
      EXPECT_EQ(one[s], "G0") << s;
    }
  }
  const auto three = Roster(3, 12).ladder("Me", 5);
  // Three generics: two stages a pass, then a new shuffle.
  std::set<std::string> first_pass{three[0], three[1]};
  EXPECT_EQ(first_pass.size(), 2u);
}

TEST(CareerLadder, ABoughtFighterNeverMeetsHimselfAndABossWhoIsHimIsBossZero) {
  Roster roster(20, 12);
  const auto bought = roster.ladder("N3", 11);
  EXPECT_EQ(std::count(bought.begin(), bought.end(), "N3"), 0);
  EXPECT_GT(std::count(bought.begin(), bought.end(), "Dummy"), 0);  // in his place, keeping twelve
  // Index 1 opens the final five at stage 125, so index 2 would stand at stage 126, where B0 now
  // replaces him.
  roster.closing.bosses[2] = "N3";
  const auto with_boss = roster.ladder("N3", 11);
  EXPECT_EQ(with_boss[126], "B0");
}

TEST(CareerLadder, ARosterTooSmallGivesNoLadder) {
  // Eight named fighters fall short where nine still make a ladder. The pool is returned all the
  // same, and pool_fills_ladder tells whether it is enough.
  const Roster small(20, 8);
  Random random(1);
  LadderCursor cursor;
  const auto pool = ladder_pool(small.folder, small.get("Me"), small.closing);
  EXPECT_FALSE(pool_fills_ladder(*pool));
  EXPECT_FALSE(generate_ladder(*pool, small.get("Me"), small.closing, small.folder, random, cursor));
  // Named fighters without generics do not suffice either. The temporary roster lives to the end
  // of this expression, so the fighters its pool points to outlast the check.
  EXPECT_FALSE(pool_fills_ladder(*ladder_pool(Roster(0, 12).folder, small.get("Me"), small.closing)));
}

TEST(CareerLadder, AShortStoredLadderKeepsItsStagesAndRisesToTheChampion) {
  const Roster roster(20, 12);
  std::vector<std::string> stored(100, "Old");
  const auto pool = *ladder_pool(roster.folder, roster.get("Me"), roster.closing);
  const auto extended = extend_ladder(stored, pool, roster.closing);
  ASSERT_EQ(extended.size(), 130u);
  EXPECT_EQ(extended[99], "Old");
  // The added stages begin again with the weakest named fighter: stage 100 is N0 and stage 128 is
  // N4. No boss comes before the champion.
  for (int s = 100; s < 129; ++s) EXPECT_EQ(extended[s], "N" + std::to_string((s - 100) % 12)) << s;
  EXPECT_EQ(extended[129], "Champ");
}

TEST(CareerLadder, TheRealRosterFillsALadderForEveryFighterWhoCanPlayOne) {
  const Templates real = load_templates(ZUB_CONTENT_DIR);
  const CareerContent career = load_career_content(ZUB_CONTENT_DIR, real.fighters);
  for (const char* who : {"My_LW_Fighter", "My_MW_Fighter", "Kelvas", "Yarrow"}) {
    const FighterStats& me = *real.fighters.get(who);
    const LadderClass& closing = *career.closing(me.weightclass);
    Random random(2);
    LadderCursor cursor;
    const auto ladder =
        generate_ladder(*ladder_pool(real.fighters, me, closing), me, closing, real.fighters, random, cursor);
    ASSERT_TRUE(ladder) << who;
    ASSERT_EQ(ladder->size(), 130u);
    EXPECT_EQ(ladder->back(), closing.champion);
    for (const auto& name : *ladder) {
      EXPECT_NE(name, me.Name);
      ASSERT_NE(real.fighters.get(name), nullptr) << name;
      EXPECT_EQ(real.fighters.get(name)->weightclass, me.weightclass) << who << " meets " << name;
    }
  }
  EXPECT_EQ(career.closing(WeightClass::Heavyweight), nullptr);  // no heavyweight career is offered
}

TEST(CareerBox, GoldRisesToBoxNineteenThenTheLateAndLastBoxes) {
  const BoxRewards table;
  const std::pair<int, int> rows[] = {{0, 100},   {1, 125},   {7, 275},  {19, 575},
                                      {20, 2000}, {21, 1000}, {26, 3000}};
  for (auto [box, gold] : rows) EXPECT_EQ(career_box_reward(box, 26, table).gold, gold) << box;
  int gold = 0, points = 0, boosts = 0;
  for (int box = 1; box <= 26; ++box) {
    const BoxReward r = career_box_reward(box, 26, table);
    gold += r.gold;
    points += r.ability_points;
    boosts += r.boosts;
  }
  // Boxes 1 to 19 pay 100 + 25 a box, 6650 together; box 20 adds 2000, boxes 21 to 25 add 5000 and
  // box 26 adds 3000.
  EXPECT_EQ(gold, 16650);  // boxes 1 to 26, one a page
  EXPECT_EQ(points, 2600);
  EXPECT_EQ(boosts, 130);
}

}  // namespace
}  // namespace zub
