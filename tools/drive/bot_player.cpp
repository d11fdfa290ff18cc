#include "drive/bot_player.h"

#include <fmt/format.h>

namespace zub::drive {
namespace {

constexpr glm::vec2 kForward{1, 0}, kBackward{-1, 0}, kLeft{0, 1}, kRight{0, -1};
constexpr float kSmallStep = 0.45f, kBigStep = 0.95f;
constexpr float kReach = 1.25f;       // close enough to land a punch
constexpr float kThreatRange = 1.8f;  // a strike from further off cannot land
constexpr int kGuardHold = 42;        // frames a guard is held after a threat
constexpr int kSlipNeedsStill = 14;   // frames the stick must rest before a release slips
constexpr int kSlipRecovery = 30;
constexpr int kSpecialWait = 90;
constexpr int kCoverBeforeCounter = 30;  // frames of guard the boxer takes before he answers
constexpr int kCounterWindow = 45;       // frames he then punches, guard down

}  // namespace

std::optional<BotKind> bot_kind(std::string_view w) {
  if (w == "off") return BotKind::off;
  if (w == "masher") return BotKind::masher;
  if (w == "boxer") return BotKind::boxer;
  if (w == "grappler") return BotKind::grappler;
  if (w == "turtle") return BotKind::turtle;
  return std::nullopt;
}

void BotPlayer::frame(const BotSight& s, BotHands& hands) {
  if (!s.fight) {
    hands.release();
    return;
  }
  hands.set_stick_place(s.stick_centre, s.stick_radius);
  if (grapple_contests(s, hands)) return;
  if (!s.stand_up) {
    hands.stick(std::nullopt);
    hands.guard(false);
    return;
  }
  switch (kind_) {
    case BotKind::masher:
      masher(s, hands);
      break;
    case BotKind::boxer:
      boxer(s, hands);
      break;
    case BotKind::grappler:
      grappler(s, hands);
      break;
    case BotKind::turtle:
      turtle(s, hands);
      break;
    case BotKind::off:
      break;
  }
}

// The struggle bar and the ground game's buttons: everyone taps the bar; on the ground each presses
// what it likes there.
bool BotPlayer::grapple_contests(const BotSight& s, BotHands& hands) {
  if (const SeenButton* bar = s.find("CornerMiniGame.")) {
    hands.stick(std::nullopt);
    hands.guard(false);
    hands.press(bar->at);
    return true;
  }
  if (s.stand_up || kind_ == BotKind::turtle) return false;
  // A grappler goes for the hold and the escape before the blows.
  if (kind_ == BotKind::grappler)
    for (const char* move : {"Tackle.RandomSubmission", "Tackle.Submission2"})
      if (const SeenButton* b = s.find(move)) {
        hands.press(b->at);
        return true;
      }
  for (const SeenButton& b : s.buttons)
    if (b.action.starts_with("Tackle.")) {
      hands.press(b.at);
      return true;
    }
  return false;
}

Punch BotPlayer::mix() {
  int r = random_.range(0, 100);
  return r < 50 ? Punch::jab : r < 68 ? Punch::hook : r < 85 ? Punch::body : Punch::uppercut;
}

void BotPlayer::walk_to(const BotSight& s, BotHands& hands, float near, float far) {
  if (s.distance > far)
    hands.stick(kForward * (s.distance > 2.4f ? kBigStep : kSmallStep));
  else if (s.distance < near)
    hands.stick(kBackward * kSmallStep);
  else
    hands.stick(glm::vec2(0));
}

// Covers up or slips a strike it saw coming; true while it is busy defending.
bool BotPlayer::defend(const BotSight& s, BotHands& hands, int block_share) {
  if (guard_frames_ > 0) {
    --guard_frames_;
    hands.stick(glm::vec2(0));
    hands.guard(guard_frames_ > 0);
    return true;
  }
  if (slip_frames_ > 0) {
    --slip_frames_;
    return true;
  }
  if (!s.opponent_striking || s.distance > kThreatRange) return false;
  bool can_slip = hands.stick_held() && hands.stick_still_frames() >= kSlipNeedsStill && !hands.guarding();
  if (can_slip && !chance(block_share)) {
    hands.stick(std::nullopt);  // a still stick let go slips
    slip_frames_ = kSlipRecovery;
    return true;
  }
  guard_frames_ = kGuardHold;
  hands.stick(glm::vec2(0));
  hands.guard(true);
  return true;
}

bool BotPlayer::press_special(const BotSight& s, BotHands& hands, bool grappling) {
  if (special_wait_ > 0) {
    --special_wait_;
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    SpecialKind k = s.specials[i];
    bool grapple = k == SpecialKind::takedown || k == SpecialKind::clinch || k == SpecialKind::knee_clinch;
    if (k == SpecialKind::none || grapple != grappling) continue;
    if (grapple && (s.distance <= 0.4f || s.distance >= 1.45f)) continue;
    const SeenButton* b = s.find(fmt::format("InputScript.SuperBtn{}", i + 1));
    if (b && hands.press(b->at)) {
      special_wait_ = kSpecialWait;
      return true;
    }
  }
  return false;
}

void BotPlayer::masher(const BotSight& s, BotHands& hands) {
  hands.guard(false);
  if (s.distance > 1.15f)
    hands.stick(kForward * (s.distance > 2.4f ? kBigStep : kSmallStep));
  else
    hands.stick(std::nullopt);
  if (s.distance < 1.6f) hands.punch(mix());
}

void BotPlayer::boxer(const BotSight& s, BotHands& hands) {
  // He takes a few blows on the guard, then answers: against a computer that never stops throwing,
  // guarding every threat would keep him covered up all fight.
  if (counter_frames_ > 0) {
    --counter_frames_;
  } else if (defend(s, hands, 55)) {
    if (++covered_frames_ >= kCoverBeforeCounter) {
      covered_frames_ = 0;
      guard_frames_ = 0;
      rest_frames_ = 0;
      counter_frames_ = kCounterWindow;
    }
    return;
  } else {
    covered_frames_ = 0;
  }
  hands.guard(false);
  if (s.energy < 0.25f) {  // winded: circle off and breathe
    hands.stick((kBackward + kLeft * circle_side_) * 0.5f);
    return;
  }
  if (circle_frames_ > 0) {
    --circle_frames_;
    hands.stick(kLeft * circle_side_ * kSmallStep);
    return;
  }
  if (++patience_ > 200 && chance(2)) {
    patience_ = 0;
    circle_frames_ = 24;
    circle_side_ = chance(50) ? 1.0f : -1.0f;
    return;
  }
  walk_to(s, hands, 0.8f, 1.2f);
  if (s.distance > kReach) return;
  if (press_special(s, hands, false)) return;
  if (rest_frames_ > 0) {
    --rest_frames_;
    return;
  }
  if (combo_left_ == 0) combo_left_ = random_.range(2, 5);
  if (hands.punch(combo_left_ == 1 && chance(50) ? Punch::hook : mix()) && --combo_left_ == 0)
    rest_frames_ = random_.range(35, 75);
}

void BotPlayer::grappler(const BotSight& s, BotHands& hands) {
  if (defend(s, hands, 80)) return;
  hands.guard(false);
  walk_to(s, hands, 0.6f, 1.0f);
  if (press_special(s, hands, true)) return;
  if (const SeenButton* b = s.find("Controller.GroundTakeDowns"); b && hands.press(b->at)) return;
  if (s.distance > kReach) return;
  if (rest_frames_ > 0) {
    --rest_frames_;
    return;
  }
  if (hands.punch(chance(70) ? Punch::jab : Punch::body)) rest_frames_ = random_.range(12, 30);
}

void BotPlayer::turtle(const BotSight& s, BotHands& hands) {
  if (defend(s, hands, 100)) return;
  if (s.distance < 1.3f) {  // too close to walk off: cover up
    guard_frames_ = kGuardHold;
    hands.stick(glm::vec2(0));
    hands.guard(true);
    return;
  }
  hands.guard(false);
  if (s.distance < 2.6f)
    hands.stick((kBackward + kRight * 0.3f) * kBigStep);
  else
    hands.stick(glm::vec2(0));
}

}  // namespace zub::drive
