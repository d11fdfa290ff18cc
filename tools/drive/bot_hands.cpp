/*
 * Turns a scripted player's decisions into finger events. The stick and the guard send theirs at
 * once, and only on a change; a strike or button press is queued as one event a frame, which frame
 * sends from the front. A new tap has to wait until that queue is empty and ten frames have passed
 * since the last one.
 */
#include "drive/bot_hands.h"

#include <algorithm>

#include "platform/input/input.h"

namespace zub::drive {
namespace {

constexpr int kStickFinger = 11, kStrikeFinger = 12, kButtonFinger = 13, kGuardFinger = 14;
constexpr glm::vec2 kStrikeStart{0.78f, 0.62f};
constexpr glm::vec2 kGuardAt{0.3f, 0.62f};  // left half, above the stick: never a punch
constexpr float kSwipe = 0.14f;

glm::vec2 on_screen(glm::vec2 p) { return glm::clamp(p, glm::vec2(0.001f), glm::vec2(0.999f)); }

}  // namespace

void BotHands::send(const Event& e) {
  static constexpr FingerEvent::Kind kinds[] = {FingerEvent::Kind::down, FingerEvent::Kind::move,
                                                FingerEvent::Kind::up};
  input().inject_finger(e.finger, kinds[e.kind], on_screen(e.at));
}

void BotHands::stick(std::optional<glm::vec2> knob) {
  if (!knob) {
    if (stick_down_) send({kStickFinger, 2, centre_ + knob_ * radius_});
    stick_down_ = false;
    still_frames_ = 0;
    return;
  }
  glm::vec2 k = *knob;
  if (!stick_down_) {
    send({kStickFinger, 0, centre_});
    stick_down_ = true;
    knob_ = glm::vec2(0);
    still_frames_ = 0;
  }
  // Repeating a direction sends nothing, so still_frames_ keeps growing and can reach the count a
  // slip needs.
  if (k != knob_) {
    send({kStickFinger, 1, centre_ + k * radius_});
    knob_ = k;
    still_frames_ = 0;
  }
}

// A hook queues down at (0.78, 0.62), move to (0.864, 0.62) and up there, over three frames; a jab
// has no swipe, so its down and up take two.
bool BotHands::punch(Punch p) {
  if (!can_tap() || p == Punch::none) return false;
  glm::vec2 s = kStrikeStart;
  glm::vec2 end = s;
  if (p == Punch::hook) end += glm::vec2(kSwipe * 0.6f, 0);
  if (p == Punch::uppercut) end += glm::vec2(0, kSwipe);
  if (p == Punch::body) end -= glm::vec2(0, kSwipe);
  gesture_.push_back({{kStrikeFinger, 0, s}});
  if (end != s) gesture_.push_back({{kStrikeFinger, 1, end}});
  gesture_.push_back({{kStrikeFinger, 2, end}});
  frames_since_tap_ = 0;
  return true;
}

bool BotHands::press(glm::vec2 at) {
  if (!can_tap()) return false;
  gesture_.push_back({{kButtonFinger, 0, at}});
  gesture_.push_back({{kButtonFinger, 2, at}});
  frames_since_tap_ = 0;
  return true;
}

void BotHands::guard(bool on) {
  if (on == guard_down_) return;
  send({kGuardFinger, on ? 0 : 2, kGuardAt});
  guard_down_ = on;
}

void BotHands::frame() {
  ++frames_since_tap_;
  if (stick_down_) ++still_frames_;
  if (gesture_.empty()) return;
  for (const Event& e : gesture_.front()) send(e);
  gesture_.erase(gesture_.begin());
}

void BotHands::release() {
  // A gesture under way is finished where it is; one not yet begun is dropped.
  bool begun = !gesture_.empty() && gesture_.front().front().kind != 0;
  // A gesture's last event is its up, so sending that one alone lifts the finger.
  if (begun) send(gesture_.back().back());
  gesture_.clear();
  stick(std::nullopt);
  guard(false);
}

}  // namespace zub::drive
