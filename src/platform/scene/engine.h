#pragma once
// The engine runs frames: a frame is always 1/60 s of real time, and the frame time that components
// see is that times the time scale. The fixed step is 1/60 s of game time. A slow machine runs several
// frames per picture and a fast one waits, so the game is the same at any picture rate.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace zub {

constexpr float frame_seconds = 1.0f / 60.0f;

struct Time {
  float time_scale = 1;
  float delta_time = 0;           // game seconds of this frame (of this fixed step inside FixedUpdate)
  float unscaled_delta_time = 0;  // always 1/60
  double time = 0;                // game seconds since start
  double unscaled_time = 0;       // real seconds since start
  long frame_count = 0;
  bool in_fixed_step = false;
};

// Engine-wide phases in which platform services hook themselves into the frame.
enum class EnginePhase { input, before_update, after_scene_change, commit, picture };

// A scene change requested through the scene loader; a routine can wait for it.
struct SceneLoad {
  std::shared_ptr<bool> done_flag;
  std::shared_ptr<float> progress_value;
  bool poll(const FrameClock&) const { return *done_flag; }
  bool done() const { return *done_flag; }
  float progress() const { return *progress_value; }
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The scenes that exist, by name. A builder creates the scene's objects and components.
  static void register_scene(const std::string& name, SceneBuilder builder);
  static bool has_scene(const std::string& name);
  static std::vector<std::string> scene_names();

  Time& time() { return time_; }
  const Time& time() const { return time_; }

  // The scene on show, and the one holding objects kept across scene changes.
  Scene* active_scene() const { return active_.get(); }
  Scene& persistent_scene() { return *persistent_; }
  // Loads a scene at the scene-change phase of this frame.
  void load_scene(const std::string& name);
  // The same, spread over a few frames; the time scale does not slow it.
  SceneLoad load_scene_async(const std::string& name);
  // Builds and shows a scene now; for tests and the driver.
  void load_scene_now(const std::string& name);
  // Keeps a root object (and its subtree) alive across scene changes.
  void keep_across_scenes(Object* root);
  // The first active object of that name in the active and the persistent scene.
  Object* find(std::string_view name) const;

  // Runs one frame of 1/60 s of real time; draw runs the picture phase at its end.
  void frame(bool draw);
  void add_hook(EnginePhase phase, std::function<void()> hook);

  // Asked by the quit button; the program's loop ends after the frame.
  void quit() { quit_ = true; }
  bool quitting() const { return quit_; }

 private:
  void change_scene();
  void run_hooks(EnginePhase phase);

  Time time_;
  double fixed_accumulator_ = 0;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string pending_scene_;
  std::shared_ptr<bool> pending_done_;
  std::shared_ptr<float> pending_progress_;
  int pending_delay_ = 0;
  std::map<EnginePhase, std::vector<std::function<void()>>> hooks_;
  bool quit_ = false;
};

// The engine that is running; there is one at a time.
Engine& engine();
bool has_engine();
inline Time& time() { return engine().time(); }

}  // namespace zub
