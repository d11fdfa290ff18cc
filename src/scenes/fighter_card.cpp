/*
 * Builds a fighter's card from UI nodes and returns pointers to its texts and flag image, which
 * start without content for the caller to fill. Rows hang from the card's top edge at fixed
 * offsets. A single align value, 0 or 1, mirrors the identity rows for a right-aligned card, and a
 * table drives the attribute rows below them.
 */
#include "scenes/fighter_card.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub {
namespace {

using namespace theme;

// One align value serves as anchor, pivot and text alignment, so at 0 the row hugs the card's left
// edge and at 1 its right edge.
Text* line(Object& card, const char* name, float top, float height, const TextStyle& style, float align,
           float width) {
  RectTransform* r = node(card, name);
  r->place({align, 1}, {align, 1}, {0, -top}, {width, height});
  Text* t = r->object().add<Text>();
  t->style = style;
  t->style.align = {align, 0.5f};
  t->style.best_fit = true;
  t->raycast_target = false;
  return t;
}

}  // namespace

ShownFighterLabels fighter_card(Object& parent, RectTransform*& placed, CardOptions options) {
  ShownFighterLabels labels;
  placed = node(parent, "Fighter card");
  placed->place({0.5f, 0.5f}, {0, 0}, options.size);
  Object& card = placed->object();
  const float align = options.right_aligned ? 1.0f : 0.0f;
  const float w = options.size.x;
  labels.identity.name = line(card, "Name", 0, 56, heading(56), align, w);
  labels.identity.surname = line(card, "Surname", 52, 36, heading(34, color::text_dim), align, w);
  // Flag and country on one line.
  RectTransform* flag = node(card, "Flag");
  // The flag is 42 wide and the country starts 52 from the same edge, which leaves a gap of 10 on
  // either side of the mirror.
  flag->place({align, 1}, {align, 1}, {0, -96}, {42, 28});
  labels.identity.flag = flag->object().add<Image>();
  labels.identity.flag->preserve_aspect = true;
  labels.identity.flag->raycast_target = false;
  // There is no picture yet, so the image stays disabled until a flag is known.
  labels.identity.flag->set_enabled(false);
  RectTransform* country = node(card, "Country");
  country->place({align, 1}, {align, 1}, {options.right_aligned ? -52.0f : 52.0f, -94}, {w - 52, 32});
  labels.identity.country = country->object().add<Text>();
  labels.identity.country->style = body(22, color::text_dim);
  labels.identity.country->style.align = {align, 0.5f};
  labels.identity.country->raycast_target = false;
  labels.identity.style = line(card, "Style", 130, 28, strong(20, color::red), align, w);
  labels.WeightClass = line(card, "Weight", 156, 26, body(19, color::text_dim), align, w);
  // A card without attributes leaves labels.attributes as constructed, so only the identity and
  // weight labels point at texts.
  if (!options.attributes) return labels;

  struct Row {
    const char* name;
    char32_t glyph;
    Text** value;
  };
  // Each row holds the address of its slot in labels, so the loop can store the text it creates.
  // The addresses are used only while this local is alive.
  const Row rows[] = {{"HEALTH", icon::health, &labels.attributes.Health},
                      {"POWER", icon::glove, &labels.attributes.Power},
                      {"SPEED", icon::next, &labels.attributes.Speed},
                      {"STAMINA", icon::energy, &labels.attributes.Stamina},
                      {"DEFENCE", icon::defence, &labels.attributes.Defence},
                      {"TOTAL", icon::star, &labels.attributes.TotalStrength}};
  // Five rows of 30 put the total at 194 + 150 = 344, and it ends at 374, inside the default
  // height of 380. A new row needs a taller card.
  float top = 194;
  for (const Row& row : rows) {
    // The total is known by its slot, not its caption, so the caption can change freely.
    const bool total = row.value == &labels.attributes.TotalStrength;
    RectTransform* r = node(card, row.name);
    r->place({0.5f, 1}, {0.5f, 1}, {0, -top}, {w, 30});
    if (total) {
      RectTransform* rule = node(r->object(), "Rule");
      rule->place({0.5f, 1}, {0.5f, 0.5f}, {0, 2}, {w, 1});
      flat(rule->object(), color::line)->raycast_target = false;
    }
    const glm::vec4 tone = total ? color::gold : color::text;
    icon_label(r->object(), row.glyph, 22, total ? color::gold : color::red, {0, 0, w - 28, 0})
        ->style.align = {0, 0.5f};
    label(r->object(), row.name, strong(18, total ? color::gold : color::text_dim), {34, 0, 90, 0})
        ->style.align = {0, 0.5f};
    Text* value = label(r->object(), "", figure(total ? 30 : 26, tone), {w - 120, 0, 0, 0});
    value->style.align = {1, 0.5f};
    *row.value = value;
    top += total ? 38 : 30;
  }
  return labels;
}

}  // namespace zub
