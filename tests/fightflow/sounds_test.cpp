// The ring's sounds on one source, and the announcer speaking over himself.
#include <gtest/gtest.h>

#include <vector>

#include "fightflow/sounds.h"
#include "platform/audio/source.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// One second of mono sound with the same samples for each name. The tests compare clip pointers,
// not contents, so each sound needs a clip object of its own.
std::shared_ptr<AudioClip> tone(const char* name) {
  std::vector<std::int16_t> samples(44100, 1000);
  return AudioClip::from_samples(name, samples, 44100, 1);
}

// One source serves all the sounds, so its clip shows which call came last. The tests look at the
// chosen clip and not at the playback.
class RingSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::register_scene("RingSounds", [this](Scene& scene) {
      Object* o = scene.create("Sounds");
      source = o->add<AudioSource>();
      sounds = o->add<Sounds>();
      sounds->StartingSound = tone("walk-in");
      sounds->StartingSoundMuayThai = tone("thai walk-in");
      sounds->NewRoundSound = tone("between rounds");
      sounds->MuayThaiBetweenTheRounds = tone("thai between rounds");
      sounds->BoxingBellSound = tone("bell");
    });
    engine.load_scene_now("RingSounds");
    engine.frame(false);
  }
  Engine engine;
  AudioSource* source = nullptr;
  Sounds* sounds = nullptr;
};

TEST_F(RingSounds, EachCallCutsOffTheLast) {
  sounds->StartingSoundFunc();
  EXPECT_EQ(source->clip, sounds->StartingSound);
  sounds->BoxingBell2();
  EXPECT_EQ(source->clip, sounds->BoxingBellSound);
}

TEST_F(RingSounds, AMiddleweightWalksInToTheThaiMusic) {
  // This one flag picks the Thai clip for the walk-in and for the music between rounds alike; with
  // it unset the ordinary clips are used.
  sounds->MuayThaiStartBool = true;
  sounds->StartingSoundFunc();
  EXPECT_EQ(source->clip, sounds->StartingSoundMuayThai);
  sounds->MusicBetweenRounds2();
  EXPECT_EQ(source->clip, sounds->MuayThaiBetweenTheRounds);
}

TEST_F(RingSounds, TheGymHasNoWalkInMusicAndNoneBetweenRounds) {
  sounds->BoxingBell2();
  // With the flag unset the Thai clips are no substitute for the missing ones: a null clip makes
  // the call leave the source as it is, bell included.
  sounds->StartingSound = sounds->NewRoundSound = nullptr;
  sounds->StartingSoundFunc();
  sounds->MusicBetweenRounds2();
  EXPECT_EQ(source->clip, sounds->BoxingBellSound);  // nothing replaced the bell
}

}  // namespace
}  // namespace zub
