#pragma once
// What the scripted player sees of the fight, as a person at the screen would: how far apart the
// fighters stand, whether the opponent is throwing or guarding, the bars, the stick and the buttons on
// show. The player reacts to what he saw a moment ago, so sights are kept for the reaction time.
#include <glm/glm.hpp>

#include <deque>
#include <string>
#include <vector>

#include "fight/special_buttons.h"

namespace zub {
class Engine;
}

namespace zub::drive {

struct SeenButton {
  std::string action;
  glm::vec2 at{0};  // its centre, fractions of the screen
};

struct BotSight {
  bool fight = false;     // both fighters are in the scene
  bool stand_up = false;  // the stick is on show: the player may walk and strike
  float distance = 0;     // metres between the fighters
  bool opponent_striking = false;
  bool opponent_guarding = false;
  bool opponent_stunned = false;
  bool own_striking = false;
  bool stunned = false;  // the player staggers
  float energy = 1;      // stamina, a fraction of the full bar
  float life = 1, opponent_life = 1;
  bool on_ground = false, on_top = false;
  std::array<SpecialKind, 3> specials{};  // what each stand-up special button carries, none when hidden
  glm::vec2 stick_centre{0}, stick_radius{0};
  std::vector<SeenButton> buttons;  // visible and enabled
  bool has(std::string_view action) const;
  const SeenButton* find(std::string_view action) const;
};

// Looks at the running scene; screen is the window size in pixels.
BotSight look(Engine& engine, glm::vec2 screen);

// Sights over the reaction time: push one a frame, read the one from that many frames ago.
class Memory {
 public:
  explicit Memory(int delay_frames) : delay_(delay_frames) {}
  void push(BotSight s);
  const BotSight& seen() const { return sights_.front(); }
  void clear() { sights_.clear(); }

 private:
  int delay_;
  std::deque<BotSight> sights_;
};

}  // namespace zub::drive
