#pragma once
// A player who takes one fighter up the career through the game's own screens, by touches: he fights
// the next stage with a scripted fighter, opens each page box, and between fights spends what he has
// earned in the store, on the attribute screen and in the club. Every step goes through the driver,
// as a person's touches would; the stores are only read.
#include <string>

#include "career_run/spending.h"
#include "career_run/stage_log.h"
#include "drive/driver.h"
#include "progression/pack_store.h"

namespace zub::career_run {

class CareerPlayer {
 public:
  // `bot` is the driver's scripted way of fighting (boxer, masher, ...).
  CareerPlayer(drive::Driver& driver, std::string bot, PackLists packs);

  // From the start-up scene to the career map, past the welcome.
  void open_career();
  // Spends, fights once and comes back to the map: what happened. The fight is the next stage, except
  // at a wall (a stage lost kWallLosses times in a row), where he first fights the last stage he won
  // again a few times, as a person would, for the silver that a win pays and a loss mostly does not.
  StageRecord play_next_stage();
  int stage();  // stages won so far

 private:
  drive::Json must(const std::string& line);
  bool try_press(const std::string& action);
  bool has_enabled_button(const std::string& action);
  void go_to(const std::string& scene);
  int protected_int(const std::string& key);
  int save_int(const std::string& path);
  Attributes attributes();
  int fighter_boosts_now();  // boosts on the career fighter for his next fight

  void open_boxes();
  void shop(bool before_replay);
  void buy_packs(const std::string& kind, const std::vector<Pack>& packs, std::vector<int> picks);
  void raise_attributes();
  void train();
  void put_on_boosts(int count);
  void put_on_permanent_boosts();

  drive::Driver& driver_;
  std::string bot_;
  PackLists packs_;
  std::string fighter_;  // the career fighter's save name
  int losses_here_ = 0;  // losses in a row at the next stage
  int last_stage_ = -1;
  int replays_left_ = 0;  // won stages to fight again for their silver before the next try
};

}  // namespace zub::career_run
