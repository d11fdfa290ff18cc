#pragma once
// A short rage, at most once a fight, by chance: for kRageSeconds the raging fighter gets his stamina
// back and moves faster while his opponent moves slower, with the rage pictures, a sound and the
// camera's turn. The scene carries one for the player and one for the computer (AIBool); each rolls
// its own chance on its own timer while it is switched on.
#include <functional>
#include <memory>

#include "fightflow/chance_roll.h"
#include "platform/scene/component.h"

namespace zub {

class AudioClip;
class HealthScript;
class Object;

constexpr float kRageSeconds = 8.75f;
constexpr float kRageEnergy = 200;           // stamina given back at the start
constexpr float kRageFaster = 1.15f;         // the raging fighter's animation speed factor
constexpr float kRageSlower = 0.9f;          // his opponent's
constexpr float kRageAggression = 0.5f;      // the computer's aggression during its rage, at least
constexpr float kRageBackgroundPace = 5.1f;  // seconds of rage per extra unit of the background's speed

// Where the rage reaches the parts of the fight beside it; an empty one does nothing.
struct RageSeams {
  // The computer's extra aggression (AICombat.MoreAgressivF).
  std::function<float()> aggression;
  std::function<void(float)> set_aggression;
  // The fight camera's turn around the raging fighter, on or off.
  std::function<void(bool on)> camera_rotate_player1;
  std::function<void(bool on)> camera_rotate_player2;
  // The rage lesson is told that the player's rage ended.
  std::function<void()> tutorial_rage_ended;
};

class RandomRage : public Component {
 public:
  ChanceTimer chance;          // the roll's percentage and interval are the scene's
  bool RageBool = false;       // a rage is running
  float RageTimer = 0;         // its age, seconds
  bool RageBoolOnce = false;   // this fighter has raged in this fight; never cleared
  bool AIBool = false;         // the computer's rage, not the player's
  bool TutorialBool = false;   // the rage lesson started it; its end is reported
  Object* SoundsGO = nullptr;  // an object with an audio source
  std::shared_ptr<AudioClip> RageSound;
  Object* RageImgPlayer = nullptr;  // the rage picture
  Object* RageBGImage = nullptr;    // the rage background, whose animator speeds up during the rage
  Object* Player1 = nullptr;        // the fighters' roots, with their animators
  Object* Player2 = nullptr;
  HealthScript* PlayerHealth = nullptr;  // found on Player1 and Player2 when not set
  HealthScript* OpponentHealth = nullptr;
  float BaseSpeedP1 = 1, BaseSpeedP2 = 1;  // both "Speed" floats when the component started
  float GetSpeedFP1 = 1, GetSpeedFP2 = 1;  // the speeds the rage set
  RageSeams seams;

  void Start() override;
  void Update() override;

  void MoreDamage();
  void ReduceDamage();
  void RageSoundFunc();
  // Ends a running rage as if its time were up, and starts the rolls afresh.
  void Reset();
  // Starts the rolls afresh; a rage already had stays had.
  void StartAgain();

 private:
  float aggression_before_ = 0;  // restored when the computer's rage ends
};

// By chance, while switched on, shows the player's ground-attack button; whoever uses it hides it.
class RandomGround : public Component {
 public:
  ChanceTimer chance;
  Object* GroundBtnGO = nullptr;
  // Whether a takedown could start now; the button is shown only then.
  std::function<bool()> may_show;

  void Update() override;
};

}  // namespace zub
