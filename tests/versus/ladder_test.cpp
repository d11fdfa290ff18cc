// The challenge ladder and the tournament bracket over a small roster, and the entry into them.
#include <gtest/gtest.h>

#include "../fighter/test_stores.h"
#include "fighter/store_keys.h"
#include "platform/random.h"
#include "versus/ladder.h"
#include "versus/versus_content.h"

namespace zub {
namespace {

FighterStats fighter(std::string name, float strength) {
  FighterStats f;
  f.Name = std::move(name);
  f.Health = strength;
  f.Power = f.Speed = f.Stamina = f.Defense = 0;
  return f;
}

struct Roster {
  TemplateFolder<FighterStats> folder{"Fighters"};
  Roster() {
    for (auto [name, s] : std::initializer_list<std::pair<const char*, float>>{{"A", 900},
                                                                               {"B", 812.9f},
                                                                               {"Me", 500},
                                                                               {"C", 812.2f},
                                                                               {"D", 400},
                                                                               {"E", 1000},
                                                                               {"F", 700},
                                                                               {"G", 700},
                                                                               {"Dummy", 650}})
      folder.add(name, fighter(name, s));
  }
  std::vector<std::string> names(std::vector<const FighterStats*> list) {
    std::vector<std::string> out;
    for (const FighterStats* f : list) out.push_back(f->Name);
    return out;
  }
};

TEST(Ladder, OrdersByTruncatedStrengthWithTheStandInForThePlayer) {
  Roster r;
  const auto order = ladder_order({"A", "B", "Me", "C", "D", "E", "Ghost"}, "Me", "Dummy", r.folder);
  // B and C share 812 and keep their order; the stand-in joined last; a name without template is gone.
  EXPECT_EQ(r.names(order), (std::vector<std::string>{"D", "Dummy", "B", "C", "A", "E"}));
  EXPECT_EQ(r.names(ladder_order({"A", "D"}, "Me", "Dummy", r.folder)), (std::vector<std::string>{"D", "A"}));
}

TEST(Ladder, StepsOpenUpToTheStageReached) {
  struct Case {
    int step, stage;
    bool open, star, next;
  };
  for (const Case& c :
       {Case{0, 0, true, false, true}, Case{1, 0, false, false, false}, Case{2, 3, true, true, false},
        Case{3, 3, true, false, true}, Case{4, 3, false, false, false}, Case{6, 9, true, true, false}}) {
    const StepLook l = step_look(c.step, c.stage);
    EXPECT_EQ(l.open, c.open) << c.step << "/" << c.stage;
    EXPECT_EQ(l.star, c.star) << c.step << "/" << c.stage;
    EXPECT_EQ(l.next, c.next) << c.step << "/" << c.stage;
  }
}

TEST(Ladder, TheBracketSendsTheStrongerOnAndTheSecondOnATie) {
  Roster r;
  const auto* me = r.folder.get("Me");
  std::vector<const FighterStats*> o;
  for (const char* n : {"A", "B", "C", "D", "E", "F", "G"}) o.push_back(r.folder.get(n));
  const auto b = build_bracket(me, o);
  ASSERT_TRUE(b);
  EXPECT_EQ(r.names(b->round1), (std::vector<std::string>{"Me", "A", "B", "C", "D", "E", "F", "G"}));
  EXPECT_EQ(r.names(b->round2), (std::vector<std::string>{"Me", "B", "E", "G"}));  // F and G tie: G
  EXPECT_EQ(r.names(b->final), (std::vector<std::string>{"Me", "E"}));
  o.pop_back();
  EXPECT_FALSE(build_bracket(me, o));
}

class LadderFiles : public testing::WithStores {};

TEST_F(LadderFiles, EnteringATournamentDrawsSevenAndAStandInTakesThePlayersPlace) {
  Roster r;
  const GameModeInfo& info = game_mode_info(GameMode::MW_Tournament);
  const std::string old = tag_path(opponents_file(info), "Name9");
  save_files().save(old, "Old");
  save_files().save(tag_path(info.stage_file, tags::Stage), 1);
  GroupContent group{{}, "Dummy", {"A", "B", "C", "D", "E", "F", "G", "Me", "Ghost"}};
  Random random(3);
  enter_ladder(info, "Me", group, random);
  EXPECT_TRUE(ladder_running(info));
  EXPECT_FALSE(save_files().exists(old));
  EXPECT_EQ(ladder_stage(info), 1);  // the stage file is not touched
  std::vector<std::string> drawn;
  for (int k = 1; k <= 7; ++k)
    drawn.push_back(save_files().load_string(tag_path(opponents_file(info), "Name" + std::to_string(k))));
  EXPECT_FALSE(save_files().exists(tag_path(opponents_file(info), "Name8")));
  const auto stored = stored_opponents(info, "Me", "Dummy", r.folder);
  // Whatever the draw: no player, no unknown name, and the stand-in last when the player was drawn.
  for (const FighterStats* f : stored) EXPECT_NE(f->Name, "Me");
  const bool me_drawn = std::find(drawn.begin(), drawn.end(), "Me") != drawn.end();
  if (me_drawn) {
    EXPECT_EQ(stored.back()->Name, "Dummy");
  }
  end_ladder(info);
  EXPECT_FALSE(ladder_running(info));
  EXPECT_FALSE(save_files().exists(tag_path(info.stage_file, tags::Stage)));
}

TEST(Ladder, TheShuffleKeepsEveryName) {
  std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  Random random(11);
  card_deck_shuffle(names, random);
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
}

TEST(VersusContent, TheCommittedGroupsLoadAndOfferNoHeavyweights) {
  const auto fighters = load_templates(ZUB_CONTENT_DIR);
  const VersusContent content = load_versus_content(ZUB_CONTENT_DIR, fighters.fighters);
  EXPECT_FALSE(content.group(LadderGroup::HW));
  for (LadderGroup g : {LadderGroup::LW, LadderGroup::MW, LadderGroup::Rumble}) {
    ASSERT_TRUE(content.group(g));
    EXPECT_EQ(content.group(g)->ladder.size(), 7u);
    EXPECT_GE(content.group(g)->pool.size(), 7u);
  }
  EXPECT_TRUE(content.not_an_opponent("Velkra"));
}

}  // namespace
}  // namespace zub
