/*
 * Builds a scene of one themed frame with a button and a status line, and a lit model seen by its
 * own camera. A press runs through the button's action into the probe, and the back key is polled
 * each frame in its update. Both rewrite the status line and print to standard output. The scene
 * is only known to the engine once it has been registered.
 */
#include "window_probe_scene.h"

#include <cstdio>
#include <string>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/scene/engine.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"

namespace zub::testing {
namespace {

struct Probe : Component {
  Text* status = nullptr;
  int presses = 0;
  void Press() {
    ++presses;
    status->text = "PRESSED " + std::to_string(presses);
    std::printf("pressed %d\n", presses);
    // Standard output into a pipe is usually buffered in blocks, so without the flush a waiting
    // script would not see the line in time.
    std::fflush(stdout);
  }
  void Update() override {
    if (!input().back()) return;
    status->text = "BACK";
    std::printf("back\n");
    std::fflush(stdout);
  }
};

void build(Scene& scene) {
  auto frame =
      theme::screen_frame(scene, "WINDOW CHECK", {.back = false, .wallet = false, .behind_3d = true});
  auto* probe = frame.root->add<Probe>();
  Button* press = theme::button(*frame.root, theme::ButtonKind::primary, "PRESS", {280, 64});
  press->object().get<RectTransform>()->place({0.5f, 0}, {0, 120}, {280, 64});
  ZUB_ACTION(press, Probe, probe, Press);
  auto* line = theme::node(*frame.root, "Status");
  line->place({0.5f, 0}, {0, 60}, {600, 48});
  // Press and Update write through this pointer unchecked, so it has to be set before the scene
  // runs.
  probe->status = theme::label(line->object(), "WAITING", theme::heading(40));

  Object* camera = scene.create("Camera");
  camera->set_position({0, 1.2f, -3.2f});
  camera->look_at({0, 1.0f, 0});
  auto* cam = camera->add<Camera>();
  cam->field_of_view = 40;
  cam->clear = ClearMode::depth;
  Object* key = scene.create("Key light");
  key->set_euler_angles({50, 30, 0});
  auto* light = key->add<Light>();
  light->intensity = 1.3f;
  light->shadows = true;
  // If the model does not load, the scene still comes up with its button and status line.
  if (auto model = Model::load("PrefabMeshes/Base")) model->instantiate(scene)->set_euler_angles({0, 180, 0});
}

}  // namespace

void register_probe_scene() { Engine::register_scene(probe_scene, build); }

}  // namespace zub::testing
