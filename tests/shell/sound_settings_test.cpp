// The sound setting, the one music object across scenes, and the developer's rate readout.
#include "shell/sound_settings.h"
#include "fighter/store_keys.h"
#include "platform/audio/source.h"
#include "platform/ui/text.h"
#include "shell/hud_fps.h"
#include "shell_fixture.h"

namespace zub::testing {
namespace {

class Sound : public ShellTest {
 protected:
  Sound() {
    // The three scenes differ only in whether they want music. The flag is captured by value
    // because the factory runs at each load, long after this loop has ended.
    for (auto [name, music] : {std::pair{"WithMusicA", true}, {"WithMusicB", true}, {"Quiet", false}})
      Engine::register_scene(name, [music](Scene& s) {
        auto* m = s.create("Music")->add<MusicBetweenScenes>();
        m->MusicLoopSceneBool = music;
        // Fills the object it is handed with a looping source that is already playing; the tests
        // then look for that object in the persistent scene.
        m->InstantiateGO = [](Object& o) {
          auto* source = o.add<AudioSource>();
          source->clip = clip("Theme");
          source->loop = true;
          source->play();
        };
      });
  }
  // The listener volume is shared by the whole process and outlives the fixture, so a muted test
  // would otherwise carry over into the next one.
  ~Sound() override { audio::set_listener_volume(1); }

  std::vector<Object*> music_objects() {
    std::vector<Object*> found;
    // Only the persistent scene is searched, so the Music objects that the scenes create for
    // themselves do not count, nor do objects no longer alive.
    for (const auto& o : engine.persistent_scene().objects())
      if (o->alive() && o->name() == kMusicObjectName) found.push_back(o.get());
    return found;
  }
};

TEST_F(Sound, OnlyZeroAndOneChangeTheListener) {
  struct Case {
    float before;
    int setting;
    float after;
  };
  engine.load_scene_now("MainMenu");
  auto* sound = scene().create("Sound")->add<Sound_ON_OFF>();
  // The setting works in reverse: 0 means full volume and 1 means silence. The starting 0.3
  // matches neither, so an ignored setting can be told from an applied one.
  for (const Case& c : {Case{0.3f, 0, 1}, Case{0.3f, 1, 0}, Case{0.3f, 2, 0.3f}, Case{0.3f, -1, 0.3f}}) {
    audio::set_listener_volume(c.before);
    sound->CalcSound(c.setting);
    EXPECT_FLOAT_EQ(audio::listener_volume(), c.after) << c.setting;
  }
  // Every scene applies the stored setting as it loads.
  protected_prefs().set_int(keys::SoundSetting, 1);
  // Full volume first, so that the silence checked below can come only from loading the scene.
  audio::set_listener_volume(1);
  Engine::register_scene("Muted", [](Scene& s) { s.create("Sound")->add<Sound_ON_OFF>(); });
  engine.load_scene_now("Muted");
  EXPECT_FLOAT_EQ(audio::listener_volume(), 0);
}

TEST_F(Sound, OneMusicObjectPlaysOnAcrossScenesWithMusic) {
  engine.load_scene_now("WithMusicA");
  frames(1);
  ASSERT_EQ(music_objects().size(), 1u);
  Object* music = music_objects().front();
  EXPECT_TRUE(music->get<AudioSource>()->is_playing());

  engine.load_scene_now("WithMusicB");
  frames(1);
  // The second scene has its own component with the same flag, but it must keep the object already
  // playing: same address, and still only one.
  EXPECT_EQ(music_objects(), std::vector<Object*>{music});
  EXPECT_TRUE(music->get<AudioSource>()->is_playing());

  engine.load_scene_now("Quiet");
  frames(1);
  EXPECT_TRUE(music_objects().empty());

  // Off in the settings: the next music object comes muted.
  protected_prefs().set_int(keys::MusicSetting, 1);
  engine.load_scene_now("WithMusicA");
  frames(1);
  ASSERT_EQ(music_objects().size(), 1u);
  EXPECT_NE(music_objects().front(), music);
  // Switched off, the music object is still created, only with its source muted.
  EXPECT_TRUE(music_objects().front()->get<AudioSource>()->mute());
}

// Each limit belongs to the colour above it: 9.99 is red and 10 yellow, 29.99 is yellow and 30
// green.
TEST(RateReadout, ColoursBySmoothness) {
  const glm::vec4 red{1, 0, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, green{0, 1, 0, 1};
  const std::pair<float, glm::vec4> cases[] = {{5, red},         {9.99f, red}, {10, yellow}, {25, yellow},
                                               {29.99f, yellow}, {30, green},  {60, green}};
  for (auto [rate, colour] : cases) EXPECT_EQ(fps_color(rate), colour) << rate;
}

TEST_F(Sound, TheReadoutShowsASteadyRateOnceASecond) {
  engine.load_scene_now("MainMenu");
  Object* o = scene().create("Readout");
  auto* text = o->add<Text>();
  auto* readout = o->add<HUDFPS>();
  double now = 0;
  // The rate is measured with this clock, not with the engine's frame time. The lambda refers to
  // the local variable, which must therefore live as long as frames are run.
  readout->clock = [&now] { return now; };
  // These 59 frames are just under one second of engine time, although the clock has moved 2.36 s.
  // The text waits for the engine's second; the colour does not wait.
  for (int f = 0; f < 59; ++f) {
    now += 1.0 / 25;
    frames(1);
  }
  EXPECT_EQ(text->text, "");  // the text waits for the first second
  EXPECT_EQ(text->color, fps_color(25));
  for (int f = 0; f < 20; ++f) {
    now += 1.0 / 25;
    frames(1);
  }
  EXPECT_EQ(text->text, "25.00 FPS");
}

}  // namespace
}  // namespace zub::testing
