// `monkey`: random touches, buttons and back keys at a person's pace, to shake out screens that break
// or trap the player. Its choices come from a source of its own, so the game's draws stay as they are.
#include <algorithm>
#include <vector>

#include "drive/driver.h"
#include "drive/taps.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/ui/button.h"
#include "platform/ui/query.h"
#include "platform/ui/ui_system.h"

namespace zub::drive {
namespace {

// The quit button and outside links are left alone: the run must stay inside the game.
bool leaves_game(const Selectable* control) {
  const auto* button = dynamic_cast<const Button*>(control);
  return button && button->leaves_game;
}

// The monkey's own random source, kept from one run to the next.
struct MonkeyChoices {
  explicit MonkeyChoices(Driver& driver) : random(driver.options().seed ^ 0x6d6f6e6b6579ull) {}
  Random random;
};

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), choices_(driver.state<MonkeyChoices>().random) {}

  std::vector<std::string> run(long frames) {
    const long end = driver_.engine().time().frame_count + frames;
    note_scene();
    while (driver_.engine().time().frame_count < end) {
      act();
      // A person's pace: a few actions a second.
      const long pause = choices_.range(8, 20);
      for (long i = 0; i < pause && driver_.engine().time().frame_count < end; ++i) {
        driver_.run_frames(1);
        note_scene();
      }
    }
    return scenes_;
  }

 private:
  void act() {
    const int roll = choices_.range(0, 10);
    if (roll < 6) {
      std::vector<ui::ShownButton> buttons;
      for (ui::ShownButton& b : ui::visible_buttons())
        if (b.enabled && b.button && !b.button->leaves_game) buttons.push_back(std::move(b));
      if (!buttons.empty()) {
        const auto& chosen =
            buttons[static_cast<std::size_t>(choices_.range(0, static_cast<int>(buttons.size())))];
        return tap_centre(driver_, chosen.rect);
      }
    }
    if (roll < 9) {
      const glm::vec2 size = input().screen_size();
      const glm::vec2 at{choices_.range(0.0f, size.x - 1), choices_.range(0.0f, size.y - 1)};
      if (!leaves_game(ui::hit_test(at).control)) return tap(driver_, at);
    }
    input().inject_back();
    driver_.run_frames(1);
  }

  void note_scene() {
    Scene* scene = driver_.engine().active_scene();
    if (scene && std::find(scenes_.begin(), scenes_.end(), scene->name()) == scenes_.end())
      scenes_.push_back(scene->name());
  }

  Driver& driver_;
  Random& choices_;
  std::vector<std::string> scenes_;
};

}  // namespace

ZUB_DRIVE_COMMANDS(monkey) {
  table.command("monkey", "monkey SECONDS", [](Driver& driver, const Args& args) {
    args.expect(1);
    return Json{{"scenes", Monkey(driver).run(Driver::frames_in(args.number(0)))}};
  });
}

}  // namespace zub::drive
