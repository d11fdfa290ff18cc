/*
 * Reads the running fight into a plain BotSight and holds sights back for the reaction time. look
 * fills one from the two fighters, the stick and the buttons on show; Memory then hands out the
 * oldest it keeps. When a fighter or a needed part of one is absent, the sight keeps its defaults
 * with fight false, on which BotPlayer lifts its fingers.
 */
#include "drive/bot_sight.h"

#include <algorithm>

#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/joystick.h"
#include "platform/ui/query.h"
#include "platform/ui/rect_transform.h"

namespace zub::drive {
namespace {

bool striking(const Animator& a) {
  const auto& s = a.current_state(2);
  return (!s.is_name("NoAttack") && !s.is_name("ExitAnim")) || a.get_integer("Attack") != 0;
}

// A full value of zero gives 0 instead of a division by zero; 30 of 120 gives 0.25.
float share(float value, float full) { return full > 0 ? std::clamp(value / full, 0.0f, 1.0f) : 0; }

}  // namespace

// Matches any part of an action and returns the first hit. The pointer leads into buttons, so it
// lasts only while this sight's list is unchanged.
const SeenButton* BotSight::find(std::string_view action) const {
  for (const SeenButton& b : buttons)
    if (b.action.find(action) != std::string::npos) return &b;
  return nullptr;
}
bool BotSight::has(std::string_view action) const { return find(action) != nullptr; }

BotSight look(Engine& engine, glm::vec2 screen) {
  BotSight s;
  Object* player = engine.find("Player1");
  Object* computer = engine.find("Player2");
  if (!player || !computer) return s;
  auto* pa = player->get<Animator>();
  auto* ca = computer->get<Animator>();
  auto* ph = player->get<HealthScript>();
  auto* ch = computer->get<HealthScript>();
  if (!pa || !ca || !ph || !ch) return s;
  s.fight = true;
  s.distance = glm::length(player->position() - computer->position());
  s.opponent_striking = striking(*ca);
  s.opponent_guarding = ca->get_bool("BlockUp");
  s.opponent_stunned = ch->CriticalDamageBool;
  s.own_striking = striking(*pa);
  s.stunned = ph->CriticalDamageBool;
  s.energy = share(ph->energy, ph->StartEnergy);
  s.life = share(ph->life, ph->StartLife);
  s.opponent_life = share(ch->life, ch->StartLife);
  if (auto* in = player->get<InputScript>())
    for (int i = 0; i < 3; ++i) {
      const StandUpButton& b = in->buttons.stand_up[i];
      s.specials[i] = b.shown ? b.kind : SpecialKind::none;
    }
  if (Object* stick = engine.find("Movement"))
    if (auto* j = stick->get<Joystick>(); j && j->rect()) {
      const Rect& r = j->rect()->screen_rect();
      s.stand_up = r.w > 0;
      // On a screen 1280 wide, a rect at x 64 with width 128 gives a centre of 0.1 and a radius of
      // 0.05.
      s.stick_centre = glm::vec2(r.x + r.w / 2, r.y + r.h / 2) / screen;
      s.stick_radius = glm::vec2(r.w / 2, r.h / 2) / screen;
    }
  for (const ui::ShownButton& b : ui::visible_buttons()) {
    if (!b.enabled || b.covered || b.leaves_game || b.actions.empty()) continue;
    glm::vec2 centre = glm::vec2(b.rect.x + b.rect.w / 2, b.rect.y + b.rect.h / 2) / screen;
    for (const std::string& a : b.actions) s.buttons.push_back({a, centre});
  }
  return s;
}

// With a delay of 12 it keeps 13 sights, so the front one is 12 frames old. Until the 14th push
// after a clear, the front stays the first sight pushed; seen needs at least one push before it.
void Memory::push(BotSight s) {
  sights_.push_back(std::move(s));
  while (static_cast<int>(sights_.size()) > delay_ + 1) sights_.pop_front();
}

}  // namespace zub::drive
