/*
 * Each frame LateUpdate asks camera_aim for an ideal spot and look point, then eases the camera
 * towards them. The flags pick one way of moving, in this order: the roll, the return after a
 * ground phase, the clinch drift, and the normal follow with an optional single shake. All of them
 * carry their speed in velocity, while CamPOS has velocity2 for itself. MiddlePoint, distance,
 * dir1 and Offset are recomputed from the fighters on the way, so values written to them from
 * outside do not last.
 */
#include "fightflow/camera_script.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/smooth_damp.h"

namespace zub {

// Height and length are kept. For example (0, 0, 1) turned by 90 has c = 0 and s = 1 and gives (1,
// 0, 0).
glm::vec3 yaw(const glm::vec3& v, float degrees) {
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Example: the player faces (0, 0, 1), the fighters are 2 m apart, the angle is 75 and nobody is
// hurt. The distance is raised to 2.344, the direction (0, 0, -1) turns to about (0.97, 0, -0.26),
// and inside the ropes the spot is mid + (2.26, 1.25, -0.61).
CameraAim camera_aim(const glm::vec3& p1, const glm::vec3& forward, const glm::vec3& p2,
                     const glm::vec3& camera, float angle, bool ground, bool player_hurt,
                     bool opponent_hurt) {
  CameraAim aim;
  const glm::vec3 mid = (p1 + p2) * 0.5f;
  const float d = std::clamp(glm::distance(p1, p2), kCameraNearest, kCameraFarthest);
  glm::vec3 dir = -forward;
  if (ground) {
    // Lying fighters are seen from the side of the line between them, on the camera's side: from
    // behind the player the one on top would hide the one below, and the player's facing turns
    // around with the holds while that line stays put.
    glm::vec3 across = glm::cross(p2 - p1, glm::vec3(0, 1, 0));
    across.y = 0;
    // The sign of the dot product keeps the camera on the side it is already on. With one fighter
    // right above the other the line has no side, and the view from behind the player stays.
    if (glm::length(across) > 1e-4f) dir = glm::dot(across, camera - mid) < 0 ? -across : across;
  } else {
    // With both fighters hurt neither fixed angle applies and the normal one is used.
    if (player_hurt && !opponent_hurt)
      dir = yaw(dir, -kPlayerHurtAngle);
    else if (opponent_hurt && !player_hurt)
      dir = yaw(dir, -kOpponentHurtAngle);
    else
      dir = yaw(dir, -angle);
  }
  dir.y = 0;
  // Normalizing a zero vector would give NaN positions, so a fixed direction stands in.
  if (glm::length(dir) < 1e-5f) dir = {0, 0, -1};
  // Judged by where the camera is now, not by the spot it heads for, so the height changes once it
  // has crossed the ropes.
  aim.inside = std::abs(camera.x) <= kRingInside && std::abs(camera.z) <= kRingInside;
  aim.height = aim.inside ? kInsideHeight : kOutsideHeight;
  aim.spot = mid + glm::normalize(dir) * d + glm::vec3(0, aim.height, 0);
  aim.look =
      mid + glm::vec3(0, ground ? kGroundLook : aim.height / (aim.inside ? kInsideLook : kOutsideLook), 0);
  return aim;
}

void CameraScript::Start() {
  if (!Player1 || !Player2) return;
  const glm::vec3 p1 = Player1->position(), p2 = Player2->position();
  // Places the camera at once, without easing, so the first frame does not start with a long
  // glide. The line between the fighters serves instead of the player's facing.
  dir1 = yaw(p1 - p2, -CameraAngle);
  distance = std::max(glm::distance(p1, p2), kCameraNearest);
  MiddlePoint = (p1 + p2) * 0.5f;
  if (glm::length(dir1) > 1e-5f)
    object().set_position(MiddlePoint + glm::normalize(dir1) * distance + Offset);
}

void CameraScript::LateUpdate() {
  if (!Player1 || !Player2) return;
  const float dt = time().delta_time;
  Object& eye = object();
  if (RotateCamBool) {
    const glm::vec3 e = eye.euler_angles();
    // The target is set again from the current angles each frame, so it stays 180 degrees ahead
    // and the roll goes on while RotateCamBool is set.
    eye.set_euler_angles(smooth_damp(e, e + glm::vec3(0, 0, -180), velocity, kRollTime, dt));
    return;
  }
  const glm::vec3 p1 = Player1->position(), p2 = Player2->position();
  const CameraAim aim = camera_aim(p1, Player1->forward(), p2, eye.position(), CameraAngle, GroundBool,
                                   CamRotatePlayer1, CamRotatePlayer2);
  MiddlePoint = (p1 + p2) * 0.5f;
  distance = std::clamp(glm::distance(p1, p2), kCameraNearest, kCameraFarthest);
  dir1 = aim.spot - MiddlePoint - glm::vec3(0, aim.height, 0);
  Inside = aim.inside;
  Offset = {0, aim.height, 0};
  if (dt <= 0) return;
  if (AdjustCamBool) {
    eye.look_at(MiddlePoint + glm::vec3(0, Offset.y / kInsideLook, 0));
    eye.set_position(smooth_damp(eye.position(), aim.spot, velocity, kReturnTime, dt));
    if ((CamAdjustingF += dt) > kReturnFor) AdjustCamBool = false, CamAdjustingF = 0;
  } else if (CamShakingBool) {
    if ((GroundTimerF += dt) > kDriftEvery) RandomCamMovementGround(), GroundTimerF = 0;
    eye.set_position(smooth_damp(eye.position(), aim.spot + RandomOffset, velocity, kFollowTime, dt));
    eye.look_at(aim.look);
  } else {
    eye.look_at(aim.look);
    const glm::vec3 target = aim.spot + (SingleShakeBool ? RandomOffset : glm::vec3(0));
    eye.set_position(smooth_damp(eye.position(), target, velocity, kFollowTime, dt));
  }
  // CamPOS stays at the inside height even while the camera itself is raised over the ropes.
  Offset = {0, kInsideHeight, 0};
  if (CamPOS)
    CamPOS->set_position(smooth_damp(CamPOS->position(), aim.spot - glm::vec3(0, aim.height, 0) + Offset,
                                     velocity2, kReturnTime, dt));
}

// Zeroing the timer gives a repeated call the full kReturnFor again.
void CameraScript::GroundTONormal_Cam() {
  CamAdjustingF = 0;
  AdjustCamBool = true;
}

void CameraScript::RandomCamMovementGround() {
  auto axis = [] { return static_cast<float>(random().range(-300, 300)) / 1000; };
  const float a = axis(), b = axis(), c = axis();
  RandomOffset = {a, b, c};
}

void CameraScript::StartSingleShake() { start_routine(CamShakeOff()); }

Routine CameraScript::CamShakeOff() {
  RandomCamMovementGround();
  SingleShakeBool = true;
  co_await seconds(kShakeFor);
  SingleShakeBool = false;
}

void CameraScript::CameraAngleFunc(float v) {
  log::info("camera angle {}", v);
  CameraAngle = v * 180;
}

void CameraScript::CameraDistance(float v) {
  log::info("camera distance {}", v);
  distance = 2 * v + 1.7f;
}

void CameraScript::CameraHeightFunc(float v) {
  log::info("camera height {}", v);
  Offset = {0, std::max(5 * v, kInsideHeight), 0};
}

}  // namespace zub
