// The online menu's league panel: the online fighter's attributes raised by his boosts, a permanent
// boost bought by touch and refused once none is left; and the developers' wipe of every save.
#include "online_fixture.h"
#include "platform/input/input.h"

namespace zub::testing {
namespace {

using OnlineLeague = OnlineDriveTest;

TEST_F(OnlineLeague, APermanentBoostRaisesTheShownAttributesUntilNoneIsLeft) {
  ok("set save My_Multiplayer_Fighter.txt?tag=Name string My_Multiplayer_Fighter");
  ok("set save My_Multiplayer_Fighter.txt?tag=Boosts int 2");
  ok("set protected PermanentBoostMy_Multiplayer_Fighter int 3");
  ok("set protected PermanentBoosts int 1");
  ok("load Multiplayer");
  ok("until text \"10500\" 2");  // the template's total of 10000, raised by 3 % and 2 %
  EXPECT_EQ(get_int("protected", "PermanentBoosts"), 1);

  ok("press LeaguePanel.PermanentBoost");
  ok("until text \"10600\" 1");
  EXPECT_EQ(get_int("protected", "PermanentBoosts"), 0);
  EXPECT_EQ(get_int("protected", "PermanentBoostMy_Multiplayer_Fighter"), 4);
  EXPECT_EQ(ok("get protected Player1")["value"], "My_Multiplayer_Fighter");

  ok("press LeaguePanel.PermanentBoost");
  ok("until text \"NO PERMANENT BOOSTS\" 1");
  EXPECT_EQ(get_int("protected", "PermanentBoostMy_Multiplayer_Fighter"), 4);
  EXPECT_EQ(get_int("protected", "PermanentBoosts"), 0) << "never below nothing";
}

TEST_F(OnlineLeague, OnlyDevelopersSeeTheWipeAndItLeavesNoSaveBehind) {
  ok("load Multiplayer");
  ok("wait 0.2");
  EXPECT_EQ(ok("screen")["buttons"].dump().find("ResetSaves"), std::string::npos);

  input().set_developer_keys(true);
  ok("set protected Gold int 777");
  ok("set plain CountryCode string DE");
  ok("set save ALL_MY_GLOVES.txt?tag=Red string Red");
  ok("load Multiplayer");
  ok("press LoadLevel.LoadLevelFunc(ResetSaves)");
  ok("until scene MovieScene 5");
  input().set_developer_keys(false);
  EXPECT_TRUE(ok("get plain CountryCode")["value"].is_null());
  EXPECT_TRUE(ok("get save ALL_MY_GLOVES.txt?tag=Red")["value"].is_null());
  EXPECT_NE(get_int("protected", "Gold"), 777);
}

}  // namespace
}  // namespace zub::testing
