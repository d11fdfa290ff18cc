#pragma once
// An engine on fresh in-memory stores with silent sound and an empty scene to build in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/audio/clip.h"
#include "platform/audio/output.h"
#include "platform/audio/source.h"
#include "platform/audio/voices.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "shell/button_feedback.h"

namespace zub::testing {

class ProgressionTest : public ::testing::Test {
 protected:
  ProgressionTest() {
    audio::open(false);
    set_stores(stores_.get());
    Engine::register_scene("Bench", [](Scene&) {});
    engine.load_scene_now("Bench");
  }
  ~ProgressionTest() override { set_stores(nullptr); }

  Scene& scene() { return *engine.active_scene(); }
  PreferenceStore& prefs() { return stores_->protected_prefs(); }
  SaveStore& files() { return stores_->saves(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(false);
  }

  // A short clip whose plays in this test can be counted by name.
  std::shared_ptr<AudioClip> clip(const std::string& name) const {
    const std::int16_t samples[64] = {};
    return AudioClip::from_samples(name + suffix_, samples, 22050, 1);
  }
  long plays(const std::string& name) const {
    const auto& recent = audio::recent_clips();
    return std::count(recent.begin(), recent.end(), name + suffix_);
  }
  // A sound player on the object whose plays are counted under `name`.
  void give_sound(Object& on, const std::string& name) const {
    on.add<AudioSource>();
    on.add<PlaySingleAudio>()->SoundFile = clip(name);
  }

  // The clips of one test keep apart from those of the tests before it.
  static inline int tests_run_ = 0;
  std::string suffix_ = "#" + std::to_string(++tests_run_);
  std::unique_ptr<Stores> stores_ = memory_stores();
  Engine engine;
};

}  // namespace zub::testing
