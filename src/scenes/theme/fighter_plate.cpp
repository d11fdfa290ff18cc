/*
 * Builds a name plate once and refills it through set(). fighter_plate() creates the objects with
 * empty texts and returns a struct of pointers into them, so copies of the struct drive the same
 * plate. The flag and the detail text have no fixed place: set() measures the new text and moves
 * both, which is why changing detail->text directly would leave the line off centre.
 */
#include "scenes/theme/fighter_plate.h"

#include <algorithm>

#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::theme {
namespace {

constexpr float kWidth = 520;
constexpr glm::vec2 kFlag{48, 32};
constexpr float kFlagGap = 14;

}  // namespace

void FighterPlate::set(const std::string& shown_name, const std::string& detail_text,
                       const std::string& country) {
  name->text = shown_name;
  detail->text = detail_text;
  flag->sprite = country.empty() ? nullptr : Sprite::load("Flags/" + country);
  Object& box = *flag->object().parent();
  // The box carries the border behind the picture, so the whole box is switched off; otherwise an
  // empty frame would remain.
  box.set_active(flag->sprite != nullptr);
  // The flag and the words are centred together.
  const float words = std::min(layout_text(detail_text, detail->style, {1e4f, 1e4f}, 1).extent.x, kWidth);
  const float flag_w = flag->sprite ? kFlag.x + kFlagGap : 0;
  // Detail text 200 wide with a flag (48 + 14) gives 129, so the words start at 191. Text that
  // fills the width gives 0, and the words still start after the flag.
  const float left = std::max(0.0f, (kWidth - words - flag_w) * 0.5f);
  box.get<RectTransform>()->position = {left, 0};
  detail->object().get<RectTransform>()->stretch({left + flag_w, 0, 0, 0});
}

FighterPlate fighter_plate(Object& parent, float screen_x, float bottom, float height) {
  FighterPlate plate;
  RectTransform* r = node(parent, "FighterPlate");
  r->anchor_min = r->anchor_max = {screen_x, 0};
  // The pivot is on the bottom edge, so a greater height grows the plate upward from `bottom`.
  r->pivot = {0.5f, 0};
  r->position = {0, bottom};
  r->size = {kWidth, height};
  Object& o = r->object();
  Text* name = label(o, "", heading(52), {0, height * 0.36f, 0, 0});
  name->style.best_fit = true;
  name->style.min_size = 30;
  name->style.effect = TextEffect::shadow;
  plate.name = name;
  // The flag and the detail line share the lower third, centred together.
  RectTransform* line = node(o, "Detail");
  line->anchor_min = {0, 0};
  line->anchor_max = {1, 0};
  line->pivot = {0.5f, 0};
  line->size = {0, height * 0.38f};
  RectTransform* flag_box = node(line->object(), "Flag");
  flag_box->place({0, 0.5f}, {0, 0.5f}, {0, 0}, kFlag);
  rounded(flag_box->object(), color::line, 4)->raycast_target = false;
  RectTransform* picture = filler(flag_box->object(), "Picture", {2, 2, 2, 2});
  plate.flag = picture->object().add<Image>();
  plate.flag->raycast_target = false;
  plate.detail = label(line->object(), "", strong(22, color::text_dim), {kFlag.x + kFlagGap, 0, 0, 0});
  plate.detail->style.align = {0, 0.5f};
  plate.detail->style.best_fit = true;
  return plate;
}

}  // namespace zub::theme
