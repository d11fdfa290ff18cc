// The logo's sweep over a cut: in, held, out, then hidden, on real time.
#include <gtest/gtest.h>

#include "fightflow/logo_wipe.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace zub {
namespace {

TEST(LogoWipe, GrowsInHoldsFadesAndHidesItselfEvenWhileTheFightIsPaused) {
  // The look is sampled at the borders of its phases: invisible at 0, full once grown in, and
  // invisible again when all three phases have passed.
  EXPECT_FLOAT_EQ(wipe_look(0).alpha, 0);
  EXPECT_FLOAT_EQ(wipe_look(kWipeIn).alpha, 1);
  EXPECT_FLOAT_EQ(wipe_look(kWipeIn + kWipeHold + kWipeOut).alpha, 0);
  Engine engine;
  Object* logo = nullptr;
  Engine::register_scene("Wipe", [&](Scene& scene) {
    logo = scene.create("Logo");
    logo->add<RectTransform>();
    logo->add<LogoWipe>();
  });
  engine.load_scene_now("Wipe");
  // With game time stopped, only a wipe that counts real time can finish.
  engine.time().time_scale = 0;
  // After 30 frames, about half a second, the logo is still up; after 70 it must have hidden
  // itself.
  for (int i = 0; i < 30; ++i) engine.frame(false);
  EXPECT_TRUE(logo->active_self());
  for (int i = 0; i < 40; ++i) engine.frame(false);
  EXPECT_FALSE(logo->active_self());
}

}  // namespace
}  // namespace zub
