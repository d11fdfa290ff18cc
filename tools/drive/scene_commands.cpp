// Commands that need only the scene core: opening scenes and letting game time pass.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/driver.h"

namespace zub::drive {
namespace {

void require_scene(const std::string& name) {
  if (!Engine::has_scene(name)) throw CommandError(fmt::format("there is no scene named \"{}\"", name));
}

// The one frame lets the new scene run before the command answers, so the next command finds it
// under way; it also costs 1/60 s of game time. An unknown name is refused before the current
// scene is touched.
void open_scene(Driver& driver, const std::string& name) {
  require_scene(name);
  driver.engine().load_scene_now(name);
  driver.run_frames(1);
}

// Empty when no scene is active, so the `scene` condition can compare names without a null check.
std::string active_scene(Driver& driver) {
  Scene* scene = driver.engine().active_scene();
  return scene ? scene->name() : std::string();
}

// For `until scene NAME 5` the words are the kind, the condition's own words and the limit, so
// NAME alone goes to the condition. With just a kind and a limit the condition gets no words, and
// its own check of their count decides.
Json until(Driver& driver, const Args& args) {
  if (args.size() < 2) throw CommandError(fmt::format("usage: {}", args.usage()));
  const std::string& kind = args.word(0);
  const auto* entry = commands().find_condition(kind);
  if (!entry)
    throw CommandError(condition_in_interface(kind) ? "not available yet"
                                                    : fmt::format("unknown condition: {}", kind));
  // The condition reads the words between its kind and the limit.
  const auto condition_words = args.words().subspan(1, args.size() - 2);
  // The entry runs once, to check its words and build the test; run_until then calls that test as
  // frames pass. A bad word is therefore reported before any frame has run.
  auto done = entry->run(driver, Args(entry->usage, condition_words));
  const double limit = args.number(args.size() - 1);
  // Zero seconds is a valid answer, for a condition that already held; only an empty optional
  // means the limit ran out.
  if (auto seconds = driver.run_until(done, limit)) return Json{{"seconds", *seconds}};
  throw CommandError(fmt::format("still not {} {} after {} s", kind, fmt::join(condition_words, " "), limit),
                     Json{{"seconds", limit}});
}

Json help(Driver&, const Args& args) {
  args.expect(0);
  Json usages = Json::array();
  for (const auto& [name, entry] : commands().all_commands()) usages.push_back(entry.usage);
  return Json{{"commands", usages}, {"not_available", missing_from_interface()}};
}

}  // namespace

ZUB_DRIVE_COMMANDS(scene) {
  table.command("start", "start", [](Driver& driver, const Args& args) {
    args.expect(0);
    open_scene(driver, driver.options().start_scene);
    return Json::object();
  });
  table.command("load", "load SCENE", [](Driver& driver, const Args& args) {
    args.expect(1);
    open_scene(driver, args.word(0));
    return Json::object();
  });
  table.command("wait", "wait SECONDS", [](Driver& driver, const Args& args) {
    args.expect(1);
    driver.run_seconds(args.number(0));
    return Json::object();
  });
  table.command("until", "until KIND ... LIMIT", until);
  table.condition("scene", "until scene NAME LIMIT", [](Driver& driver, const Args& args) {
    args.expect(1);
    // Copied, because the returned function outlives this call and must not refer to its words.
    // The check below refuses an unknown scene at once instead of waiting out the limit.
    const std::string name = args.word(0);
    require_scene(name);
    return std::function<bool()>([&driver, name] { return active_scene(driver) == name; });
  });
  table.command("help", "help", help);
  // `stats` puts this under the key "scene"; null tells the absence of a scene from any name.
  table.stat("scene", [](Driver& driver) {
    Scene* scene = driver.engine().active_scene();
    return scene ? Json(scene->name()) : Json(nullptr);
  });
}

}  // namespace zub::drive
