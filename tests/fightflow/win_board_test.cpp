// The results board over fresh stores: what each outcome pays and writes, and the ways out it offers.
#include <gtest/gtest.h>

#include "../fighter/test_stores.h"
#include "career/mission_conditions.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fightflow/win_board.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/load_level.h"

namespace zub {
namespace {

// Runs the results board on fresh stores and compares what it writes to them and to its texts. A
// test saves the mode and the earlier progress, sets the outcome flags on the board, then calls
// show(). SetUp may be called again within a test for clean stores and a new board, but members
// such as folder and tills keep their contents.
class Board : public testing::WithStores {
 protected:
  void SetUp() override {
    // The base class has to set up the stores first, because the board and the tests reach them
    // through global functions.
    WithStores::SetUp();
    Engine::register_scene("Board", [this](Scene& scene) {
      Object* root = scene.create("WinBoard");
      // The board works when it is activated, so it stays inactive until show(); outcome flags
      // have to be set before that.
      root->set_active(false);
      board = root->add<WinBoard>();
      auto text = [&](const char* name) { return scene.create(name)->add<Text>(); };
      board->VictoryLooseText = text("Verdict");
      board->WinnerNameText = text("Winner");
      board->TotalPointsText = text("Silver");
      board->TotalGoldText = text("Gold");
      for (int side = 0; side < 2; ++side) {
        board->Punches.percent[side] = text("PunchShare");
        board->Punches.landed[side] = text("PunchLanded");
      }
      board->QuitGO = scene.create("Quit");
      board->RematchGO = scene.create("Rematch");
      board->QuitLevel = board->QuitGO->add<LoadLevel>();
      board->Player1Flag = scene.create("Flag1")->add<Image>();
      board->Player2Flag = scene.create("Flag2")->add<Image>();
      // The board holds pointers to the fixture's own tallies, which live longer than any single
      // board.
      board->Player1Tally = &player;
      board->Player2Tally = &opponent;
      board->Player1Name = "My_LW_Fighter";
      board->Player1Shown = "VUSK";
      board->Player2Shown = "AMRADO";
      board->TotalStrengthP1 = 1000;
      board->TotalStrengthP2 = 1100;
      // Points to the fixture's own folder, so missions added by a test are found without loading
      // content.
      board->missions = &folder;
      board->MissionBorderGO = scene.create("MissionPanel");
      board->GoldMIssionText = text("MissionGold");
      board->CashSoundFunc = [this] { ++tills; };
    });
    engine.load_scene_now("Board");
  }
  void mode(GameMode m) { save_game_mode(m); }
  // Shows the board and lets its card fill in.
  void show() {
    board->object().set_active(true);
    // Four seconds of frames, enough for the card to fill and for the mission panel to appear and
    // go again.
    for (int i = 0; i < 4 * 60; ++i) engine.frame(false);
  }
  int pref(std::string_view key) { return prefs().get_int(key); }

