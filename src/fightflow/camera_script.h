#pragma once
// The fight camera: it keeps both fighters in view from behind the player's fighter and a little to
// his side, rises over the ropes when it stands outside them, turns to fixed angles while a fighter
// is critically hurt or in rage, drifts while a clinch is contested, jolts on hard blows, eases back
// after a ground phase, and rolls at the knockout. It sits on the main camera; it stores nothing.
#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace zub {

class Object;

inline constexpr float kCameraNearest = 2.344005f;  // metres from the fighters' midpoint
inline constexpr float kCameraFarthest = 4;
inline constexpr float kRingInside = 4.151f;  // |x| and |z| within this: inside the ropes
inline constexpr float kInsideHeight = 1.25f, kOutsideHeight = 2.05f;  // over the midpoint
// The look point's height over the midpoint is the camera's divided by these: low enough inside the
// ropes that the nearer fighter's feet stay in the picture.
inline constexpr float kInsideLook = 1.4f, kOutsideLook = 1.5f;
inline constexpr float kGroundLook = 0.35f;  // metres over the midpoint: the ground views look at the mat
inline constexpr float kPlayerHurtAngle = 70, kOpponentHurtAngle = 110;             // degrees
inline constexpr float kFollowTime = 0.45f, kReturnTime = 0.3f, kReturnFor = 1.5f;  // seconds
inline constexpr float kDriftEvery = 1, kShakeFor = 0.45f, kRollTime = 5;

// Turns a direction about the vertical axis; +90 degrees turns forward into right.
glm::vec3 yaw(const glm::vec3& v, float degrees);

// Where the following camera wants to stand and look, for the fighters' places and the player's
// facing, the camera's current place and the side-angle requests.
struct CameraAim {
  glm::vec3 spot{0};  // where it stands, before any drift
  glm::vec3 look{0};  // the point it looks at
  bool inside = true;
  float height = kInsideHeight;
};
CameraAim camera_aim(const glm::vec3& player, const glm::vec3& player_forward, const glm::vec3& opponent,
                     const glm::vec3& camera, float camera_angle, bool ground, bool player_hurt,
                     bool opponent_hurt);

class CameraScript : public Component {
 public:
  Object* Player1 = nullptr;  // the player's fighter
  Object* Player2 = nullptr;  // the computer's
  Object* CamPOS = nullptr;   // follows the ideal spot without shake or rise (optional)
  float CameraAngle = 75;     // degrees: the side angle of the normal view; the options change it
  glm::vec3 Offset{0, kInsideHeight, 0};
  float distance = kCameraNearest;
  glm::vec3 velocity{0}, velocity2{0};
  glm::vec3 MiddlePoint{0};
  glm::vec3 dir1{0};
  glm::vec3 RandomOffset{0};      // metres, each axis -0.3 to 0.3
  bool GroundBool = false;        // a ground phase is shown: seen across the fighters, no side angle
  bool Player1TopBool = false;    // the player is on top in a takedown
  bool MiddelPointsOnce = false;  // the grappling code finds the middle again
  bool RotateCamBool = false;     // the knockout roll
  bool CamRotatePlayer1 = false;  // the player is critically hurt or in rage
  bool CamRotatePlayer2 = false;  // the computer is critically hurt
  bool Armbar_Cam_Bool = false, Guitine_Cam_Bool = false, Knee_Bar_Cam_Bool = false;
  bool AdjustCamBool = false;  // easing back after a ground phase
  float CamAdjustingF = 0;
  bool CamShakingBool = false;  // a clinch contest is running
  float GroundTimerF = 0;
  bool SingleShakeBool = false;
  bool Inside = true;

  void GroundTONormal_Cam();
  void StartSingleShake();
  void RandomCamMovementGround();
  void AddExtraMovment() {}
  // The options panel's sliders: only the angle changes the view, as distance and height follow
  // the fighters every frame.
  void CameraAngleFunc(float anglevalue);
  void CameraDistance(float anglevalue);
  void CameraHeightFunc(float heightValue);

  void Start() override;
  void LateUpdate() override;

 private:
  Routine CamShakeOff();
};

}  // namespace zub
