// The fight screen: both fighters' life with its recoverable part and their stamina, the critical
// icons, the clock and the round, the stick, the special buttons with their keys, the skip button of
// the walk-in and the round cards of the break.
#include <fmt/format.h>

#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fightflow/logo_wipe.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "scenes/fight_scene_parts.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/fight_controls.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub {
namespace {

constexpr float kBarWidth = 470;  // reference units: a fighter's full life
constexpr float kLifeHeight = 24, kEnergyHeight = 9;
constexpr glm::vec4 kRecovery = theme::color::rgb(0x6E1A20);  // the life that can come back
constexpr glm::vec4 kEnergy = theme::color::rgb(0xE8B23A);
constexpr glm::vec4 kTrack = theme::color::rgb(0x0B0C10, 0.78f);

// A bar that empties toward the outer edge of the screen; right is the opponent's side.
RectTransform* bar(Object& parent, const char* name, float y, float height, glm::vec4 colour, bool right) {
  RectTransform* r = theme::node(parent, name);
  const float edge = right ? 1.0f : 0.0f;
  r->place({edge, 1}, {edge, 1}, {right ? -12.0f : 12.0f, y}, {kBarWidth, height});
  theme::flat(r->object(), colour);
  return r;
}

HealthBars side(Object& screen, bool right) {
  HealthBars h;
  RectTransform* plate = theme::node(screen, right ? "OpponentBars" : "PlayerBars");
  const float edge = right ? 1.0f : 0.0f;
  plate->place({edge, 1}, {edge, 1}, {right ? -22.0f : 22.0f, -18}, {kBarWidth + 24, 92});
  Object& p = plate->object();
  theme::rounded(p, kTrack, 10);
  // The name and the life figure above the bars.
  RectTransform* title = theme::node(p, "Name");
  title->place({edge, 1}, {edge, 1}, {right ? -14.0f : 14.0f, -6}, {300, 36});
  TextStyle name_style = theme::heading(32);
  name_style.align = {edge, 0.5f};
  h.name = theme::label(title->object(), "", name_style);
  RectTransform* figure = theme::node(p, "LifeFigure");
  figure->place({1 - edge, 1}, {1 - edge, 1}, {right ? 56.0f : -56.0f, -6}, {120, 36});
  TextStyle figure_style = theme::figure(30, theme::color::text_dim);
  figure_style.align = {1 - edge, 0.5f};
  h.life_text = theme::label(figure->object(), "", figure_style);
  // The critical icon: white when fresh, red as the counter nears a stun.
  RectTransform* icon = theme::node(p, "Critical");
  icon->place({1 - edge, 1}, {1 - edge, 1}, {right ? 10.0f : -10.0f, -4}, {40, 40});
  h.body = theme::disc(theme::filler(icon->object(), "Disc")->object(), {1, 1, 1, 1});
  theme::icon_label(icon->object(), theme::icon::fighter, 30, theme::color::backdrop);
  // The bars: a track, the recoverable part, the life over it, the stamina under.
  bar(p, "LifeTrack", -46, kLifeHeight, theme::color::rgb(0x22252E), right);
  h.recovery = bar(p, "Recovery", -46, kLifeHeight, kRecovery, right);
  h.life = bar(p, "Life", -46, kLifeHeight, theme::color::red, right);
  bar(p, "EnergyTrack", -76, kEnergyHeight, theme::color::rgb(0x22252E), right);
  h.energy = bar(p, "Energy", -76, kEnergyHeight, kEnergy, right);
  return h;
}

Text* clock_plate(Object& screen, Text*& round) {
  RectTransform* r = theme::node(screen, "Clock");
  r->place({0.5f, 1}, {0.5f, 1}, {0, -14}, {150, 96});
  theme::rounded(r->object(), kTrack, 12);
  RectTransform* digits = theme::node(r->object(), "Digits");
  digits->place({0.5f, 1}, {0.5f, 1}, {0, -4}, {150, 62});
  Text* clock = theme::label(digits->object(), "5:00", theme::figure(60));
  RectTransform* under = theme::node(r->object(), "Round");
  under->place({0.5f, 0}, {0.5f, 0}, {0, 6}, {150, 26});
  round = theme::label(under->object(), "Round: 1", theme::heading(24, theme::color::gold));
  return clock;
}

// The round cards, shown in the break: a judge's scorecard with a column for each round under its
// number, the player's row above the opponent's, each named.
Object* score_board(Object& screen, std::vector<Text*>& player, std::vector<Text*>& opponent,
                    std::array<Text*, 2>& names) {
  constexpr float kNameWidth = 170, kCell = 80, kHeader = 26, kRow = 42;
  RectTransform* r = theme::node(screen, "ScoreBoard");
  r->place({0.5f, 1}, {0.5f, 1}, {0, -124}, {kNameWidth + 3 * kCell + 30, kHeader + 2 * kRow + 18});
  theme::rounded(r->object(), kTrack, 12);
  const float first_cell = -((3 * kCell + kNameWidth) / 2) + kNameWidth + kCell / 2;
  for (int round = 0; round < 3; ++round) {
    RectTransform* head = theme::node(r->object(), "Round");
    head->place({0.5f, 1}, {0.5f, 1}, {first_cell + round * kCell, -8}, {kCell, kHeader});
    theme::label(head->object(), fmt::format("R{}", round + 1), theme::heading(20, theme::color::gold));
  }
  for (int row = 0; row < 2; ++row) {
    const float y = -8 - kHeader - row * kRow;
    RectTransform* name = theme::node(r->object(), "Name");
    name->place({0, 1}, {0, 1}, {18, y}, {kNameWidth - 10, kRow - 4});
    TextStyle style = theme::heading(24, row ? theme::color::text_dim : theme::color::text);
    style.align = {0, 0.5f};
    names[static_cast<std::size_t>(row)] = theme::label(name->object(), "", style);
    for (int round = 0; round < 3; ++round) {
      RectTransform* cell = theme::node(r->object(), "Card");
      cell->place({0.5f, 1}, {0.5f, 1}, {first_cell + round * kCell, y}, {kCell - 4, kRow - 4});
      Text* t = theme::label(cell->object(), "",
                             theme::figure(34, row ? theme::color::text_dim : theme::color::text));
      t->object().set_active(false);
      (row ? opponent : player).push_back(t);
    }
  }
  r->object().set_active(false);
  return &r->object();
}

// Shows the special buttons that the player has earned; the awards and the presses set them.
class SpecialButtonsShown : public Component {
 public:
  InputScript* input = nullptr;
  void LateUpdate() override {
    for (std::size_t i = 0; i < 3; ++i)
      if (Button* b = input->SuperPunchBtn[i]) b->object().set_active(input->buttons.stand_up[i].shown);
  }
};

}  // namespace

