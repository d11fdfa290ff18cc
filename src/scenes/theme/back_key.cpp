/*
 * Keeps a list of back buttons for each scene and clicks one when the back key is pressed.
 * bind_back_key adds to the list; BackKey walks it from the end and passes over buttons that
 * pressable turns down.
 */
#include "scenes/theme/back_key.h"

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "scenes/theme/motion.h"

namespace zub::theme {
namespace {

struct BackButtons {
  explicit BackButtons(Scene&) {}
  std::vector<Button*> buttons;  // in binding order
};

// Shown, enabled, and not in a panel that is sliding away.
bool pressable(Button& b) {
  if (!b.object().alive() || !b.usable()) return false;
  // A closing panel anywhere above the button rules it out, so a second press during the slide
  // reaches an earlier binding.
  for (Object* o = &b.object(); o; o = o->parent())
    if (auto* motion = o->get<PanelMotion>(); motion && !motion->showing()) return false;
  return true;
}

class BackKey : public Component {
 public:
  void Update() override {
    if (!input().back()) return;
    auto* bound = scene().find_extension<BackButtons>();
    if (!bound) return;
    for (auto it = bound->buttons.rbegin(); it != bound->buttons.rend(); ++it)
      if (pressable(**it)) {
        (*it)->click();
        return;
      }
  }
};

}  // namespace

void bind_back_key(Button& button) {
  Scene& scene = button.object().scene();
  auto& bound = scene.extension<BackButtons>();
  // Made with the first binding only; a second component would click twice for one press.
  if (bound.buttons.empty()) scene.create("BackKey")->add<BackKey>();
  bound.buttons.push_back(&button);
}

}  // namespace zub::theme
