#pragma once
// An engine with fresh stores, silent sound and the scenes that the hub routes to, all empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/audio/clip.h"
#include "platform/audio/output.h"
#include "platform/audio/voices.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"

namespace zub::testing {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    audio::open(false);
    set_stores(stores_.get());
    for (const char* name : {"MainMenu", "Career", "Store", "Club", "CareerShow", "CharacterScene",
                             "Multiplayer", "MultiPlayerSelection", "Ch_Fighter_Selection", "Ch_Tree",
                             "TournamentSelection", "Tournament_Fighter", "Tournament_Tree", "Zub_GameScene"})
      Engine::register_scene(name, [](Scene&) {});
  }
  ~ShellTest() override { set_stores(nullptr); }

  Scene& scene() { return *engine.active_scene(); }
  std::string scene_name() { return scene().name(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(false);
  }
  // Frames run until the condition holds, at most limit; limit + 1 when it never did.
  template <class F>
  int frames_until(F condition, int limit = 600) {
    for (int n = 0; n <= limit; ++n) {
      if (condition()) return n;
      engine.frame(false);
    }
    return limit + 1;
  }

  // A short clip whose plays can be counted by name.
  static std::shared_ptr<AudioClip> clip(std::string name) {
    const std::int16_t samples[64] = {};
    return AudioClip::from_samples(std::move(name), samples, 22050, 1);
  }
  static long plays(const std::string& name) {
    const auto& recent = audio::recent_clips();
    return std::count(recent.begin(), recent.end(), name);
  }

  std::unique_ptr<Stores> stores_ = memory_stores();
  Engine engine;
};

}  // namespace zub::testing
