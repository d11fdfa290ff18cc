/*
 * Runs the game frame by frame over two scenes: a persistent one that lives as long as the engine
 * and an active one that gets replaced. A frame sets the clock, then takes both scenes through
 * each phase in turn, the persistent one first, with hooks run in between. load_scene only records
 * a request; change_scene carries it out near the end of a frame, when no phase is still using the
 * old scene.
 */
#include "platform/scene/engine.h"

#include <stdexcept>

#include "platform/log.h"

namespace zub {
namespace {

Engine* current = nullptr;

// Built on first use, so scenes can be registered from static initialisers of other files in
// whatever order those run.
std::map<std::string, Engine::SceneBuilder>& registry() {
  static std::map<std::string, Engine::SceneBuilder> scenes;
  return scenes;
}

}  // namespace

Engine& engine() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool has_engine() { return current != nullptr; }

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  persistent_->end_build();
  Routine::current_frame = 0;
  current = this;
}

Engine::~Engine() {
  // The scenes are unloaded while this engine is still the current one, so code that runs during
  // the unload can call engine().
  if (active_) active_->unload();
  persistent_->unload();
  if (current == this) current = nullptr;
}

void Engine::register_scene(const std::string& name, SceneBuilder builder) {
  registry()[name] = std::move(builder);
}

bool Engine::has_scene(const std::string& name) { return registry().count(name) > 0; }

std::vector<std::string> Engine::scene_names() {
  std::vector<std::string> names;
  for (auto& [name, builder] : registry()) names.push_back(name);
  return names;
}

void Engine::load_scene(const std::string& name) {
  pending_scene_ = name;
  pending_delay_ = 0;
  pending_done_ = std::make_shared<bool>(false);
  pending_progress_ = std::make_shared<float>(0.0f);
}

SceneLoad Engine::load_scene_async(const std::string& name) {
  load_scene(name);
  pending_delay_ = 2;  // a loading screen gets a frame or two to show its bar
  return SceneLoad{pending_done_, pending_progress_};
}

void Engine::load_scene_now(const std::string& name) {
  pending_scene_ = name;
  pending_delay_ = 0;
  if (!pending_done_) pending_done_ = std::make_shared<bool>(false);
  if (!pending_progress_) pending_progress_ = std::make_shared<float>(0.0f);
  change_scene();
}

void Engine::keep_across_scenes(Object* root) {
  if (!root || root->parent() || &root->scene() == persistent_.get()) return;
  root->scene().transfer(root, *persistent_);
}

Object* Engine::find(std::string_view name) const {
  if (active_)
    if (Object* o = active_->find(name)) return o;
  return persistent_->find(name);
}

void Engine::add_hook(EnginePhase phase, std::function<void()> hook) {
  hooks_[phase].push_back(std::move(hook));
}

void Engine::run_hooks(EnginePhase phase) {
  auto it = hooks_.find(phase);
  if (it == hooks_.end()) return;
  for (std::size_t i = 0; i < it->second.size(); ++i) it->second[i]();
}

void Engine::change_scene() {
  if (pending_scene_.empty()) return;
  // Taken out before anything runs, so a load requested during the unload or by the builder stays
  // queued for a later frame instead of being wiped.
  const std::string name = std::exchange(pending_scene_, {});
  auto done = std::exchange(pending_done_, nullptr);
  auto progress = std::exchange(pending_progress_, nullptr);
  auto it = registry().find(name);
  if (it == registry().end()) {
    log::error("there is no scene named \"{}\"", name);
    // A routine waiting for the load must still end, so an unknown name counts as done too; the
    // current scene stays.
    if (done) *done = true;
    return;
  }
  if (active_) active_->unload();
  active_.reset();
  time_.time_scale = 1;  // every scene starts at normal speed
  active_ = std::make_unique<Scene>(name);
  // active_ already holds the new scene, so a lookup through the engine during the build searches
  // it.
  it->second(*active_);
  active_->end_build();
  if (progress) *progress = 1;
  if (done) *done = true;
  run_hooks(EnginePhase::after_scene_change);
}

void Engine::frame(bool draw) {
  Routine::current_frame = ++time_.frame_count;
  time_.unscaled_delta_time = frame_seconds;
  time_.delta_time = frame_seconds * time_.time_scale;
  time_.unscaled_time += frame_seconds;
  time_.time += time_.delta_time;
  Scene* scenes[2] = {persistent_.get(), active_.get()};

  run_hooks(EnginePhase::input);
  for (Scene* s : scenes)
    if (s) s->run_starts();

  // At time scale 0.5 a frame adds 1/120 s, so a step runs every second frame; at 2 a frame makes
  // two steps, at 0 none. The 1e-9 slack admits sums that rounding left just short of a step.
  fixed_accumulator_ += static_cast<double>(time_.delta_time);
  constexpr double step = frame_seconds;
  const float frame_dt = time_.delta_time;
  while (fixed_accumulator_ >= step - 1e-9) {
    fixed_accumulator_ -= step;
    time_.in_fixed_step = true;
    time_.delta_time = frame_seconds;
    for (Scene* s : scenes)
      if (s) s->run_fixed_step(frame_seconds);
    time_.in_fixed_step = false;
    time_.delta_time = frame_dt;
  }

  run_hooks(EnginePhase::before_update);
  for (Scene* s : scenes)
    if (s) s->run_update();
  const FrameClock clock{time_.delta_time, time_.unscaled_delta_time, time_.frame_count};
  for (Scene* s : scenes)
    if (s) s->run_routines(clock);
  for (Scene* s : scenes)
    if (s) s->run_animation(time_.delta_time);
  for (Scene* s : scenes)
    if (s) s->run_late_update();
  for (Scene* s : scenes)
    if (s) s->run_removals();

  if (!pending_scene_.empty()) {
    if (pending_delay_ > 0) {
      --pending_delay_;
      // An asynchronous load shows 0.45 after its first frame and 0.9 after its second; the change
      // in the third sets 1.
      if (pending_progress_) *pending_progress_ = 0.9f * (1.0f - pending_delay_ / 2.0f);
    } else {
      change_scene();
    }
  }
  run_hooks(EnginePhase::commit);
  if (draw) run_hooks(EnginePhase::picture);
}

}  // namespace zub
