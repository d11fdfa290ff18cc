/*
 * Records a frame's boxes, labels, buttons and pictures as commands in window pixels and replays
 * them in call order in draw(), so a later call lies on top. The lists stay filled until
 * begin_frame() empties them, for draw() and for the queries that read labels() and buttons().
 */
#include "platform/ui/immediate.h"

#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui_system.h"

namespace zub {

Immediate& immediate() {
  static Immediate instance;
  return instance;
}

// Height alone sets the scale: 1080 pixels give 1.5, so a box 100 wide covers 150.
float Immediate::scale() const { return static_cast<float>(input().screen_size().y) / 720.0f; }

Rect Immediate::to_pixels(const Rect& r) const {
  const float s = scale();
  return {r.x * s, r.y * s, r.w * s, r.h * s};
}

void Immediate::begin_frame() {
  commands_.clear();
  labels_.clear();
  buttons_.clear();
}

void Immediate::box(const Rect& r, glm::vec4 color) { commands_.push_back({to_pixels(r), color, {}, {}}); }

// The layout made here only tells whether the text fits; draw() lays it out again. An empty text
// draws nothing: draw() takes it for a box, and its zero alpha makes Painter::quad() skip it.
void Immediate::label(const Rect& r, std::string_view text, const TextStyle& style) {
  const Rect px = to_pixels(r);
  commands_.push_back({px, {0, 0, 0, 0}, std::string(text), style});
  const auto laid = layout_text(text, style, {px.w, px.h}, scale());
  labels_.push_back({std::string(text), px, !laid.fits});
}

bool Immediate::button(std::string_view action, const Rect& r, std::string_view text) {
  const Rect px = to_pixels(r);
  bool held = false, clicked = false;
  for (const Touch& t : input().touches()) {
    // Only a touch that began on the button counts, so a finger that slides on from elsewhere
    // neither lights nor clicks it. One that slides off before lifting does not click.
    if (!px.contains(t.start)) continue;
    if (t.ended())
      clicked = clicked || px.contains(t.position);
    else
      held = held || px.contains(t.position);
  }
  box(r, held ? glm::vec4(0.55f, 0.08f, 0.1f, 1) : glm::vec4(0.78f, 0.12f, 0.14f, 1));
  TextStyle style;
  style.face = FontFace::heading;
  style.size = r.h * 0.5f;
  style.best_fit = true;
  // This also puts the words in labels_, so visible_texts() reports them beside the button's own
  // entry.
  label(r, text, style);
  buttons_.push_back({std::string(action), std::string(text), px});
  if (clicked) ui::play_sound(click_sound);
  return clicked;
}

void Immediate::image(const std::array<glm::vec2, 4>& corners, std::shared_ptr<Sprite> sprite) {
  if (!sprite || !sprite->texture) return;
  Command c{{}, {1, 1, 1, 1}, {}, {}, std::move(sprite), {}};
  for (std::size_t i = 0; i < corners.size(); ++i) c.corners[i] = corners[i] * scale();
  commands_.push_back(std::move(c));
}

void Immediate::draw(Painter& painter) {
  const glm::ivec2 size = painter.size();
  painter.set_clip({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
  for (auto& c : commands_) {
    if (c.sprite) {
      const glm::vec4 uv = c.sprite->uv;
      const Vertex2D bl{c.corners[0], {uv.x, uv.y}, c.color}, br{c.corners[1], {uv.z, uv.y}, c.color},
          tr{c.corners[2], {uv.z, uv.w}, c.color}, tl{c.corners[3], {uv.x, uv.w}, c.color};
      painter.triangles({bl, br, tr, bl, tr, tl}, c.sprite->texture.get());
      continue;
    }
    if (c.text.empty()) {
      painter.quad(c.rect, c.color);
      continue;
    }
    const auto laid = layout_text(c.text, c.style, {c.rect.w, c.rect.h}, scale());
    draw_text(painter, laid, c.style, c.rect, scale(), 1);
  }
}

}  // namespace zub
