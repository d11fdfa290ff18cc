// The screen as a player sees it, and pressing its buttons with real touches.
#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/taps.h"
#include "platform/ui/query.h"
#include "platform/ui/ui_system.h"

namespace zub::drive {
namespace {

Json rect_json(const Rect& r) { return Json::array({r.x, r.y, r.w, r.h}); }

// A missing active scene gives a JSON null under "scene", so the reply keeps its three keys.
Json screen(Driver& driver, const Args& args) {
  args.expect(0);
  Json texts = Json::array();
  for (const ui::ShownText& t : ui::visible_texts())
    texts.push_back(Json{{"text", t.text}, {"rect", rect_json(t.rect)}, {"clipped", t.clipped}});
  Json buttons = Json::array();
  for (const ui::ShownButton& b : ui::visible_buttons())
    buttons.push_back(Json{
        {"actions", b.actions}, {"label", b.label}, {"rect", rect_json(b.rect)}, {"enabled", b.enabled}});
  Scene* scene = driver.engine().active_scene();
  return Json{{"scene", scene ? Json(scene->name()) : Json(nullptr)}, {"texts", texts}, {"buttons", buttons}};
}

// The checks run from missing to covered to disabled, so a button that is both covered and
// disabled is reported as covered. The tap is a real finger at the centre of the button's rect,
// and its two frames have run by the time the label is returned.
Json press(Driver& driver, const Args& args) {
  args.expect(1);
  const std::string& action = args.word(0);
  const auto button = ui::find_button(action);
  if (!button) throw CommandError(fmt::format("no button for {} on the screen", action));
  if (button->covered) throw CommandError(fmt::format("the button for {} is covered", action));
  if (!button->enabled) throw CommandError(fmt::format("the button for {} is disabled", action));
  tap_centre(driver, button->rect);
  return Json{{"label", button->label}};
}

// Presses the close button of one notice after another until none is open; a notice that will not
// close stops it.
Json dismiss(Driver& driver, const Args& args) {
  args.expect(0);
  constexpr int most_notices = 20;
  int closed = 0;
  // The buttons are queried again on each pass because the tap has run two frames and the screen
  // may have changed. The count is of taps made, and reaching twenty is treated as a notice that
  // will not close.
  for (; closed < most_notices; ++closed) {
    std::optional<ui::ShownButton> close;
    for (const ui::ShownButton& b : ui::visible_buttons())
      if (b.closes_notice && b.enabled) close = b;  // the topmost, as they come back to front
    if (!close) break;
    tap_centre(driver, close->rect);
  }
  if (closed == most_notices) throw CommandError("the notices do not close", Json{{"dismissed", closed}});
  return Json{{"dismissed", closed}};
}

// The whole text must match exactly; a part of a longer text does not count.
bool text_shown(const std::string& text) {
  for (const ui::ShownText& t : ui::visible_texts())
    if (t.text == text) return true;
  return false;
}

// Makes the same three checks as press, but answers false instead of throwing, so a script can
// wait for the button to appear.
bool button_usable(const std::string& action) {
  const auto button = ui::find_button(action);
  return button && button->enabled && !button->covered;
}

}  // namespace

ZUB_DRIVE_COMMANDS(ui) {
  table.setup("ui", [](Driver& driver) { ui::attach(driver.engine()); });
  table.command("screen", "screen", screen);
  table.command("press", "press ACTION", press);
  table.command("dismiss", "dismiss", dismiss);
  table.condition("text", "until text TEXT LIMIT", [](Driver&, const Args& args) {
    args.expect(1);
    // The word is captured by value, so the returned function does not depend on args outliving
    // this call.
    return std::function<bool()>([text = args.word(0)] { return text_shown(text); });
  });
  table.condition("button", "until button ACTION LIMIT", [](Driver&, const Args& args) {
    args.expect(1);
    return std::function<bool()>([action = args.word(0)] { return button_usable(action); });
  });
}

}  // namespace zub::drive
