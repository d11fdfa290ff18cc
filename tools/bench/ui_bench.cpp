// The screen toolkit on a busy menu: 40 cards of a title, a line and a button each, laid out, touched
// and turned into triangles every frame, as the picture phase does.
#include <chrono>
#include <string>

#include "bench.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/query.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts what it is given and draws nothing, so that only the toolkit's own work is timed.
class CountingCanvas : public zub::Canvas2D {
 public:
  void draw(std::span<const zub::Vertex2D> triangles, zub::Texture*, const zub::Rect&) override {
    vertices += triangles.size();
    ++batches;
  }
  glm::ivec2 size() const override { return {1280, 720}; }
  std::size_t vertices = 0, batches = 0;
};

void build(zub::Scene& scene) {
  using namespace zub;
  Object* root = scene.create("Canvas");
  root->add<Canvas>();
  for (int i = 0; i < 40; ++i) {
    Object* card = scene.create("Card", root);
    card->add<RectTransform>()->place({0.5f, 1}, {0.5f, 1}, {0, -20.0f - 16 * i}, {600, 90});
    card->add<Image>()->color = {0.1f, 0.1f, 0.12f, 1};
    card->add<Button>()->add_action("Bench.Card(" + std::to_string(i) + ")", [] {});
    for (int line = 0; line < 2; ++line) {
      Object* o = scene.create("Text", card);
      o->add<RectTransform>()->stretch({20, line ? 10.0f : 46.0f, 120, line ? 44.0f : 8.0f});
      auto* t = o->add<Text>();
      t->text = line ? "Middleweight · Muay Thai · 12 wins" : "Fighter number " + std::to_string(i);
      t->style.best_fit = true;
      t->style.size = line ? 20.0f : 30.0f;
    }
  }
}

}  // namespace

ZUB_BENCH("screen toolkit") {
  zub::Engine engine;
  zub::input().attach(engine);
  zub::ui::attach(engine);
  zub::Engine::register_scene("UiBench", build);
  engine.load_scene_now("UiBench");
  CountingCanvas canvas;
  for (int i = 0; i < 10; ++i) engine.frame(false);  // the glyphs are cached once
  zub::ui::draw(canvas, false);

  constexpr int frames = 300;
  auto start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    engine.frame(false);
    zub::ui::draw(canvas, false);
  }
  const double frame_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
  start = Clock::now();
  for (int i = 0; i < 30; ++i) zub::ui::visible_buttons();
  const double query_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / 30;
  return {{"menu of 40 cards, frame and triangles", frame_ms, "ms", 1.0},
          {"driver's button query on it", query_ms, "ms", 5.0},
          {"batches a frame", static_cast<double>(canvas.batches) / (frames + 1), "", 0}};
}
