// The loading screen's arrows and tips, the intermediate scene and the pre-fight beeps.
#include "shell/scene_steps.h"
#include "fighter/store_keys.h"
#include "platform/audio/source.h"
#include "platform/ui/text.h"
#include "shell/button_feedback.h"
#include "shell/loading_screen.h"
#include "shell_fixture.h"

namespace zub::testing {
namespace {

class Steps : public ShellTest {
 protected:
  Steps() { engine.load_scene_now("MainMenu"); }
};

TEST_F(Steps, ArrowsFillOnePerHalfSecondAndStartAgainFromOne) {
  Object* screen = scene().create("LoadingScreen");
  auto* fill = screen->add<LoadingScreen>();
  std::vector<Object*> arrows;
  for (int i = 0; i < 4; ++i) {
    arrows.push_back(scene().create("Arrow", screen));
    arrows.back()->set_active(false);
    fill->LoadingArrows.push_back(arrows.back());
  }
  const auto lit = [&] {
    return std::count_if(arrows.begin(), arrows.end(), [](Object* a) { return a->active_self(); });
  };
  // The first frame starts it; then each half second is 30 frames.
  const std::pair<int, long> checks[] = {{29, 0}, {1, 1}, {30, 2}, {30, 3}, {30, 4}, {30, 1}, {30, 2}};
  // Counting starts in this frame. The next 29 light nothing and one more completes the 30 of the
  // first half second. After the fourth arrow, the following half second puts all out and lights
  // the first again, so the count goes from 4 to 1 with no empty step.
  frames(1);
  for (auto [step, expected] : checks) {
    frames(step);
    EXPECT_EQ(lit(), expected) << "at frame " << engine.time().frame_count;
  }
}

TEST_F(Steps, TipsCycleInOrderAcrossLoadingScreens) {
  ASSERT_EQ(kGameTips.size(), 17u);
  EXPECT_EQ(kGameTips[0], "Don't Forget to Block!");
  EXPECT_EQ(kGameTips[16], "Speed: It increase the speed of your Fighter and the damage.");
  struct Case {
    int stored;  // -1: none yet
    int shown;
  };
  // The tip shown is the stored index plus one, wrapped at 17: 15 gives 16 and 16 gives 0. A
  // missing entry acts like 0, so a new player starts with tip 1.
  for (const Case& c : {Case{-1, 1}, Case{0, 1}, Case{15, 16}, Case{16, 0}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored < 0)
      protected_prefs().remove(keys::Tips);
    else
      protected_prefs().set_int(keys::Tips, c.stored);
    // A loading screen waits hidden; its tip is chosen when it first shows.
    Object* tip = scene().create("Tip");
    tip->set_active(false);
    auto* text = tip->add<Text>();
    tip->add<RandomGameTips>();
    // Adding the component to a hidden object must not advance the index. The default of -1 lets
    // the same check cover the case with no entry.
    EXPECT_EQ(protected_prefs().get_int(keys::Tips, -1), c.stored);
    tip->set_active(true);
    EXPECT_EQ(text->text, kGameTips[static_cast<std::size_t>(c.shown)]);
    EXPECT_EQ(protected_prefs().get_int(keys::Tips), c.shown);
  }
}

TEST_F(Steps, TheIntermediateSceneWaitsThenGoesOnOnceToTheOnlineSelection) {
  // The factory runs again on each load, so the second visit below gets a fresh component.
  Engine::register_scene("Intermediate", [](Scene& s) { s.create("Continue")->add<ContinuenExtScene>(); });
  protected_prefs().set_int(keys::Send_Multiplayer, 1);
  engine.load_scene_now("Intermediate");
  frames(1);
  // The flag is used up in the first frame, before the scene changes, but the choice of the online
  // selection still holds.
  EXPECT_EQ(protected_prefs().get_int(keys::Send_Multiplayer), 0);
  frames(17);  // 0.3 s after its start, the load has only just begun
  EXPECT_EQ(scene_name(), "Intermediate");
  EXPECT_LE(frames_until([&] { return scene_name() != "Intermediate"; }), 5);
  EXPECT_EQ(scene_name(), "MultiPlayerSelection");

  // The flag is not set again here, so this visit goes to the fight scene. A flag left standing
  // would send the player online a second time.
  engine.load_scene_now("Intermediate");
  frames_until([&] { return scene_name() != "Intermediate"; });
  EXPECT_EQ(scene_name(), "Zub_GameScene");
}

TEST_F(Steps, SixBeepsEveryEightTenthsAndTheBorderWithTheFifth) {
  Object* versus = scene().create("Versus");
  versus->add<AudioSource>();
  versus->add<PlaySingleAudio>()->SoundFile = clip("Beep");
  Object* border = scene().create("Border");
  border->set_active(false);
  versus->add<startsequence>()->ShowUIBorderGO = border;
  const long before = plays("Beep");
  std::vector<int> beep_frames;
  int border_frame = -1;
  // The run goes past the sixth beep to show that no seventh follows; it would fall in frame 337.
  for (int f = 1; f <= 360; ++f) {
    const long heard = plays("Beep");
    frames(1);
    // A frame is listed once however many beeps it holds, so the total is checked separately
    // below.
    if (plays("Beep") > heard) beep_frames.push_back(f);
    if (border_frame < 0 && border->active_self()) border_frame = f;
  }
  EXPECT_EQ(plays("Beep") - before, 6);
  // 0.8 s is 48 frames and the sequence starts in frame 1, so beep n falls in frame 1 + 48n: the
  // first in 49, the fifth in 241, the sixth in 289.
  EXPECT_EQ(beep_frames, (std::vector<int>{49, 97, 145, 193, 241, 289}));
  EXPECT_EQ(border_frame, 241);  // it starts in frame 1
}

}  // namespace
}  // namespace zub::testing
