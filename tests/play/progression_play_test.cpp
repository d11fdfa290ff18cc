// Progression and the stores played by touches alone: a pack, an attribute, a training run and its
// retry video, a style, a move level, the four kinds of items worn, and a fighter bought.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"

namespace zub::testing {
namespace {

using Progression = GameTest;

// One wallet runs through the whole test: each purchase starts from what the last one left, so
// moving a step changes the sums checked after it.
TEST_F(Progression, GoldAndSilverBuyPacksItemsAndAFighterAndEveryItemIsWorn) {
  ok("load MainMenu");
  ok("set protected Gold int 20000");
  ok("set protected Silver int 20000");
  ok("load Store");
  // One pack costs 100 gold and holds 10 points: 20000 - 100 = 19900.
  ok("press Abilities_Store.BuyThisAbillityPoints");
  EXPECT_EQ(ok("get protected AbillityPoints")["value"], 10);
  EXPECT_EQ(ok("get protected Gold")["value"], 19900);
  ok("press Boost_Script_Store.SwipeRightBoosts");
  ok("press Boost_Script_Store.BuyThisBoost");
  EXPECT_EQ(ok("get protected Boosts")["value"], 5);

  // One row for each kind of item that is worn: tab goes into TabStrip.Select, buy is the action
  // pressed, file is the save file of owned items without its ".txt", and worn is the tag in the
  // fighter's own file that names the item put on.
  struct Kind {
    int tab;
    const char* buy;
    const char* file;
    const char* worn;
  };
  const Kind kinds[] = {{1, "Gloves_Store.BuyThisGloves", "ALL_MY_GLOVES", "Gloves_Name"},
                        {3, "Shorts_Store.BuyThisShort", "ALL_MY_SHORTS", "Shorts_Name"},
                        {4, "Hair_Store.BuyThisHair", "ALL_MY_HAIRS", "Hair_Name"},
                        {5, "Tattoo_Store.BuyThisTattoo", "ALL_MY_TATTOO", "Tattoo_Name"}};
  // The fighter's name is also the name of his save file, so it is read once here and joined with
  // ".txt" below.
  const std::string fighter = ok("get protected Player1")["value"];
  for (const Kind& k : kinds) {
    ok("press TabStrip.Select(" + std::to_string(k.tab) + ")");
    // The count is taken just before buying, so the check holds whether or not the player already
    // owns items of this kind.
    const auto owned_before = stores().saves().tags(std::string(k.file) + ".txt").size();
    ok(std::string("press ") + k.buy);
    // This has to stop the test on failure, because back() below needs a list with at least one
    // tag.
    ASSERT_EQ(stores().saves().tags(std::string(k.file) + ".txt").size(), owned_before + 1) << k.file;
    ok("press ItemStore.wear");
    const std::string bought = stores().saves().tags(std::string(k.file) + ".txt").back();
    const drive::Json worn = ok("get save " + fighter + ".txt?tag=" + k.worn)["value"];
    // What is worn is a name, and it must be a tag of the owned file: the value of Gloves_Name,
    // for example, is looked up in ALL_MY_GLOVES.txt.
    EXPECT_TRUE(stores().saves().exists(std::string(k.file) + ".txt?tag=" + std::string(worn)))
        << k.worn << " is one that was bought";
  }
  ok("press TabStrip.Select(6)");
  ok("press BuyCoach.Buy_Coach_Store(0)");
  EXPECT_TRUE(stores().saves().exists("ALL_MY_COACHES.txt?tag=KICKBOXING ORIGINS"));

  ok("load FighterStore");
  // Gold is read again here because the items above have been paid for; only the fighter's price
  // lies between this value and the next reading.
  const int gold = ok("get protected Gold")["value"];
  ok("press Store_Fighter.BuyFighter");
  // Buying also selects the new fighter, so his name is taken from Player1 and then expected among
  // the owned fighters and as the career fighter.
  const std::string bought = ok("get protected Player1")["value"];
  EXPECT_TRUE(stores().saves().exists("ALL_MY_FIGHTERS.txt?tag=" + bought));
  EXPECT_LT(static_cast<int>(ok("get protected Gold")["value"]), gold);
  EXPECT_EQ(ok("get protected Current_Career_Fighter")["value"], bought);
}

TEST_F(Progression, PointsRaiseAnAttributeAndATrainingRunIsCollectedOnceThenRetriedForAVideo) {
  ok("load MainMenu");
  ok("set protected AbillityPoints int 50");
  // A single ticket pays for exactly one run, which is what leads the second StartTraining to the
  // notice offering a video.
  ok("set protected TrainingTickets int 1");
  ok("set protected Boosts int 2");
  ok("load Attributes");
  const std::string fighter = ok("get protected Player1")["value"];
  const double power = ok("get save " + fighter + ".txt?tag=Power")["value"];
  ok("press Abillity_Script.ADD_Abillity_Points_Power");
  EXPECT_EQ(ok("get protected AbillityPoints")["value"], 49);
  EXPECT_GT(static_cast<double>(ok("get save " + fighter + ".txt?tag=Power")["value"]), power);
  // Boosts exist twice: the protected key is the player's stock, and the tag of the same name in
  // the fighter's file is what he has been given.
  ok("press Boosts.Add_Boost_Points");
  EXPECT_EQ(ok("get save " + fighter + ".txt?tag=Boosts")["value"], 1);

  ok("press TrainingPoints.StartTraining");
  EXPECT_EQ(ok("get protected TrainingTickets")["value"], 0);
  // Waiting for the button instead of a set time keeps the test free of the run's length; 30
  // seconds is only the limit.
  ok("until button TrainingPoints.EndTraining 30");
  // Health is read when the run is over but not yet collected, so the rise can only come from
  // EndTraining and the wait after it.
  const double health = ok("get save " + fighter + ".txt?tag=Health")["value"];
  ok("press TrainingPoints.EndTraining");
  ok("wait 2.5");
  const double trained = ok("get save " + fighter + ".txt?tag=Health")["value"];
  EXPECT_GT(trained, health);
  // A refusal is wanted, so this goes through run; the default of true makes an answer without an
  // "ok" field fail too.
  EXPECT_EQ(run("press TrainingPoints.EndTraining").value("ok", true), false) << "collected once";

  // No ticket left: the notice offers a video, which pays one and starts the run with it.
  ok("press TrainingPoints.StartTraining");
  ok("wait 0.5");  // the notice slides in
  ok("press AdManager.Show_Tickets_Training");
  // Skip is waited for but not pressed: its appearance shows that the video is up, and the video
  // is then left to play.
  ok("until button HouseVideo.Skip 2");
  ok("wait 5.5");
  ok("until button TrainingPoints.EndTraining 30");
  // The ticket from the video is spent by the run it starts: 0 + 1 - 1 = 0.
  EXPECT_EQ(ok("get protected TrainingTickets")["value"], 0);
  // The panel's own video pays a retry without a ticket.
  ok("press TrainingPoints.RedoTraining");
  ok("until button HouseVideo.Skip 2");
  ok("wait 5.5");
  ok("until button TrainingPoints.EndTraining 30");
  // As with Health above, the value before collecting is the base, so the retry has to pay
  // something of its own.
  const double before_retry = ok("get save " + fighter + ".txt?tag=Speed")["value"];
  ok("press TrainingPoints.EndTraining");
  ok("wait 2.5");
  EXPECT_GT(static_cast<double>(ok("get save " + fighter + ".txt?tag=Speed")["value"]), before_retry);
}

TEST_F(Progression, AStyleIsHiredWithSilverAndAMoveRaisedWithGold) {
  ok("load MainMenu");
  // Silver and gold are set to the exact prices, 6000 for the style and 10 for the move, so a
  // balance of 0 proves that each was charged in full.
  ok("set protected Silver int 6000");
  ok("set protected Gold int 10");
  ok("load MoveSet");
  ok("press Moves_Custom.Buy_New_Style");  // the rookie opens on a locked style
  EXPECT_EQ(ok("get protected Silver")["value"], 0);
  const std::string fighter = ok("get protected Current_Career_Fighter")["value"];
  EXPECT_EQ(ok("get save " + fighter + ".txt?tag=fightingStyle")["value"], "K1");
  ok("press Moves_Custom.Move_StandUp_Btn_Pressed(0)");
  ok("press Moves_Custom.UpgradeMove");
  EXPECT_EQ(ok("get protected Gold")["value"], 0);
  // The quotes keep the key in one piece, since the tag "Head Kick" has a space in it.
  EXPECT_EQ(ok("get save 'ALL_MY_MOVES" + fighter + ".txt?tag=Head Kick'")["value"], 2);

  ok("load MoveSetOnline");
  EXPECT_EQ(ok("get protected Current_Career_Fighter")["value"], fighter)
      << "the online fighter is no career fighter";
}

}  // namespace
}  // namespace zub::testing
