// The challenge ladder and the tournament bracket over a small roster, and the entry into them.
#include <gtest/gtest.h>

#include "../fighter/test_stores.h"
#include "fighter/store_keys.h"
#include "platform/random.h"
#include "platform/ui/text.h"
#include "versus/challenge_script.h"
#include "versus/challenge_selection.h"
#include "versus/ladder.h"
#include "versus/versus_content.h"

namespace zub {
namespace {

// Puts the whole strength into Health and zeroes the other four attributes, so the sum of the five
// is the number given. The Surname differs from the Name so that a test can tell which of the two
// a label shows.
FighterStats fighter(std::string name, float strength) {
  FighterStats f;
  f.Name = std::move(name);
  f.Surname = f.Name + "'s";
  f.Health = strength;
  f.Power = f.Speed = f.Stamina = f.Defense = 0;
  return f;
}

// The strengths are chosen for their edge cases: B and C differ only after the decimal point, F
// and G tie exactly, and Dummy at 650 is stronger than Me at 500. Ghost is left out on purpose, as
// a name that no template answers to.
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
  // Me and Ghost drop out and Dummy is added, which sorts as 400, 650, 812, 812, 900, 1000.
  // Without truncation C at 812.2 would come before B at 812.9.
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
  // A step is open up to and including the stage, starred below it, and next exactly on it. With
  // stage 3, step 2 has its star, step 3 is next and step 4 is closed. A stage past the step, such
  // as 9 for step 6, still gives the star.
  for (const Case& c :
       {Case{0, 0, true, false, true}, Case{1, 0, false, false, false}, Case{2, 3, true, true, false},
        Case{3, 3, true, false, true}, Case{4, 3, false, false, false}, Case{6, 9, true, true, false}}) {
    const StepLook l = step_look(c.step, c.stage);
    EXPECT_EQ(l.open, c.open) << c.step << "/" << c.stage;
    EXPECT_EQ(l.star, c.star) << c.step << "/" << c.stage;
    EXPECT_EQ(l.next, c.next) << c.step << "/" << c.stage;
  }
}

class LadderFiles : public testing::WithStores {};

TEST_F(LadderFiles, EnteringATournamentDrawsSevenAndAStandInTakesThePlayersPlace) {
  Roster r;
  const GameModeInfo& info = game_mode_info(GameMode::MW_Tournament);
  // Stands for a leftover of an earlier draw. A new draw writes Name1 to Name7 only, so Name9
  // would survive unless entering clears the old names first.
  const std::string old = tag_path(opponents_file(info), "Name9");
  save_files().save(old, "Old");
  save_files().save(tag_path(info.stage_file, tags::Stage), 1);
  std::vector<std::string> pool{"A", "B", "C", "D", "E", "F", "G", "Me", "Ghost"};
  // The fixed seed makes the run repeatable, but the checks below are written to hold for any
  // order the shuffle gives.
  Random random(3);
  enter_ladder(info, "Me", ChallengeSelection::Fisher_Yates_CardDeck_Shuffle(pool, random));
  EXPECT_TRUE(ladder_running(info));
  EXPECT_FALSE(save_files().exists(old));
  EXPECT_EQ(ladder_stage(info), 1);  // the stage file is not touched
  std::vector<std::string> drawn;
  // The names are stored from 1, and exactly seven of the nine in the pool are written, so Name8
  // must be absent.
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
  // Ending the ladder clears the stage as well, although entering it left the stage alone.
  end_ladder(info);
  EXPECT_FALSE(ladder_running(info));
  EXPECT_FALSE(save_files().exists(tag_path(info.stage_file, tags::Stage)));
}

// The bracket of an "MW" tournament whose draw holds the player third: the stand-in goes last, the
// stronger computer fighter goes on (the second on a tie), and later rounds are named once reached.
TEST_F(LadderFiles, TheBracketSendsTheStrongerOnTheSecondOnATieAndNamesOnlyTheRoundsReached) {
  Roster r;
  Templates t;
  // ChallengeScript is handed no folder, so the roster has to be installed as the global
  // templates, together with the versus content, before CheckGameMode runs.
  for (const FighterStats& f : r.folder.all()) t.fighters.add(f.Name, f);
  set_templates(std::move(t));
  VersusContent content;
  content.groups[int(LadderGroup::MW)] = GroupContent{{}, "Dummy", {}};
  set_versus_content(std::move(content));
  const GameModeInfo& info = game_mode_info(GameMode::MW_Tournament);
  save_files().save(tag_path(info.ladder_file, tags::Name), "Me");
  const char* drawn[] = {"A", "B", "Me", "C", "D", "F", "G"};
  for (int k = 1; k <= 7; ++k)
    save_files().save(tag_path(opponents_file(info), "Name" + std::to_string(k)), drawn[k - 1]);

  ChallengeScript script;
  // The script keeps pointers to these labels, so they must stay alive through each CheckGameMode
  // call.
  Text round2[4], final[2];
  for (Text& label : round2) script.Tournament_Stage2_Names.push_back(&label);
  for (Text& label : final) script.Tournament_Stage3_Names.push_back(&label);
  script.CheckGameMode("MW_Tournament");
  // Neighbours meet: Me and A, B and C, D and F, G and Dummy. The player moves to the front and
  // goes through whatever the strengths, here 500 against A's 900.
  EXPECT_EQ(r.names(script.Tournament_Stage1_List),
            (std::vector<std::string>{"Me", "A", "B", "C", "D", "F", "G", "Dummy"}));
  // B beats C only by decimals, F beats D, G beats the stand-in; F and G tie, so the second goes on.
  EXPECT_EQ(r.names(script.Tournament_Stage2_List), (std::vector<std::string>{"Me", "B", "F", "G"}));
  // Me passes B in the same way, and F and G tie at 700, so G as the second of the pair reaches
  // the final.
  EXPECT_EQ(r.names(script.Tournament_Stage3_List), (std::vector<std::string>{"Me", "G"}));
  // No stage has been saved yet, so both later rounds show a dash although their lists are already
  // worked out.
  EXPECT_EQ(round2[1].text, "-");
  EXPECT_EQ(final[1].text, "-");

  // Stage 1 reveals the second round, where the labels show surnames, while the final keeps its
  // dash.
  save_files().save(tag_path(info.stage_file, tags::Stage), 1);
  script.CheckGameMode("MW_Tournament");
  EXPECT_EQ(round2[0].text, "Me's");
  EXPECT_EQ(round2[3].text, "G's");
  EXPECT_EQ(final[1].text, "-");

  save_files().remove(tag_path(opponents_file(info), "Name7"));
  script.CheckGameMode("MW_Tournament");
  EXPECT_TRUE(script.Tournament_Stage1_List.empty()) << "a draw of six is not built";
}

TEST(Ladder, TheShuffleKeepsEveryName) {
  std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  Random random(11);
  // The shuffle works in place on the vector passed to it; its return value is not needed here.
  ChallengeSelection::Fisher_Yates_CardDeck_Shuffle(names, random);
  // Comparing a sorted copy proves that no name is lost or doubled. It does not demand that the
  // order changed, since a shuffle may leave it as it was.
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
}

TEST(VersusContent, TheCommittedGroupsLoadAndOfferNoHeavyweights) {
  const auto fighters = load_templates(ZUB_CONTENT_DIR);
  const VersusContent content = load_versus_content(ZUB_CONTENT_DIR, fighters.fighters);
  EXPECT_FALSE(content.group(LadderGroup::HW));
  for (LadderGroup g : {LadderGroup::LW, LadderGroup::MW, LadderGroup::Rumble}) {
    // ASSERT stops the test here if the group is missing, because the next lines dereference the
    // result. The pool needs at least seven names, the number a tournament draws.
    ASSERT_TRUE(content.group(g));
    EXPECT_EQ(content.group(g)->ladder.size(), 7u);
    EXPECT_GE(content.group(g)->pool.size(), 7u);
  }
  EXPECT_TRUE(content.not_an_opponent("Velkra"));
}

}  // namespace
}  // namespace zub
