/*
 * Builds one row per attribute from a table that pairs a name with the screen method that raises
 * it. The loop hands each row's figure and bar to the screen and ties its button to the method, so
 * a press goes straight to Abillity_Script.
 */
#include <array>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/attributes_parts.h"
#include "scenes/theme/bars.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::attributes_parts {

float attribute_rows(Abillity_Script& screen, Object& parent, float width, float top) {
  constexpr float kRow = 62;
  struct Row {
    const char* name;
    // Copied into the button's action, since the table is gone once this function returns; the
    // screen is held by address and must outlive the buttons.
    void (Abillity_Script::*raise)();
    const char* action;
  };
  // A row's place here is also its index in the screen's values and bars, so the order must match
  // the one Abillity_Script uses.
  const std::array<Row, 5> rows{{
      {"HEALTH", &Abillity_Script::ADD_Abillity_Points_Health, "Abillity_Script.ADD_Abillity_Points_Health"},
      {"POWER", &Abillity_Script::ADD_Abillity_Points_Power, "Abillity_Script.ADD_Abillity_Points_Power"},
      {"STAMINA", &Abillity_Script::ADD_Abillity_Points_Stamina,
       "Abillity_Script.ADD_Abillity_Points_Stamina"},
      {"SPEED", &Abillity_Script::ADD_Abillity_Points_Speed, "Abillity_Script.ADD_Abillity_Points_Speed"},
      {"DEFENCE", &Abillity_Script::ADD_Abillity_Points_Defense,
       "Abillity_Script.ADD_Abillity_Points_Defense"},
  }};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RectTransform* r = theme::node(parent, rows[i].name);
    // With top at 74, the third row starts 74 + 2 * 62 = 198 below the parent's top edge; the 6
    // taken off the height is the gap between rows.
    r->place({0.5f, 1}, {0.5f, 1}, {0, -(top + static_cast<float>(i) * kRow)}, {width, kRow - 6});
    theme::AttributeBar bar = theme::attribute_bar(r->object(), rows[i].name, 0, 2000, width - 80, i == 0);
    bar.rect->place({0, 0.5f}, {0, 0.5f}, {0, 0}, {width - 80, kRow - 6});
    screen.values[i] = bar.value;
    screen.bars[i] = bar.fill;
    Button* raise =
        theme::icon_button(r->object(), theme::icon::plus, std::string("RAISE ") + rows[i].name, {62, 56});
    raise->object().get<RectTransform>()->place({1, 0.5f}, {1, 0.5f}, {0, 0}, {62, 56});
    // The button's action is the screen's own operation, named as it is.
    raise->add_action(rows[i].action,
                      [target = &screen, raise_it = rows[i].raise] { (target->*raise_it)(); });
  }
  return static_cast<float>(rows.size()) * kRow;
}

}  // namespace zub::attributes_parts
