#pragma once
// An engine with input and the screen toolkit running, an empty scene, a canvas, and touches.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace zub::testing {

class UiFixture : public ::testing::Test {
 protected:
  explicit UiFixture(glm::ivec2 screen = {1280, 720}) {
    input().attach(engine);
    ui::attach(engine);
    input().set_screen_size(screen);
    Engine::register_scene("UiTest", [](Scene&) {});
    engine.load_scene_now("UiTest");
    root = engine.active_scene()->create("Canvas");
    canvas = root->add<Canvas>();
  }

  Scene& scene() { return *engine.active_scene(); }

  // An object with a rectangle, placed at an anchor of its parent.
  RectTransform* box(Object* parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    Object* o = scene().create("Box", parent ? parent : root);
    auto* r = o->add<RectTransform>();
    r->place(anchor, at, size);
    return r;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(false);
  }

  // A finger down and up at a point in pixels, with the frames that deliver it.
  void tap(glm::vec2 px, int id = 1) {
    const glm::vec2 unit = px / glm::vec2(input().screen_size());
    input().inject_finger(id, FingerEvent::Kind::down, unit);
    input().inject_finger(id, FingerEvent::Kind::up, unit);
    frames(2);
  }

  static glm::vec2 centre(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

  Engine engine;
  Object* root = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace zub::testing
