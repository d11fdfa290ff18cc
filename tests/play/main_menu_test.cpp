// The main menu as a new player meets it: the first start's stored values, the career fighter, the
// ways out that exist, the options and the question before quitting.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game_fixture.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"

namespace zub::testing {
namespace {

using MainMenu = GameTest;

// Every value of the three stores, by store and key.
std::map<std::string, StoredValue> snapshot(Stores& s) {
  // The store's name in front keeps equal keys of different stores apart in the one map.
  std::map<std::string, StoredValue> all;
  // Dereferencing without a check relies on keys() naming only values that get() then finds in the
  // same store.
  for (const auto& key : s.protected_prefs().keys()) all["protected " + key] = *s.protected_prefs().get(key);
  for (const auto& key : s.plain_prefs().keys()) all["plain " + key] = *s.plain_prefs().get(key);
  for (const auto& file : s.saves().files())
    for (const auto& tag : s.saves().tags(file)) {
      // Joins file and tag back into the full path that get() takes.
      const std::string path = file + "?tag=" + tag;
      all["save " + path] = *s.saves().get(path);
    }
  return all;
}

// The fixture empties the data folder before each test, so the first load here really is a first
// start.
TEST_F(MainMenu, ANewInstallationEndsWithTheFirstStartValuesAndASecondStartChangesNone) {
  ok("load MainMenu");
  ok("wait 0.5");
  // Each name already holds the store and the key, as the driver's "get" command takes them.
  const std::pair<const char*, drive::Json> expected[] = {
      {"protected VeryFirstTime", 1},
      {"protected VeryFirstTime2", 1},
      {"protected Created_Fighter", 1},
      {"protected Player1", "Vusk"},
      {"protected Player2", "Amrado"},
      {"protected AbillityPoints", 0},
      {"protected Current_Career_Fighter", "My_LW_Fighter"},
      {"plain MenuScene", "Career"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(ok(std::string("get ") + key)["value"], value) << key;
  for (const char* fighter : {"My_LW_Fighter", "My_MW_Fighter", "My_HW_Fighter", "My_Multiplayer_Fighter"}) {
    const std::string name(fighter);
    EXPECT_EQ(ok("get save " + name + ".txt?tag=Name")["value"], name);
    EXPECT_EQ(ok("get save ALL_MY_FIGHTERS.txt?tag=" + name)["value"], name);
  }
  // The loop above would not notice an additional tag; the count does.
  EXPECT_EQ(stores().saves().tags("ALL_MY_FIGHTERS.txt").size(), 4u) << "exactly the four owned tags";

  // Copies the values, since start() destroys the stores and boots new ones on the same folder.
  // stores() has to be called again afterwards; a reference kept from before would dangle.
  const auto first = snapshot(stores());
  // A second start of the game on the same stores, and the menu loaded again within it.
  start();
  ok("load MainMenu");
  ok("wait 0.5");
  ok("load MainMenu");
  ok("wait 0.5");
  EXPECT_EQ(snapshot(stores()), first);
}

TEST_F(MainMenu, LegacyCoinsTurnIntoSilverOnceWithAThankYou) {
  // 115 is not a multiple of ten, so the expected 11 also shows that the remainder is dropped, not
  // rounded up.
  ok("set protected Coins int 115");
  ok("load MainMenu");
  ok("wait 0.5");
  EXPECT_EQ(ok("get protected Silver")["value"], 11);
  ok("until text 'Your coins are now 11 silver.' 1");
  // Dismissing also clears the message, so that the zero after the second load can only mean that
  // no new one appeared.
  EXPECT_GE(ok("dismiss")["dismissed"].get<int>(), 1);
  ok("load MainMenu");
  ok("wait 0.5");
  EXPECT_EQ(ok("dismiss")["dismissed"], 0) << "once";
}

TEST_F(MainMenu, ShowsTheCareerFighterTheWalletAndOnlyWaysToScreensThatExist) {
  // Both amounts are stored before the load, so the menu has them when it opens.
  ok("set protected Gold int 1234567");
  ok("set protected Silver int -45");
  ok("load MainMenu");
  ok("wait 0.5");
  const drive::Json screen = ok("screen");
  std::set<std::string> texts;
  for (const auto& t : screen["texts"]) {
    texts.insert(t["text"]);
    EXPECT_FALSE(t["clipped"].get<bool>()) << t.dump();
  }
  EXPECT_TRUE(texts.count("1.234.567")) << "gold grouped by thousands";
  EXPECT_TRUE(texts.count("-45")) << "a minus sign is not a digit";
  EXPECT_TRUE(texts.count("Rookie Lightweight")) << screen.dump();
  for (const auto& b : screen["buttons"])
    for (const auto& a : b["actions"]) {
      const std::string action = a;
      const auto open = action.find("LoadLevelFunc(");
      if (open == std::string::npos) continue;
      // Takes the name between the parentheses: 14 is the length of "LoadLevelFunc(", and 15 adds
      // the closing one. For "LoadLevel.LoadLevelFunc(Career)", open is 10 and the size 31, so 6
      // characters from position 24 give "Career".
      const std::string target = action.substr(open + 14, action.size() - open - 15);
      // The driver runs the game inside the test's process, so the engine can be asked directly.
      EXPECT_TRUE(Engine::has_scene(target)) << action;
    }
  EXPECT_EQ(ok("stats")["missing"].size(), 0u);
}

TEST_F(MainMenu, AWayToAModeStoresTheModeAndAScreenLeadsBackToTheMenu) {
  ok("load MainMenu");
  ok("wait 0.5");
  ok("press LoadLevel.LoadLevelFunc(Customization)");
  ok("until scene Customization 10");
  // A new installation stores "Career" here, as the first test expects, so "MainMenu" shows that
  // the press wrote it.
  EXPECT_EQ(ok("get plain MenuScene")["value"], "MainMenu");
  ok("wait 0.3");
  // The first back closes the editor's welcome, the second leaves.
  ok("back");
  ok("wait 0.3");
  ok("back");
  ok("until scene MainMenu 10");
  ok("wait 0.5");
  ok("press LoadLevel.LoadLevelFunc(Career)");
  // Read before waiting for the scene: the mode must be stored by the press itself, not by the
  // scene it leads to.
  EXPECT_EQ(ok("get save Current_GameMode.txt?tag=Name")["value"], "Career");
  ok("until scene Career 10");
}

TEST_F(MainMenu, TheBackKeyAsksBeforeQuittingAndClosesTheQuestionAgain) {
  ok("load MainMenu");
  ok("wait 0.5");
  // Checked before the key is pressed, so that finding the button later can be put down to the
  // key.
  EXPECT_FALSE(has_button("EXITgame.ExitGame"));
  ok("back");
  ok("wait 0.5");
  EXPECT_TRUE(has_button("EXITgame.ExitGame"));
  ok("back");
  ok("wait 0.5");
  EXPECT_FALSE(has_button("EXITgame.ExitGame"));
  // The second back must only close the question; leaving the menu would also make the button
  // vanish.
  EXPECT_EQ(ok("screen")["scene"], "MainMenu");
}

TEST_F(MainMenu, OptionsSwitchSoundAndMusicAndTheBackKeyClosesThem) {
  ok("load MainMenu");
  ok("press MenuOptions.Open");
  ok("wait 0.5");
  ok("press MenuOptions.ToggleSound");
  ok("press MenuOptions.ToggleMusic");
  // On fresh stores one press leaves 1 in each setting; a second press on sound brings it back to
  // 0, so the button works both ways.
  EXPECT_EQ(ok("get protected SoundSetting")["value"], 1);
  EXPECT_EQ(ok("get protected MusicSetting")["value"], 1);
  ok("press MenuOptions.ToggleSound");
  EXPECT_EQ(ok("get protected SoundSetting")["value"], 0);
  ok("back");
  ok("wait 0.5");
  EXPECT_FALSE(has_button("MenuOptions.ToggleSound"));
  // With no panel open the same key brings up the quit question, so its absence shows that one
  // press did one thing.
  EXPECT_FALSE(has_button("EXITgame.ExitGame")) << "the key closed the panel, not more";
}

}  // namespace
}  // namespace zub::testing
