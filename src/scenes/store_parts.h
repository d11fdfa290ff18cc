#pragma once
// What the progression screens share: the fighter of the next fight on the stage at the left, the
// room at the right where a screen lays out its panel, a card that steps through offers with two
// arrows, and the sounds of a purchase.
#include <functional>
#include <string>

#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/fighter_plate.h"
#include "scenes/theme/fighter_stage.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/screen_frame.h"
#include "scenes/theme/tabs.h"

namespace zub {

class Button;
class Text;

namespace store_parts {

inline constexpr float kMargin = 28;
inline constexpr float kHeader = 116;  // the frame's header and the gap under it
inline constexpr float kPanelWidth = 600;

// The fighter of the next fight ("Player1", else the career fighter), shown dressed on the stage. A
// store previews an item on him by changing a copy of his record.
class ShownPlayer : public Component {
 public:
  FighterDisplay display;
  theme::FighterPlate plate;
  FighterStats record;                     // as read from his file
  bool turning = false;                    // he turns slowly on the spot, to show his back too
  static constexpr float kTurnSpeed = 40;  // degrees a second

  void Start() override;
  void Update() override;
  // Reads him again and shows him as he is.
  void reload();
  // Shows him wearing what `change` puts on a copy of his record.
  void preview(const std::function<void(FighterStats&)>& change);
};

struct Screen {
  theme::ScreenFrame frame;
  RectTransform* panel = nullptr;   // the right-hand room, full height under the header
  float panel_width = kPanelWidth;  // its width, narrower on a narrow screen
  Object* game = nullptr;           // holds the screen's components
  theme::FighterStage stage;        // the fighter stands at its one anchor
  float fighter_x = 0.3f;           // his place, a fraction of the screen's width
  RectTransform* top = nullptr;     // the strip under the header, when one was asked for
};

// The frame with its wallet labels, the hub behind the way back, the stage and the panel's room.
// `top` reserves that much room under the header, across the whole width, for a strip of tabs.
Screen screen(Scene& scene, const std::string& title, const std::string& back_to, bool show_silver = true,
              float top = 0);

// The weight-class tabs across the panel's top, and the arrows on both sides of the stage that step
// through the class's fighters: for a screen that shows one of the player's own fighters. `Browser` has
// WeightClass_Counter, ChangeWeightClass(c), on_weight_class and Player1SwipeL/R; `type` names its
// actions.
template <class Browser>
void fighter_browsing(Screen& s, Object& panel, float w, float tabs_height, Browser* screen,
                      const char* type) {
  theme::TabStrip* tabs = theme::tab_strip(panel, {"LIGHT", "MIDDLE", "HEAVY"}, 0, w);
  tabs->object().template get<RectTransform>()->place({0.5f, 1}, {0.5f, 1}, {0, 0}, {w, tabs_height});
  tabs->on_select = [screen](int c) {
    if (screen->WeightClass_Counter != c) screen->ChangeWeightClass(c);
  };
  screen->on_weight_class = [tabs](int c) {
    if (tabs->selected() != c) tabs->Select(c);
  };
  Button* left = theme::icon_button(*s.frame.root, theme::icon::previous, "PREVIOUS FIGHTER", {72, 72});
  left->object().template get<RectTransform>()->place({0, 0.5f}, {0, 0.5f}, {kMargin, -20}, {72, 72});
  left->add_action(action_name(type, "Player1SwipeL"), [screen] { screen->Player1SwipeL(); });
  const float units_wide = 720 * theme::screen_aspect();
  Button* right = theme::icon_button(*s.frame.root, theme::icon::next, "NEXT FIGHTER", {72, 72});
  right->object().template get<RectTransform>()->place(
      {0, 0.5f}, {0, 0.5f}, {units_wide - w - 2 * kMargin - 72 - 8, -20}, {72, 72});
  right->add_action(action_name(type, "Player1SwipeR"), [screen] { screen->Player1SwipeR(); });
}

// The refusal sound on an object of its own, and a sound that a store plays on its own object.
Object* refusal_sound(Object& game);
void give_sound(Object& on, const char* clip);

// A dark panel of the given size at a point of its parent (anchor and pivot alike).
RectTransform* card(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size);
// A line of text in a box of its parent.
Text* line(Object& parent, const std::string& text, const TextStyle& style, glm::vec2 anchor, glm::vec2 at,
           glm::vec2 size);
// Two round arrow buttons at the left and right edge of a card, vertically at `y` (a fraction).
std::pair<Button*, Button*> arrows(Object& card, float y = 0.5f);
// A price: a currency glyph and the figure; returns the figure.
Text* price(Object& parent, glm::vec2 anchor, glm::vec2 at, bool gold, float size = 40);

}  // namespace store_parts
}  // namespace zub

namespace zub::store_parts {
// The shown player on the screen's stage, with his name plate under him.
ShownPlayer* shown_player(Screen& screen);
}  // namespace zub::store_parts

namespace zub::store_parts {
// A notice (theme) that the game's components open by showing its object, closed at first.
Object* hidden_notice(Object& parent, const std::string& title, const std::string& message,
                      bool reward = false);
}  // namespace zub::store_parts