void HealthBars::bind(HealthScript& health) const {
  health.My_LifeBar_Rect = life;
  health.HealthBGBorder = recovery;
  health.EnergyBar_Transform = energy;
  health.LifeText = life_text;
  health.BodyImage = body;
}

FightHud build_fight_hud(Scene& scene) {
  FightHud hud;
  Object* root = scene.create("FightScreen");
  hud.canvas = root->add<Canvas>();
  RectTransform* bars = theme::filler(*root, "Bars");
  hud.bars = &bars->object();
  hud.player = side(*hud.bars, false);
  hud.opponent = side(*hud.bars, true);
  hud.clock = clock_plate(*root, hud.round);
  hud.clock_plate = hud.clock->object().parent()->parent();
  hud.score = score_board(*root, hud.player_cards, hud.opponent_cards, hud.score_names);
  RectTransform* controls = theme::filler(*root, "Controls");
  hud.controls = &controls->object();
  hud.stick = &theme::stick(*hud.controls)->object();
  // The game's mark that sweeps over the cut to the ring and to the corners.
  RectTransform* logo = theme::node(*root, "LogoWipe");
  logo->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 310});
  Image* mark = logo->object().add<Image>();
  mark->sprite = Sprite::load("Logo/zub");
  mark->preserve_aspect = true;
  logo->object().add<LogoWipe>();
  logo->object().set_active(false);
  hud.logo = &logo->object();
  hud.skip = theme::button(*root, theme::ButtonKind::secondary, "SKIP", {168, 60}, theme::icon::next);
  hud.skip->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-28, 28}, {168, 60});
  return hud;
}

void build_special_buttons(FightHud& hud, InputScript& player) {
  // Three buttons in an arc at the bottom right, below the part of the screen that takes punches.
  const glm::vec2 at[3] = {{-300, 80}, {-180, 80}, {-70, 170}};
  for (int i = 0; i < 3; ++i) {
    const std::string key = std::to_string(i + 1);
    Button* b = theme::action_button(*hud.controls, theme::icon::glove, "SPECIAL", key, "special" + key, 104);
    b->object().get<RectTransform>()->place({1, 0}, {0.5f, 0.5f}, at[i], {104, 104});
    if (i == 0) ZUB_ACTION(b, InputScript, &player, SuperBtn1);
    if (i == 1) ZUB_ACTION(b, InputScript, &player, SuperBtn2);
    if (i == 2) ZUB_ACTION(b, InputScript, &player, SuperBtn3);
    b->object().set_active(false);
    player.SuperPunchBtn[static_cast<std::size_t>(i)] = b;
  }
  hud.controls->add<SpecialButtonsShown>()->input = &player;
}

}  // namespace zub
