/*
 * Turns key states into finger events, one batch for each call of step(). A key press queues a tap
 * or swipe in scripted_ with a frame number for each event, while held keys steer two lasting
 * fingers, one on the stick and one for the block, whose ids are 0 while they are lifted. step()
 * counts frames by its own calls, so call it once a frame. It queues new gestures before it hands
 * out the due ones, so a gesture's first event leaves in the frame of its key press.
 */
#include "platform/input/keyboard_hand.h"

#include <algorithm>
#include <string>

namespace zub {
namespace {

using Kind = FingerEvent::Kind;

// The right half above the lowest quarter is where taps and swipes strike.
constexpr glm::vec2 strike_point{0.75f, 0.6f};
constexpr glm::vec2 block_point{0.8f, 0.5f};
// A swipe travels a sixth of the screen height, well past the shortest one that counts.
constexpr float swipe_length = 1.0f / 6.0f;
constexpr float small_step = 0.5f;

bool any(const KeyboardHand::Keys& keys, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return keys.held(n); });
}

}  // namespace

void KeyboardHand::tap(glm::vec2 at) {
  const int id = new_id();
  scripted_.push_back({frame_, {id, Kind::down, at}});
  scripted_.push_back({frame_ + 1, {id, Kind::up, at}});
}

// Two moves carry the finger, by way of the middle. A swipe begun in frame 10 reaches its end in
// frame 12 and lifts there in frame 13.
void KeyboardHand::swipe(glm::vec2 from, glm::vec2 to) {
  const int id = new_id();
  scripted_.push_back({frame_, {id, Kind::down, from}});
  scripted_.push_back({frame_ + 1, {id, Kind::move, (from + to) * 0.5f}});
  scripted_.push_back({frame_ + 2, {id, Kind::move, to}});
  scripted_.push_back({frame_ + 3, {id, Kind::up, to}});
}

std::vector<FingerEvent> KeyboardHand::step(const Keys& keys, const TouchTargets& targets, glm::vec2 screen) {
  ++frame_;
  const float h = screen.y;
  const glm::vec2 strike = strike_point * screen;

  if (keys.pressed("J")) {
    // Both controls are tapped when both are shown; the bare strike point serves only when neither
    // is.
    bool pressed_button = false;
    for (const char* role : {"ground strike", "struggle"})
      if (auto t = targets.find(role)) {
        tap(t->centre);
        pressed_button = true;
      }
    if (!pressed_button) tap(strike);
  }
  // On a 1920 by 1080 screen the strike point is (1440, 648) and a swipe is 180 pixels long, so
  // this one ends at (1620, 648).
  if (keys.pressed("L")) swipe(strike, strike + glm::vec2(swipe_length * h, 0));
  if (keys.pressed("I"))
    swipe(strike - glm::vec2(0, swipe_length * h * 0.5f), strike + glm::vec2(0, swipe_length * h * 0.5f));
  if (keys.pressed("K"))
    swipe(strike + glm::vec2(0, swipe_length * h * 0.5f), strike - glm::vec2(0, swipe_length * h * 0.5f));
  for (int n = 1; n <= 3; ++n) {
    const std::string digit = std::to_string(n);
    if (!keys.pressed(digit.c_str())) continue;
    auto t = targets.find("special" + digit);
    if (!t) t = targets.find("ground" + digit);
    if (t) tap(t->centre);
  }
  if (keys.pressed("4"))
    if (auto t = targets.find("takedown")) tap(t->centre);
  // Pressed in frame 100, E holds the stick through frame 117, which is 18 frames, however short
  // the press.
  if (keys.pressed("E")) dodge_until_ = frame_ + dodge_frames;

  std::vector<FingerEvent> out;
  // Scripted gestures first, so a tap begun this frame lands with the stick's change.
  for (auto& s : scripted_)
    if (s.frame == frame_) out.push_back(s.event);
  std::erase_if(scripted_, [this](const Scripted& s) { return s.frame <= frame_; });

  glm::vec2 dir{0};
  if (any(keys, {"D", "Right"})) dir.x += 1;
  if (any(keys, {"A", "Left"})) dir.x -= 1;
  if (any(keys, {"W", "Up"})) dir.y += 1;
  if (any(keys, {"S", "Down"})) dir.y -= 1;
  // Opposite keys cancel to zero, which must not reach normalize(), as it divides by the length.
  // Normalising gives a diagonal the same reach as a straight push.
  if (dir != glm::vec2(0))
    dir = glm::normalize(dir) * (any(keys, {"Left Shift", "Right Shift"}) ? small_step : 1.0f);
  const bool space = keys.held("Space");
  const bool dodging = keys.held("E") || frame_ < dodge_until_;
  const auto stick = targets.find("stick");
  const bool want_stick = stick && (dir != glm::vec2(0) || space || dodging);
  if (want_stick) {
    // A stick 200 pixels wide is pushed 100 pixels from its centre, or 50 with Shift. For a block
    // or dodge without a direction this is the centre itself.
    const glm::vec2 at = stick->centre + dir * (stick->size.x * 0.5f);
    if (!stick_id_) {
      stick_id_ = new_id();
      // The finger lands at the centre and moves out in the next frame, as a thumb does.
      out.push_back({stick_id_, Kind::down, stick->centre});
    } else {
      out.push_back({stick_id_, Kind::move, at});
    }
  } else if (stick_id_) {
    // The stick may have vanished while the finger was down. The finger is lifted all the same, at
    // the origin, so that its id does not stay down.
    out.push_back({stick_id_, Kind::up, stick ? stick->centre : glm::vec2(0)});
    stick_id_ = 0;
  }

  if (space && !block_id_) {
    block_id_ = new_id();
    out.push_back({block_id_, Kind::down, block_point * screen});
  } else if (!space && block_id_) {
    out.push_back({block_id_, Kind::up, block_point * screen});
    block_id_ = 0;
  }
  return out;
}

}  // namespace zub
