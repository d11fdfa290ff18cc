// Touches, keys, text and the back key, each taking effect in the next frame as a person's would.
#include <fmt/format.h>

#include "drive/driver.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"

namespace zub::drive {
namespace {

// The match is exact, capitals included; any other word is refused before a touch is made.
FingerEvent::Kind finger_kind(const std::string& word) {
  if (word == "down") return FingerEvent::Kind::down;
  if (word == "move") return FingerEvent::Kind::move;
  if (word == "up") return FingerEvent::Kind::up;
  throw CommandError(fmt::format("not down, move or up: \"{}\"", word));
}

// A position on the screen from 0 to 1.
float unit(const Args& args, std::size_t i) {
  // Both edges count as on the screen: 0 and 1 pass, 1.01 is refused.
  const double value = args.number(i);
  if (value < 0 || value > 1) throw CommandError(fmt::format("off the screen: {}; 0 to 1 is on it", value));
  return static_cast<float>(value);
}

Json finger(Driver&, const Args& args) {
  args.expect(4);
  const long long id = args.integer(0);
  // The range is checked on the long long, so the cast to int below cannot change the id.
  if (id < 0 || id > 1'000'000) throw CommandError(fmt::format("a finger's id is from 0 to 1000000: {}", id));
  // All the words are converted before the call is made, so a bad kind or position injects
  // nothing.
  input().inject_finger(static_cast<int>(id), finger_kind(args.word(1)), {unit(args, 2), unit(args, 3)});
  return Json::object();
}

Json key(Driver&, const Args& args) {
  args.expect(2);
  const std::string& state = args.word(1);
  // The state is checked before the key's name, so with both wrong the error speaks of the state.
  if (state != "down" && state != "up") throw CommandError(fmt::format("not down or up: \"{}\"", state));
  // inject_key answers false for a name it does not know, which becomes the command's error here.
  if (!input().inject_key(args.word(0), state == "down"))
    throw CommandError(fmt::format("no key named \"{}\"", args.word(0)));
  return Json::object();
}

}  // namespace

ZUB_DRIVE_COMMANDS(input) {
  // The screen size comes from the options because a script may run without any picture or window
  // to take it from.
  table.setup("input", [](Driver& driver) {
    input().attach(driver.engine());
    input().set_screen_size({driver.options().width, driver.options().height});
    input().set_developer_keys(settings().developer_keys);
  });
  table.command("finger", "finger ID down|move|up X Y", finger);
  table.command("key", "key NAME down|up", key);
  // Takes exactly one word, so text with spaces has to arrive as a single argument.
  table.command("type", "type TEXT", [](Driver&, const Args& args) {
    args.expect(1);
    input().inject_text(args.word(0));
    return Json::object();
  });
  table.command("back", "back", [](Driver&, const Args& args) {
    args.expect(0);
    input().inject_back();
    return Json::object();
  });
}

}  // namespace zub::drive
