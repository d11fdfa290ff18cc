// Which venue the game mode and the stage pick.
#include <gtest/gtest.h>

#include "fightflow/venue_rules.h"

namespace zub {
namespace {

// Short names for the expected results. A small venue comes without a colour; the other two take
// one as an argument.
constexpr VenueChoice small{Venue::small, VenueColour::none};
constexpr VenueChoice medium(VenueColour c) { return {Venue::medium, c}; }
constexpr VenueChoice big(VenueColour c) { return {Venue::big, c}; }

TEST(VenueRules, TheCareerClimbsFromTheClubToTheArena) {
  struct Case {
    int stage;  // as stored, from 0
    int draw;
    VenueChoice venue;
  };
  // Stages are stored from 0 and the rule counts from 1, so a stored 14 is s = 15. Multiples of
  // five can stand out from their neighbours: 15 is a medium night while 16 is small again, and 55
  // is in the big arena while 56 goes back to medium. Stage 10 is still small. The draw decides
  // the colour at a stored 90, where 1 gives blue and 2 gives red, whereas a stored 74 or 94 gives
  // yellow on a draw of 0.
  const Case cases[] = {
      {0, 0, small},
      {9, 0, small},
      {14, 0, medium(VenueColour::blue)},  // s = 15
      {15, 0, small},
      {19, 0, medium(VenueColour::red)},
      {29, 0, medium(VenueColour::green)},
      {30, 0, medium(VenueColour::blue)},
      {34, 0, medium(VenueColour::red)},
      {42, 0, medium(VenueColour::red)},
      {49, 0, medium(VenueColour::green)},
      {52, 0, medium(VenueColour::green)},
      {54, 0, big(VenueColour::red)},  // s = 55
      {55, 0, medium(VenueColour::green)},
      {59, 0, big(VenueColour::blue)},
      {64, 0, big(VenueColour::red_banners)},
      {69, 0, big(VenueColour::red_banners)},
      {70, 0, big(VenueColour::red)},
      {74, 0, big(VenueColour::yellow)},
      {90, 1, big(VenueColour::blue)},
      {90, 2, big(VenueColour::red)},
      {94, 0, big(VenueColour::yellow)},
      {100, 2, big(VenueColour::yellow)},
      {500, 2, big(VenueColour::yellow)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(choose_venue(GameMode::Career, {.career_stage = c.stage, .draw = c.draw}), c.venue) << c.stage;
}

TEST(VenueRules, LaddersAndOnlineEventsHaveTheirOwnNights) {
  EXPECT_EQ(choose_venue(GameMode::Rumble_Challenge, {.challenge_stage = 2}), medium(VenueColour::green));
  // The same stage number can give different colours on different ladders, so the mode has to be
  // part of the choice: stage 5 is yellow here and red in the next check.
  EXPECT_EQ(choose_venue(GameMode::Rumble_Challenge, {.challenge_stage = 5}), big(VenueColour::yellow));
  EXPECT_EQ(choose_venue(GameMode::LW_Challenge, {.challenge_stage = 5}), big(VenueColour::red));
  // A stage past the end of a ladder gives no choice at all, not the last venue. The tournament
  // below does the same at stage 3.
  EXPECT_EQ(choose_venue(GameMode::LW_Challenge, {.challenge_stage = 8}), std::nullopt);
  EXPECT_EQ(choose_venue(GameMode::MW_Tournament, {.tournament_stage = 1}), medium(VenueColour::blue));
  // The draw of 700 settles the colour here. It lies on the scale of hundreds that the quick fight
  // uses, not on the career's 1 and 2.
  EXPECT_EQ(choose_venue(GameMode::MW_Tournament, {.tournament_stage = 2, .draw = 700}),
            big(VenueColour::yellow));
  EXPECT_EQ(choose_venue(GameMode::MW_Tournament, {.tournament_stage = 3}), std::nullopt);
  EXPECT_EQ(choose_venue(GameMode::Multiplayer, {.online_event = 0}), small);
  EXPECT_EQ(choose_venue(GameMode::Multiplayer, {.online_event = 4}), medium(VenueColour::green));
  EXPECT_EQ(choose_venue(GameMode::Multiplayer, {.online_event = 12}), big(VenueColour::yellow));
}

TEST(VenueRules, AQuickFightDrawsTheArenasColourAndNoModeKeepsTheScenes) {
  // The draws sit on the borders between the colours: red ends at 332, blue begins at 333 and
  // yellow at 666.
  EXPECT_EQ(choose_venue(GameMode::QuickFight, {.draw = 332}), big(VenueColour::red));
  EXPECT_EQ(choose_venue(GameMode::QuickFight, {.draw = 333}), big(VenueColour::blue));
  EXPECT_EQ(choose_venue(GameMode::QuickFight, {.draw = 666}), big(VenueColour::yellow));
  // An empty result tells the caller to leave the scene's venue alone; a missing mode and the mode
  // None are treated alike.
  EXPECT_EQ(choose_venue(std::nullopt, {}), std::nullopt);
  EXPECT_EQ(choose_venue(GameMode::None, {}), std::nullopt);
}

}  // namespace
}  // namespace zub
