/*
 * Plays a looping picture of a touch gesture, with a disc as the fingertip. gesture_demo builds
 * the box and hands its parts to a GestureDemo component, whose Update turns elapsed time into a
 * phase and a round. pose maps these to a position and a touch state without keeping any state of
 * its own, and Update applies the result to the disc.
 */
#include "scenes/gesture_demo.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub {
namespace {

constexpr float kLoop = 1.6f;  // seconds for one showing of the gesture
constexpr float kFinger = 34;

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with no speed at either end, so movements start and stop
// softly. The input must stay within 0 to 1.
float ease(float x) { return x * x * (3 - 2 * x); }

// Where the fingertip is at phase p (0 to 1) of the loop, from the centre, in parts of the half side,
// and whether it touches.
struct Pose {
  glm::vec2 at{0};
  bool down = false;
};

Pose pose(Gesture g, float p, int round) {
  // Up, down, left, right: successive rounds take the next one, and round % 4 wraps after the
  // last.
  const glm::vec2 directions[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  switch (g) {
    case Gesture::small_steps:
    case Gesture::big_steps: {
      const float reach = g == Gesture::small_steps ? 0.35f : 0.8f;
      // The push goes out until p = 0.5 and comes back. At p = 0.25 it is ease(0.5) = 0.5, so a
      // small step is 0.175 from the centre. It is zero at both ends of the loop, so the change of
      // direction causes no jump.
      const float push = p < 0.5f ? ease(p * 2) : ease((1 - p) * 2);
      return {directions[round % 4] * reach * push, p < 0.9f};
    }
    case Gesture::tap:
      return {{0, 0}, p > 0.3f && p < 0.45f};
    case Gesture::tap_fast:
      // Five taps a loop, each lasting 0.32 s with the finger down for the first 0.128 s.
      return {{0, 0}, std::fmod(p * 5, 1.0f) < 0.4f};
    case Gesture::button:
      return {{0, 0}, p > 0.3f && p < 0.55f};
    case Gesture::swipe_right:
    case Gesture::swipe_up:
    case Gesture::swipe_down: {
      const glm::vec2 d = g == Gesture::swipe_right ? glm::vec2(1, 0)
                          : g == Gesture::swipe_up  ? glm::vec2(0, 1)
                                                    : glm::vec2(0, -1);
      // Movement runs from p = 0.2 to 0.6, taking the offset from -0.6 through 0 at p = 0.4 to
      // 0.6. The finger touches only in that span, so the jump back to the start happens while it
      // is lifted.
      const float s = std::clamp((p - 0.2f) / 0.4f, 0.0f, 1.0f);
      return {d * (ease(s) * 1.2f - 0.6f), p > 0.2f && p < 0.6f};
    }
    case Gesture::block:
      return {{-0.45f, -0.2f}, p > 0.15f && p < 0.85f};
  }
  return {};
}

}  // namespace

void GestureDemo::Update() {
  // Unscaled time keeps the demonstration moving when the game's time scale is zero.
  t_ += time().unscaled_delta_time;
  const float p = std::fmod(t_, kLoop) / kLoop;
  const int round = static_cast<int>(t_ / kLoop);
  const Pose now = pose(gesture, p, round);
  if (finger) {
    // Taking a finger's width off the half side keeps the disc inside the box. With a size of 200
    // the factor is 66, so a big step reaches 0.8 * 66 = 52.8.
    finger->place({0.5f, 0.5f}, {0.5f, 0.5f}, now.at * (size * 0.5f - kFinger), {kFinger, kFinger});
    const float scale = now.down ? 0.85f : 1.0f;
    finger->object().set_local_scale({scale, scale, 1});
  }
  if (finger_image) finger_image->color.w = now.down ? 1.0f : 0.45f;
  if (second) second->object().set_active(gesture == Gesture::block && now.down);
}

GestureDemo* gesture_demo(Object& parent, Gesture gesture, glm::vec2 at, float size) {
  RectTransform* box = theme::node(parent, "Gesture");
  box->place({0, 0.5f}, {0, 0.5f}, at, {size, size});
  theme::rounded(box->object(), theme::color::rgb(0x0B0C10), 16);
  // What the finger works on: the stick's ring, or the strike side of the screen.
  const bool stick =
      gesture == Gesture::small_steps || gesture == Gesture::big_steps || gesture == Gesture::block;
  RectTransform* ground = theme::node(box->object(), "Area");
  // The area covers 0.8 of the box in both directions, which leaves a margin of a tenth on each
  // side.
  ground->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(size * 0.8f));
  if (stick)
    theme::ring(ground->object(), theme::color::line);
  else
    theme::outlined(ground->object(), theme::color::line, 14);
  auto* demo = box->object().add<GestureDemo>();
  demo->gesture = gesture;
  demo->size = size;
  // Only blocking uses a second finger; for other gestures the pointer stays null and Update skips
  // it. Its place is fixed, so Update merely shows or hides it with the touch.
  if (gesture == Gesture::block) {
    demo->second = theme::node(box->object(), "SecondFinger");
    demo->second->place({0.5f, 0.5f}, {0.5f, 0.5f}, {size * 0.28f, size * 0.05f}, {kFinger, kFinger});
    theme::disc(demo->second->object(), theme::color::gold);
  }
  demo->finger = theme::node(box->object(), "Finger");
  demo->finger_image = theme::disc(demo->finger->object(), theme::color::red);
  return demo;
}

}  // namespace zub
