#include "scenes/theme/back_key.h"

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace zub::theme {
namespace {

struct BackButtons {
  explicit BackButtons(Scene&) {}
  std::vector<Button*> buttons;  // in binding order
};

class BackKey : public Component {
 public:
  void Update() override {
    if (!input().back()) return;
    auto* bound = scene().find_extension<BackButtons>();
    if (!bound) return;
    for (auto it = bound->buttons.rbegin(); it != bound->buttons.rend(); ++it)
      if ((*it)->object().alive() && (*it)->usable()) {
        (*it)->click();
        return;
      }
  }
};

}  // namespace

void bind_back_key(Button& button) {
  Scene& scene = button.object().scene();
  auto& bound = scene.extension<BackButtons>();
  if (bound.buttons.empty()) scene.create("BackKey")->add<BackKey>();
  bound.buttons.push_back(&button);
}

}  // namespace zub::theme
