// The quick fight's offer to buy the shown fighter for the old coins: there only while coins cover
// him, paid once, and the fighter owned from then on.
#include "game_fixture.h"

namespace zub::testing {
namespace {

class VersusUnlock : public GameTest {
 protected:
  void open() {
    ok("load MainMenu");
    ok("wait 0.2");
    ok("set save Current_GameMode.txt?tag=Name string QuickFight");
    ok("load CharacterScene");
    ok("wait 0.5");
  }
  int coins() {
    const drive::Json v = ok("get protected Coins")["value"];
    return v.is_number() ? v.get<int>() : 0;
  }
};

TEST_F(VersusUnlock, CoinsBuyTheShownFighterOnceAndWithoutCoinsNothingIsOffered) {
  open();
  EXPECT_FALSE(has_button("UnlockFighter.UnlockFighterFunc")) << "no coins, no offer";
  ok("set protected Coins int 100000");
  ok("wait 0.1");
  EXPECT_FALSE(has_button("UnlockFighter.UnlockFighterFunc")) << "the first fighter is not for sale";
  // On to one that the store sells.
  for (int i = 0; i < 30 && !has_button("UnlockFighter.UnlockFighterFunc"); ++i)
    ok("press SelectionScene.Player1SwipeR");
  ASSERT_TRUE(has_button("UnlockFighter.UnlockFighterFunc"));
  const std::string name = ok("get protected Player1")["value"].get<std::string>();
  ok("press UnlockFighter.UnlockFighterFunc");
  const int left = coins();
  EXPECT_LT(left, 100000);
  EXPECT_EQ(ok("get save ALL_MY_FIGHTERS.txt?tag=" + name)["value"], name);
  ok("wait 0.1");
  EXPECT_FALSE(has_button("UnlockFighter.UnlockFighterFunc")) << "he is owned now";
  EXPECT_TRUE(has_button("SelectionScene.Player1SwipeR"));
}

}  // namespace
}  // namespace zub::testing
