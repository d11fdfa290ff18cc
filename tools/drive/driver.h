#pragma once
// The driver plays the real game from a script of commands, with no window unless asked, as fast as
// it can. Game time moves only inside a command. Tests use this class; zub-drive wraps it in a loop
// over standard input.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "app/game.h"
#include "drive/commands.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"

namespace zub::drive {

struct Options {
  std::filesystem::path data;  // the data folder: settings, stores, downloads
  std::uint64_t seed = 1;      // of the game's one random source
  int width = 1280;            // of the screen, in pixels
  int height = 720;
  std::string server;    // the game server's address; empty leaves every address empty
  bool offline = false;  // the network is unreachable
  bool window = false;   // pictures go to a real window instead of an offscreen surface
  std::string start_scene = GameOptions{}.start_scene;  // what `start` opens: the game's first scene
};

class Driver {
 public:
  // The stores become the game's, committed at the end of every frame.
  Driver(Options options, Stores& stores);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs one line of a script: its answer, or none for a blank line or a comment.
  std::optional<Json> run_line(std::string_view line);
  // Runs one command, given as its name and words: {"ok":true, ...} or {"ok":false,"error":...}.
  Json run(std::span<const std::string> words);

  // Game time, for the commands: frames of 1/60 s of real time, whatever the time scale.
  void run_frames(long count);
  // Runs that many seconds, rounded to whole frames; refuses a negative time.
  void run_seconds(double seconds);
  // The frames in that many seconds; refuses a negative time.
  static long frames_in(double seconds);
  // Runs frames until done() holds, for limit seconds at most: the seconds it took, or none. A
  // condition that already holds takes no frame.
  std::optional<double> run_until(const std::function<bool()>& done, double limit_seconds);
  // Frames draw their picture while this is on; the renderer's commands start the graphics.
  void set_drawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_; }

  Engine& engine() { return engine_; }
  Stores& stores() { return stores_; }
  const Options& options() const { return options_; }

  // One instance per driver of a subsystem's own state (pending touches, the graphics, a bot), made
  // on first use, from the driver where T takes one.
  template <class T>
  T& state() {
    auto& slot = states_[std::type_index(typeid(T))];
    if (!slot) {
      if constexpr (std::is_constructible_v<T, Driver&>)
        slot = std::make_shared<T>(*this);
      else
        slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
  }

 private:
  Options options_;
  Stores& stores_;
  Engine engine_;
  bool drawing_ = false;
  // After the engine, so that a state holding parts of the game (a bot, a window) goes first.
  std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace zub::drive
