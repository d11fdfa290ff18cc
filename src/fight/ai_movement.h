#pragma once
// The computer fighter's footwork. On every fifth frame it measures the distance to the player, and
// every 0.65 s or more it steps: in when far, random footwork near, a guard while it staggers, and
// retreat or circling when tired. It steps by the same animation bools that the player's stick sets,
// and it holds the computer's block chance, raised to a full guard while it staggers.
//
// Distances are metres between the fighters' roots; times seconds of game time; chances percent.
#include "platform/scene/component.h"

namespace zub {

class AICombat;
class Animator;
class HealthScript;
class InputScript;
class LookAtScript;
class Object;

class AIMovement : public Component {
 public:
  float Timer = 0;            // since the last footwork decision
  int RandomMovementInt = 0;  // the current random move, 1 to 24
  float Distance = 0;         // measured on every pass; the combat reads it for its bands
  int StepCounter = 0;        // 100 more at each stun: the full guard grows rarer
  int notEveryFrame = 0;
  float Add_ExtraTime = 0;     // extra wait before the next decision: 0, or 2 while staggering
  float StartBlockChance = 0;  // the spawn's block chance, copied when the combat starts
  bool DefensivBool = false;   // keeps further off (some online fights)
  bool MediumDefensiv = false;
  float RandomDistance = 0;  // the defensive margin on the distance bands
  float ringmiddleDistance = 0;

  // References (scene data; the fighter's own components are found when it starts).
  Animator* AI_AnimC = nullptr;
  Object* OtherPlayer = nullptr;  // the player's root
  Object* RingMiddle = nullptr;   // the ring's centre point
  AICombat* combat = nullptr;

  void ResetMovement();
  void MoveRandom2();
  void Escape();
  void RotationMovement();
  void DefensiveMovement();
  void DefensiveMovement2();
  void WaitForOpponent();

  void Start() override;
  void Update() override;

 private:
  void pass(float dt);
  void decide();
  void tired_step();
  void guard_draw();
  void forward(bool block_test);
  void block_test();
  bool near_centre();
  bool knocked() const;
  bool player_knocked() const;
  void set(const char* step);
};

}  // namespace zub
