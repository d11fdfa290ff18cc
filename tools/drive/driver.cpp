/*
 * Runs command lines against the engine and answers each in JSON. A line is split into words, its
 * first word picks the handler, and what the handler returns or throws becomes the answer.
 * Handlers move the game on through the frame functions here, which count time in whole frames.
 */
#include "drive/driver.h"

#include <fmt/format.h>
#include <cmath>

#include "drive/words.h"
#include "platform/random.h"
#include "platform/storage/stores_commit_hook.h"

namespace zub::drive {
namespace {

constexpr double frames_per_second = 60;  // a frame is always 1/60 s of real time

Json refusal(const std::string& message, const Json& extra = Json::object()) {
  Json answer{{"ok", false}, {"error", message}};
  // Fields in extra are added after the error, but one named "ok" or "error" would overwrite the
  // value set above.
  answer.update(extra);
  return answer;
}

}  // namespace

Driver::Driver(Options options, Stores& stores) : options_(std::move(options)), stores_(stores) {
  random().reseed(options_.seed);
  set_stores(&stores_);
  commit_stores_each_frame(engine_);
  // Setups run in name order, after the seed and the stores are in place. A setup may leave a hook
  // that holds a reference to this driver, as the bot's does, so the driver must stay at its
  // address.
  for (const auto& [name, run] : commands().setups()) run(*this);
}

std::optional<Json> Driver::run_line(std::string_view line) {
  std::vector<std::string> words;
  try {
    words = split_words(line);
  } catch (const std::invalid_argument& e) {
    return refusal(e.what());
  }
  if (words.empty()) return std::nullopt;
  return run(words);
}

Json Driver::run(std::span<const std::string> words) {
  if (words.empty()) return refusal("no command");
  const std::string& name = words.front();
  const auto* entry = commands().find_command(name);
  if (!entry)
    return refusal(in_interface(name) ? "not available yet" : fmt::format("unknown command: {}", name));
  try {
    Json answer{{"ok", true}};
    // The name is cut off, so word(0) is the first argument. Args only views the words and is good
    // for this call alone.
    answer.update(entry->run(*this, Args(entry->usage, words.subspan(1))));
    return answer;
  } catch (const CommandError& e) {
    return refusal(e.what(), e.extra);
  } catch (const std::exception& e) {
    return refusal(fmt::format("{} failed: {}", name, e.what()));
  }
}

void Driver::run_frames(long count) {
  for (long i = 0; i < count; ++i) engine_.frame(drawing_);
}

long Driver::frames_in(double seconds) {
  if (seconds < 0) throw CommandError("a time cannot be negative");
  // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and runs one, 0.005 s runs none.
  return std::lround(seconds * frames_per_second);
}

void Driver::run_seconds(double seconds) { run_frames(frames_in(seconds)); }

std::optional<double> Driver::run_until(const std::function<bool()>& done, double limit_seconds) {
  const long limit = frames_in(limit_seconds);
  for (long frames = 0;; ++frames) {
    // Asked before the first frame, so a condition that already holds answers 0. A limit of 1 s
    // allows 60 frames and 61 checks, the last after the final frame.
    if (done()) return frames / frames_per_second;
    if (frames >= limit) return std::nullopt;
    engine_.frame(drawing_);
  }
}

}  // namespace zub::drive
