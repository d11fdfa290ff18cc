/*
 * Creates the child objects and components that widgets are put together from. node adds a
 * rectangle under a parent and filler stretches one; label and icon_label build on filler, while
 * the image helpers put an Image on the object they are given. Only outlined and ring turn off
 * raycast_target, so a caller whose other shapes must let touches through has to clear it.
 */
#include "scenes/theme/parts.h"

#include <cstdlib>

#include "platform/scene/scene.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/shapes.h"

namespace zub::theme {

RectTransform* node(Object& parent, std::string name) {
  return parent.scene().create(std::move(name), &parent)->add<RectTransform>();
}

RectTransform* filler(Object& parent, std::string name, glm::vec4 margins) {
  RectTransform* r = node(parent, std::move(name));
  r->stretch(margins);
  return r;
}

namespace {

Image* sliced(Object& on, std::shared_ptr<Sprite> sprite, glm::vec4 color, float radius) {
  auto* image = on.add<Image>();
  image->sprite = std::move(sprite);
  image->kind = Image::Kind::sliced;
  // Scales the sprite's 24 pixel corners to the radius asked for: 12 gives 0.5 and 36 gives 1.5.
  image->border_scale = radius / shape::corner_pixels;
  image->color = color;
  return image;
}

}  // namespace

Image* rounded(Object& on, glm::vec4 color, float radius) {
  return sliced(on, shape::rounded(), color, radius);
}

Image* outlined(Object& on, glm::vec4 color, float radius) {
  Image* image = sliced(on, shape::outline(), color, radius);
  image->raycast_target = false;
  return image;
}

Image* disc(Object& on, glm::vec4 color) {
  auto* image = on.add<Image>();
  image->sprite = shape::disc();
  image->color = color;
  return image;
}

Image* ring(Object& on, glm::vec4 color) {
  Image* image = disc(on, color);
  image->sprite = shape::ring();
  image->raycast_target = false;
  return image;
}

Image* flat(Object& on, glm::vec4 color) {
  auto* image = on.add<Image>();
  image->color = color;
  return image;
}

Text* label(Object& parent, std::string text, const TextStyle& style, glm::vec4 margins) {
  auto* t = filler(parent, "Label", margins)->object().add<Text>();
  t->text = std::move(text);
  t->style = style;
  return t;
}

Text* icon_label(Object& parent, char32_t code_point, float size, glm::vec4 color, glm::vec4 margins) {
  TextStyle s;
  s.face = FontFace::icons;
  s.size = size;
  s.color = color;
  auto* t = label(parent, icon::text(code_point), s, margins);
  t->object().set_name("Icon");
  return t;
}

std::string figure_text(long value) {
  const std::string digits = std::to_string(std::labs(value));
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left, this one included, are a multiple of 3: in 12500 that
    // is i = 2, with 5 - 2 = 3. Without i > 0, 500 would become ",500".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace zub::theme
