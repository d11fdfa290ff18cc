/*
 * Builds two kinds of bar: an attribute with its name and figure at the ends, and a progress bar
 * with a caption over it. Both get their fill from track, and both set methods size it through
 * set_fraction. The builders end by calling set, so first and later values take the same path.
 */
#include "scenes/theme/bars.h"

#include <algorithm>

#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::theme {
namespace {

// A rounded track with a filled bar inside it.
Image* track(Object& parent, glm::vec4 margins, bool gold, float radius) {
  RectTransform* t = filler(parent, "Track", margins);
  rounded(t->object(), color::rgb(0x23262F), radius)->raycast_target = false;
  RectTransform* f = filler(t->object(), "Fill", {2, 2, 2, 2});
  // The fill is inset by 2, so its radius is 2 smaller to keep an even rim around the corners.
  Image* fill = rounded(f->object(), gold ? color::gold : color::red, radius - 2);
  fill->raycast_target = false;
  return fill;
}

// A sliced bar cannot be cut by a fill amount without squeezing its corners, so it narrows instead.
void set_fraction(Image* fill, float fraction) {
  auto* r = fill->object().get<RectTransform>();
  r->anchor_max.x = std::clamp(fraction, 0.0f, 1.0f);
  // Near zero the insets use up the width: 0.005 of a 200 wide track is 1 unit, less 4 of inset.
  // The fill is hidden instead.
  fill->object().set_active(fraction > 0.005f);
}

}  // namespace

AttributeBar attribute_bar(Object& parent, std::string name, long amount, long most, float width, bool gold) {
  AttributeBar bar;
  bar.rect = node(parent, "Attribute");
  bar.rect->place({0.5f, 0.5f}, {0, 0}, {width, 44});
  Object& o = bar.rect->object();
  // The name and the figure keep their widths at the two ends; the bar takes what lies between.
  const float name_w = std::min(150.0f, width * 0.3f), value_w = 96;
  bar.name = label(o, std::move(name), strong(20, color::text_dim));
  bar.name->object().get<RectTransform>()->place({0, 0.5f}, {0, 0.5f}, {0, 0}, {name_w, 44});
  bar.name->style.align = {0, 0.5f};
  // At width 400 the name gets 120, so the track runs from 128 to 296. Its height is 44 - 30 = 14,
  // which radius 7 rounds fully at the ends.
  bar.fill = track(o, {name_w + 8, 15, value_w + 8, 15}, gold, 7);
  bar.value = label(o, "", figure(34));
  bar.value->object().get<RectTransform>()->place({1, 0.5f}, {1, 0.5f}, {0, 0}, {value_w, 44});
  bar.value->style.align = {1, 0.5f};
  bar.set(amount, most);
  return bar;
}

void AttributeBar::set(long amount, long most) {
  // A most of zero or less gives an empty bar instead of a division by zero. An amount above most
  // fills the bar, while the figure still shows the real amount.
  set_fraction(fill, most > 0 ? static_cast<float>(amount) / static_cast<float>(most) : 0);
  value->text = figure_text(amount);
}

ProgressBar progress_bar(Object& parent, float fraction, std::string caption, glm::vec2 size, bool gold) {
  ProgressBar bar;
  bar.rect = node(parent, "Progress");
  bar.rect->place({0.5f, 0.5f}, {0, 0}, size);
  bar.fill = track(bar.rect->object(), glm::vec4(0), gold, size.y * 0.5f);
  bar.caption = label(bar.rect->object(), "", strong(size.y * 0.5f), {12, 2, 12, 2});
  bar.caption->style.effect = TextEffect::outline;
  bar.caption->style.effect_color = {0, 0, 0, 0.55f};
  bar.caption->style.effect_distance = 1;
  bar.set(fraction, std::move(caption));
  return bar;
}

void ProgressBar::set(float fraction, std::string text) {
  set_fraction(fill, fraction);
  caption->text = std::move(text);
}

}  // namespace zub::theme