  Engine engine;
  WinBoard* board = nullptr;
  // The fourth and fifth numbers are punches landed and thrown: 7 of 20 is the 35 percent checked
  // below.
  HitTally player{0, 0, 3, 7, 20, 5};
  HitTally opponent{0, 0, 2, 30, 25, 2};  // more landed punches than thrown: shown as thrown
  TemplateFolder<MissionPrefab> folder{"Missions"};
  int tills = 0;  // the cash sound, once per plain mission completed
  MissionPrefab mission(Catetegory c, int gold) {
    MissionPrefab m;
    m.category = c;
    m.RewardGold = gold;
    return m;
  }
  // Reads what the board stored for a mission: 1 for a plain one that is done, a count or
  // kMissionRunDone for a run.
  int progress(const std::string& name) { return save_files().load_int(tag_path(files::MissionName, name)); }
};

TEST_F(Board, SilverForAWinALossAndAQuickFightLossAsTheCardShowsIt) {
  struct Case {
    GameMode mode;
    bool won;
    int silver;
    const char* verdict;
  };
  // With strengths of 1000 and 1100 a win pays 332. The career loss of 66 is a fifth of that and
  // the quick fight loss of 33 a tenth, fractions dropped.
  for (const Case& c :
       {Case{GameMode::Career, true, 332, "WINNER"}, Case{GameMode::Career, false, 66, "LOSER"},
        Case{GameMode::QuickFight, false, 33, "LOSER"}}) {
    SCOPED_TRACE(c.silver);
    // Each case needs empty stores, as the silver is a running balance: without this the second
    // case would read 332 + 66 = 398.
    SetUp();
    mode(c.mode);
    board->Player1WinsBool = c.won;
    show();
    EXPECT_EQ(pref(keys::Silver), c.silver);
    EXPECT_EQ(pref(keys::ShowCoins), c.silver);
    EXPECT_EQ(board->TotalPointsText->text, std::to_string(c.silver));
    EXPECT_EQ(board->VictoryLooseText->text, c.verdict);
  }
  // The opponent has 30 landed punches against 25 thrown, so the card limits the landed number to
  // 25.
  EXPECT_EQ(board->Punches.landed[1]->text, "25");
  EXPECT_EQ(board->Punches.percent[0]->text, "35%");
}

TEST_F(Board, ADecisionTieIsAWinWithCareerProgressAndLeavesTheWinFilesAlone) {
  mode(GameMode::Career);
  prefs().set_string(keys::Current_Career_Fighter, "My_LW_Fighter");
  const std::string stage = tag_path(files::career("My_LW_Fighter"), tags::CareerStage);
  save_files().save(stage, 4);
  // The selected opponent's stage equals the stored one, which makes this a fight at the top of
  // the career: the stage moves from 4 to 5 and ability points are paid.
  prefs().set_int(keys::My_Selected_Opponent_Career_Stage, 4);
  // The fighter is registered as owned, so the missing win file further down is due to the
  // decision and not to an unknown fighter.
  save_files().save(tag_path(files::ALL_MY_FIGHTERS, "My_LW_Fighter"), "My_LW_Fighter");
  board->WinningByPointsBool = true;
  // Player1WinsBool is left unset; the board finds the winner from the points, and equal points
  // count for the player.
  board->Player1_WinningByPoints = board->Player2_WinningByPoints = 19;
  show();
  EXPECT_EQ(board->VictoryLooseText->text, "WINNER");
  EXPECT_EQ(board->WinnerNameText->text, "VUSK WINS ON POINTS 19-19");
  EXPECT_EQ(save_files().load_int(stage), 5);
  EXPECT_EQ(pref(keys::AbillityPoints), kCareerAbilityPoints);
  EXPECT_EQ(pref(keys::ShowAbillity), 1);
  EXPECT_FALSE(save_files().exists(tag_path(files::wins("My_LW_Fighter"), tags::Count)));
  EXPECT_TRUE(board->YouWonByPointsBool);
}

TEST_F(Board, CareerWinsOnAMissingOrAnotherStage) {
  mode(GameMode::Career);
  prefs().set_string(keys::Current_Career_Fighter, "F");
  const std::string stage = tag_path(files::career("F"), tags::CareerStage);
  board->Player1WinsBool = true;
  show();
  // With no stage stored, a win writes stage 1 but pays no ability points.
  EXPECT_EQ(save_files().load_int(stage), 1);
  EXPECT_EQ(pref(keys::AbillityPoints), 0);

  SetUp();
  mode(GameMode::Career);
  prefs().set_string(keys::Current_Career_Fighter, "F");
  save_files().save(stage, 9);
  // An opponent from stage 3 is fought again while the career stands at 9: the win must neither
  // move the stage nor pay ability points.
  prefs().set_int(keys::My_Selected_Opponent_Career_Stage, 3);
  board->Player1WinsBool = true;
  show();
  EXPECT_EQ(save_files().load_int(stage), 9);
  EXPECT_EQ(pref(keys::AbillityPoints), 0);
}

TEST_F(Board, TheLastLadderWinPaysGoldClosesTheLadderAndMarksItComplete) {
  struct Case {
    GameMode mode;
    int stored;
    std::string_view selected_key, flag;
    int gold;
  };
  // The last stages are 6 for the challenge and 2 for the tournament, counted from 0. The stored
  // and the selected stage must agree, and each kind of ladder keeps its selected stage under a
  // key of its own.
  for (const Case& c :
       {Case{GameMode::LW_Challenge, 6, keys::My_Slected_Opponent_Stage, keys::Complete_LW_Challenge, 750},
        Case{GameMode::HW_Tournament, 2, keys::My_Slected_Opponent_Stage_Tournament,
             keys::Complete_Tournamnet_HW, 375}}) {
    SetUp();
    const GameModeInfo& info = game_mode_info(c.mode);
    mode(c.mode);
    const std::string stage = tag_path(info.stage_file, tags::Stage);
    const std::string ladder = tag_path(info.ladder_file, tags::Name);
    save_files().save(stage, c.stored);
    save_files().save(ladder, "ladder");
    prefs().set_int(c.selected_key, c.stored);
    board->TotalStrengthP1 = 10000;
    board->Player1WinsBool = true;
    show();
    EXPECT_EQ(pref(keys::Gold), c.gold);
    EXPECT_EQ(board->TotalGoldText->text, std::to_string(c.gold));
    // Both files go, not just the stage, so that the ladder can be drawn afresh; the completion
    // flag is what remains of the win.
    EXPECT_FALSE(save_files().exists(stage));
    EXPECT_FALSE(save_files().exists(ladder));
    EXPECT_EQ(pref(c.flag), 1);
  }
  // One stage short of the end only advances the ladder.
  SetUp();
  mode(GameMode::LW_Challenge);
  const std::string stage = tag_path(game_mode_info(GameMode::LW_Challenge).stage_file, tags::Stage);
  // Stage 5 is the last but one, so a win moves it to 6, pays no gold and leaves the ladder open.
  save_files().save(stage, 5);
  prefs().set_int(keys::My_Slected_Opponent_Stage, 5);
  board->Player1WinsBool = true;
  show();
  EXPECT_EQ(save_files().load_int(stage), 6);
  EXPECT_EQ(pref(keys::Gold), 0);
}

TEST_F(Board, ALadderLossStartsTheLadderAgain) {
  const GameModeInfo& info = game_mode_info(GameMode::MW_Challenge);
  mode(GameMode::MW_Challenge);
  save_files().save(tag_path(info.stage_file, tags::Stage), 3);
  save_files().save(tag_path(info.ladder_file, tags::Name), "ladder");
  // Player1WinsBool is unset, so this is a loss at stage 3. The progress is deleted and not merely
  // lowered, and the ladder goes with it.
  show();
  EXPECT_FALSE(save_files().exists(tag_path(info.stage_file, tags::Stage)));
  EXPECT_FALSE(save_files().exists(tag_path(info.ladder_file, tags::Name)));
}

TEST_F(Board, OnlineFightsCountWinsAndLossesOnceAndShowBothFlags) {
  mode(GameMode::Multiplayer);
  show();
  EXPECT_EQ(board->TotalGoldText->text, "0");
  EXPECT_EQ(pref(keys::MultiplayerLooses), 1);
  // The counter may go below zero: a loss takes one off from 0, and a win adds one.
  EXPECT_EQ(pref(keys::StageCounterMultiplayer), -1);
  // The loss is already in the store, so the way out is told not to count it a second time.
  EXPECT_TRUE(board->QuitLevel->DoNotCalcLooseBool);
  EXPECT_TRUE(board->Player1Flag->object().active_self());  // no country code: the unknown flag

  SetUp();
  mode(GameMode::Multiplayer);
  prefs().set_int(keys::MultiplayerEvent, 99);  // past the list: its last entry
  // Prizes are looked up by event number; 99 is beyond these two entries and is held at the last,
  // giving 300 gold and 9 ability points.
  board->Gold_Prices_Int = {100, 300};
  board->Abillity_Int = {5, 9};
  board->Player1WinsBool = true;
  show();
  EXPECT_EQ(pref(keys::Gold), 300);
  EXPECT_EQ(pref(keys::MultiplayerAbillityPoints), 9);
  EXPECT_EQ(pref(keys::MultiplayerWins), 1);
  EXPECT_EQ(pref(keys::StageCounterMultiplayer), 1);
}

TEST_F(Board, AFinishCountsInTheOwnedFightersWinAndLossFiles) {
  save_files().save(tag_path(files::ALL_MY_FIGHTERS, "My_LW_Fighter"), "My_LW_Fighter");
  const std::string wins = tag_path(files::wins("My_LW_Fighter"), tags::Count);
  for (int expected = 1; expected <= 2; ++expected) {
    // Only the scene is loaded again, not the whole SetUp: the stores must survive for the win
    // file to grow from 1 to 2.
    engine.load_scene_now("Board");
    mode(GameMode::QuickFight);
    board->Player1WinsBool = true;
    board->YouWonByKOBool = true;
    show();
    EXPECT_EQ(save_files().load_int(wins), expected);
  }
  EXPECT_EQ(board->WinnerNameText->text, "VUSK WINS BY KNOCKOUT");
  EXPECT_FALSE(save_files().exists(tag_path(files::losses("My_LW_Fighter"), tags::Count)));
}

TEST_F(Board, EveryModeOffersAWayOutAndARematchWhereTheFightCanBeFoughtAgain) {
  struct Case {
    const char* mode;  // as saved; "" for none
    bool won, rematch;
  };
  // A rematch is offered after a lost career fight, in a quick fight and when no mode is saved. It
  // is withheld after a career win, online and on the ladders, while the way out is there in all
  // these cases.
  for (const Case& c :
       {Case{"Career", true, false}, Case{"Career", false, true}, Case{"QuickFight", true, true},
        Case{"", false, true}, Case{"Multiplayer", false, false}, Case{"LW_Tournament", true, false},
        Case{"Rumble_Challenge", false, false}}) {
    SCOPED_TRACE(c.mode);
    SetUp();
    // Writes the mode as raw text, since save_game_mode takes a mode and the empty case must leave
    // the file unwritten.
    if (*c.mode) save_files().save(tag_path(files::Current_GameMode, tags::Name), c.mode);
    board->Player1WinsBool = c.won;
    show();
    EXPECT_TRUE(board->QuitGO->active_self());
    EXPECT_EQ(board->RematchGO->active_self(), c.rematch);
  }
}

TEST_F(Board, APlainMissionPaysOnceAndOneWithoutConditionsEvenAfterALoss) {
  // The mission sets no condition, so a finished fight is enough, and the show() below is indeed a
  // loss with no mode saved.
  MissionPrefab any = mission(Catetegory::QuickFight, 40);
  any.RewardBoost = 2;
  folder.add("Any", any);
  show();  // a loss
  EXPECT_EQ(progress("Any"), 1);
  EXPECT_EQ(pref(keys::Gold), 40);
  EXPECT_EQ(pref(keys::Boosts), 2);
  EXPECT_EQ(tills, 1);
  EXPECT_EQ(board->GoldMIssionText->text, "40");
  EXPECT_FALSE(board->MissionBorderGO->active_self());  // the reward panel is gone again
  // Evaluates the missions a second time on the same stores. The stored progress of 1 stops the
  // reward, so gold and cash sounds stay as they were.
  board->MissionSystem_Eskor();                         // the next fight
  EXPECT_EQ(pref(keys::Gold), 40);
  EXPECT_EQ(tills, 1);
}

TEST_F(Board, ARunCountsQualifyingFightsPaysAtItsGoalAndIsThenPassedOver) {
  // The category says Multiplayer while the fights are career fights: what qualifies a fight here
  // is the gamemode field. No way of winning is asked for, so even this loss counts toward the
  // three.
  MissionPrefab run = mission(Catetegory::Multiplayer, 200);
  run.In_A_Row = true;
  run.Wins_In_A_Row = 3;
  run.gamemode = GameMode::Career;
  folder.add("Run", run);
  mode(GameMode::Career);
  show();
  EXPECT_EQ(progress("Run"), 1);
  EXPECT_EQ(pref(keys::Gold), 0);
  // The first fight was counted by show(). The second brings 2, the third reaches the goal and
  // stores kMissionRunDone in place of 3, and the fourth finds that mark and leaves it, so the 200
  // gold is paid once.
  for (int expected : {2, kMissionRunDone, kMissionRunDone}) {
    board->MissionSystem_Eskor();
    EXPECT_EQ(progress("Run"), expected);
  }
  EXPECT_EQ(pref(keys::Gold), 200);
  EXPECT_EQ(tills, 0);  // a run pays without the till
}

TEST_F(Board, KnockoutAndSubmissionMissionsNeedAWinThatWay) {
  MissionPrefab ko = mission(Catetegory::QuickFight, 10);
  ko.WinningBy_KO_Bool = true;
  MissionPrefab sub = mission(Catetegory::QuickFight, 20);
  sub.WinningBy_Submission_Bool = true;
  folder.add("KO", ko);
  folder.add("Sub", sub);
  // The finish flags tell how the fight ended and not who won; with Player1WinsBool unset neither
  // mission may pay.
  board->YouWonByKOBool = board->YouWonBySubmissionBool = true;  // the player was the one finished
  show();
  EXPECT_EQ(pref(keys::Gold), 0);
  // Gives new stores and a new board, while the two missions stay in the fixture's folder and are
  // judged again.
  SetUp();
  board->Player1WinsBool = board->YouWonByKOBool = true;
  show();
  EXPECT_EQ(progress("KO"), 1);
  // A mission whose condition is not met leaves no file behind, not even one holding zero.
  EXPECT_FALSE(save_files().exists(tag_path(files::MissionName, "Sub")));
}

TEST_F(Board, ACategoryWhoseDoneCounterCoversItIsPassedOverWhole) {
  folder.add("A", mission(Catetegory::Tournament, 5));
  folder.add("B", mission(Catetegory::Tournament, 5));
  // The category holds two missions, so a counter of 2 means that both are done and neither is
  // looked at.
  prefs().set_int(keys::TournamentDone, 2);
  show();
  EXPECT_FALSE(save_files().exists(tag_path(files::MissionName, "B")));
  // With the counter one short of the number of missions the whole category is judged again, and
  // not just the second mission: A and B each reach 1, which makes the sum 2.
  prefs().set_int(keys::TournamentDone, 1);
  board->MissionSystem_Eskor();
  EXPECT_EQ(progress("A") + progress("B"), 2);
}

}  // namespace
}  // namespace zub
