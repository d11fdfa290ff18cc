/*
 * Turns a game mode and the player's progress into a venue and its colour. choose_venue looks up
 * the kind of the mode and hands the matching progress number to the career, online or challenge
 * ladder; quick fights and tournaments are settled in place. Nothing is stored between calls, and
 * chance enters only through the draw in the setup, so the same setup gives the same colour again.
 * An empty result means that no venue is chosen.
 */
#include "fightflow/venue_rules.h"

namespace zub {
namespace {

constexpr VenueChoice small{Venue::small, VenueColour::none};
constexpr VenueChoice medium(VenueColour c) { return {Venue::medium, c}; }
constexpr VenueChoice big(VenueColour c) { return {Venue::big, c}; }

// The career's ladder by s, the stage counted from 1; every fifth stage is a bigger night.
VenueChoice career(int s, int draw) {
  const bool x5 = s % 5 == 0;
  if (s <= 10) return small;
  if (s <= 30) {
    // Stages 11 to 30 leave the small club only at 15 (blue), 20 (red), 25 (blue) and 30 (green).
    if (!x5) return small;
    if (s == 20) return medium(VenueColour::red);
    return medium(s == 30 ? VenueColour::green : VenueColour::blue);
  }
  if (s < 40) return medium(s == 35 ? VenueColour::red : VenueColour::blue);
  if (s <= 50) return medium(x5 ? VenueColour::green : VenueColour::red);
  if (s < 60) return s == 55 ? big(VenueColour::red) : medium(VenueColour::green);
  // Covers 60 to 69 without 65, which fails both halves and falls to the next line, where it
  // shares the banners with 70.
  if (s < 65 || (s < 70 && !x5)) return big(VenueColour::blue);
  if (s == 65 || s == 70) return big(VenueColour::red_banners);
  if (s < 90) return big(x5 ? VenueColour::yellow : VenueColour::red);
  // This leaves 91 to 94 and 96 to 99 for the draw below.
  if (s == 90 || s == 95 || s >= 100) return big(VenueColour::yellow);
  // Four draws: two blue, two red.
  return big(draw % 4 < 2 ? VenueColour::blue : VenueColour::red);
}

std::optional<VenueChoice> challenge(int stage, bool zombie) {
  switch (stage) {
    case 0:
      return small;
    case 1:
      return medium(zombie ? VenueColour::green : VenueColour::blue);
    case 2:
      return medium(zombie ? VenueColour::green : VenueColour::red);
    case 3:
      return medium(VenueColour::green);
    case 4:
    case 5:
      return big(zombie ? VenueColour::yellow : VenueColour::red);
    case 6:
    case 7:
      return big(VenueColour::yellow);
    default:
      return std::nullopt;
  }
}

std::optional<VenueChoice> online(int event) {
  if (event <= 1) return small;
  switch (event) {
    case 2:
      return medium(VenueColour::red);
    case 3:
      return medium(VenueColour::blue);
    case 4:
      return medium(VenueColour::green);
    case 5:
      return big(VenueColour::blue);
    case 6:
      return big(VenueColour::red);
    default:
      return big(VenueColour::yellow);
  }
}

}  // namespace

VenueColour drawn_big_colour(int draw) {
  // Red takes 0 to 332 and blue 333 to 665, 333 numbers each; yellow gets the 334 from 666 to 999.
  if (draw <= 332) return VenueColour::red;
  return draw <= 665 ? VenueColour::blue : VenueColour::yellow;
}

std::optional<VenueChoice> choose_venue(std::optional<GameMode> mode, const VenueSetup& s) {
  if (!mode) return std::nullopt;
  switch (game_mode_info(*mode).kind) {
    case GameModeKind::career:
      // The setup counts stages from 0 and the ladder from 1: a career_stage of 14 is stage 15,
      // the first night in the medium hall.
      return career(s.career_stage + 1, s.draw);
    case GameModeKind::quick_fight:
      return big(drawn_big_colour(s.draw));
    case GameModeKind::online:
      return online(s.online_event);
    case GameModeKind::challenge:
      return challenge(s.challenge_stage, *mode == GameMode::Rumble_Challenge);
    case GameModeKind::tournament:
      if (s.tournament_stage == 0) return small;
      if (s.tournament_stage == 1) return medium(VenueColour::blue);
      if (s.tournament_stage == 2) return big(drawn_big_colour(s.draw));
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace zub
